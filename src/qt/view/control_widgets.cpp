#include "qt/view/control_widgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace keno::qtui {

ImageWidget::ImageWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void ImageWidget::setImage(QImage image) {
    image_ = std::move(image);
    update();
}

void ImageWidget::paintEvent(QPaintEvent*) {
    if (image_.isNull()) return;
    QPainter p(this);
    p.drawImage(QPoint(0, 0), image_);
}

void ImageWidget::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void ImageWidget::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) emit clicked();
}

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent), background_(Qt::black) {
    setFocusPolicy(Qt::StrongFocus);
}

void PictureButton::setFace(QImage face) {
    face_ = std::move(face);
    update();
}

void PictureButton::setPressedFace(QImage face) {
    pressed_ = std::move(face);
    update();
}

void PictureButton::setBackground(QColor c) {
    background_ = c;
    update();
}

QSize PictureButton::sizeHint() const { return face_.isNull() ? QSize(75, 25) : face_.size() + QSize(4, 4); }

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), background_);
    const QImage& shown = (isDown() && !pressed_.isNull()) ? pressed_ : face_;
    if (!shown.isNull()) {
        QPixmap pix = QPixmap::fromImage(shown);
        if (!isEnabled()) {
            QStyleOption opt;
            opt.initFrom(this);
            pix = style()->generatedIconPixmap(QIcon::Disabled, pix, &opt);
        }
        const QPoint at((width() - pix.width()) / 2, (height() - pix.height()) / 2);
        p.drawPixmap(at, pix);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect opt;
        opt.initFrom(this);
        opt.rect = rect().adjusted(1, 1, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, &p, this);
    }
}

LineWidget::LineWidget(QWidget* parent, QPoint from, QPoint to, int width, QColor color)
    : QWidget(parent), from_(from), to_(to), width_(width), color_(color) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QRect box = QRect(from, to).normalized().adjusted(-width, -width, width, width);
    setGeometry(box);
    from_ -= box.topLeft();
    to_ -= box.topLeft();
}

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(color_, width_));
    p.drawLine(from_, to_);
}

}  // namespace keno::qtui
