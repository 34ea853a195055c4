#pragma once
// The widgets that Qt lacks: an image that takes clicks in its whole
// rectangle, a button drawn from pictures, and a line.

#include <QAbstractButton>
#include <QImage>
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
};

// Shows its face, its pressed face while held down, and a dimmed face while
// disabled. The face is centred on a plain background.
class PictureButton final : public QAbstractButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent);
    void setFace(QImage face);
    void setPressedFace(QImage face);
    void setBackground(QColor c);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage face_;
    QImage pressed_;
    QColor background_;
};

class LineWidget final : public QWidget {
public:
    LineWidget(QWidget* parent, QPoint from, QPoint to, int width, QColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_, to_;
    int width_;
    QColor color_;
};

}  // namespace keno::qtui
