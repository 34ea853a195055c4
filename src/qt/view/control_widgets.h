#pragma once
// The widgets that Qt lacks: an image that takes clicks in its whole
// rectangle, a button drawn from pictures, and a line.

#include <QAbstractButton>
#include <QGroupBox>
#include <QPushButton>
#include <QImage>
#include <QScrollBar>
#include <QWidget>
#include <functional>

namespace keno::qtui {

// Draws its picture at the picture's own size from the top-left corner and
// nothing without one; a click anywhere in the rectangle counts.
class ImageWidget final : public QWidget {
    Q_OBJECT
public:
    explicit ImageWidget(QWidget* parent);
    void setImage(QImage image);
    // A sunken two-pixel border; the picture then starts inside it.
    void setBordered(bool on);
    const QImage& image() const { return image_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage image_;
    bool pressed_ = false;
    bool bordered_ = false;
};

// Shows its face, its pressed face while held down, and a dimmed face while
// disabled. The face is centred on a plain ground: its own colour when it
// has one, the toolkit's button colour otherwise.
class PictureButton final : public QAbstractButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent);
    void setFace(QImage face);
    void setPressedFace(QImage face);
    // An invalid colour stands for the toolkit's button colour.
    void setBackground(QColor c);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage face_;
    QImage pressed_;
    QColor background_;
};

// A push button whose face is painted flat in its palette's button colour
// (the colour its row gives), in a raised bevel that sinks while held down or
// chosen, with the classic dotted focus frame inside the bevel.
class FaceButton final : public QPushButton {
public:
    explicit FaceButton(QWidget* parent) : QPushButton(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A horizontal scroll bar whose arrow keys move the thumb the way they
// point, while the wheel keeps the usual turn of every horizontal bar: down
// (towards the player) moves the thumb right. Qt ties both to one setting,
// inverted controls, which it sets on scroll bars for the wheel's sake.
// Its focus is drawn around it, which the toolkit's bar leaves out.
class HorizontalBar final : public QScrollBar {
public:
    explicit HorizontalBar(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

// A frame that paints its whole rectangle in its palette's window colour,
// over whatever lies beneath, with an etched border and its caption in its
// palette's text colour.
class FrameBox final : public QGroupBox {
public:
    explicit FrameBox(QWidget* parent) : QGroupBox(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A straight line between two points of its parent, which it covers
// without taking clicks.
class LineWidget final : public QWidget {
public:
    explicit LineWidget(QWidget* parent);
    void setEnds(QPoint from, QPoint to, int width);
    void setColor(QColor c);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_, to_;
    int width_ = 1;
    QColor color_ = Qt::black;
};

}  // namespace keno::qtui
