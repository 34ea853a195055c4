#include "qt/view/control_widgets.h"

#include <QMouseEvent>
#include <qdrawutil.h>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QStyleFactory>

namespace keno::qtui {

namespace {

// Enter and Space act on the focused control however the focus came there
// (a click, or the game moving it), so the focus is drawn always, not only
// after the keyboard moved it, as styles otherwise do.
// In `style` when given, else in the widget's own.
void drawFocus(QWidget* w, QPainter& p, QRect around, const QStyle* style = nullptr) {
    QStyleOptionFocusRect opt;
    opt.initFrom(w);
    opt.state |= QStyle::State_KeyboardFocusChange;
    opt.rect = around;
    opt.backgroundColor = w->palette().color(QPalette::Button);
    (style ? style : w->style())->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, &p, w);
}

// The style whose bevel a face button is drawn with. Its focus is a dotted
// frame in the inverse of the face's colour, which shows on any face, where
// the desktop style's faint tint is lost on a coloured one.
const QStyle* classicStyle() {
    static const QStyle* style = QStyleFactory::create(QStringLiteral("Windows"));
    return style;
}

// The frame drawn round every face of a picture button.
constexpr int kFaceFrame = 2;

}  // namespace

ImageWidget::ImageWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void ImageWidget::setImage(QImage image) {
    image_ = std::move(image);
    update();
}

void ImageWidget::setBordered(bool on) {
    bordered_ = on;
    update();
}

void ImageWidget::paintEvent(QPaintEvent*) {
    if (image_.isNull() && !bordered_) return;
    QPainter p(this);
    const int inset = bordered_ ? 2 : 0;
    if (!image_.isNull()) p.drawImage(QPoint(inset, inset), image_);
    if (bordered_) qDrawWinPanel(&p, rect(), palette(), true);
}

void ImageWidget::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void ImageWidget::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) emit clicked();
}

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent) {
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
    p.fillRect(rect(), background_.isValid() ? background_ : palette().color(QPalette::Button));
    const QImage& shown = (isDown() && !pressed_.isNull()) ? pressed_ : face_;
    QRect face = rect();
    if (!shown.isNull()) {
        QPixmap pix = QPixmap::fromImage(shown);
        if (!isEnabled()) {
            QStyleOption opt;
            opt.initFrom(this);
            pix = style()->generatedIconPixmap(QIcon::Disabled, pix, &opt);
        }
        const QPoint at((width() - pix.width()) / 2, (height() - pix.height()) / 2);
        p.drawPixmap(at, pix);
        face = QRect(at, pix.size()) & rect();
    }
    // Over the face, inside its frame: the ground around the face is too
    // thin on some buttons to hold it, and the style's focus lets the
    // lettering show through.
    if (hasFocus()) drawFocus(this, p, face.adjusted(kFaceFrame, kFaceFrame, -kFaceFrame, -kFaceFrame));
}

void FaceButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool sunk = isDown() || isChecked();
    const QBrush face = palette().brush(QPalette::Button);
    qDrawWinButton(&p, rect(), palette(), sunk, &face);
    // A chosen button that is not held shows a dithered face, so that it
    // stands apart from one merely pressed.
    if (isChecked() && !isDown())
        p.fillRect(rect().adjusted(2, 2, -2, -2), QBrush(palette().color(QPalette::Light), Qt::Dense4Pattern));
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.setFont(font());
    p.drawText(rect().translated(sunk ? 1 : 0, sunk ? 1 : 0), Qt::AlignCenter | Qt::TextShowMnemonic, text());
    if (hasFocus()) drawFocus(this, p, rect().adjusted(4, 4, -4, -4), classicStyle());
}

void FrameBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor ground = palette().color(QPalette::Window);
    if (autoFillBackground()) p.fillRect(rect(), ground);
    const QFontMetrics metrics(font());
    qDrawShadeRect(&p, rect().adjusted(0, metrics.height() / 2, 0, 0), palette(), true, 1);
    if (title().isEmpty()) return;
    const QRect caption(8, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    p.fillRect(caption, ground);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(caption, Qt::AlignCenter, title());
}

LineWidget::LineWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void LineWidget::setEnds(QPoint from, QPoint to, int width) {
    width_ = width;
    const QRect box = QRect(from, to).normalized().adjusted(-width, -width, width, width);
    setGeometry(box);
    from_ = from - box.topLeft();
    to_ = to - box.topLeft();
    update();
}

void LineWidget::setColor(QColor c) {
    color_ = c;
    update();
}

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(color_, width_));
    p.drawLine(from_, to_);
}

HorizontalBar::HorizontalBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    setInvertedControls(false);
}

void HorizontalBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (!hasFocus()) return;
    QPainter p(this);
    drawFocus(this, p, rect());
}

void HorizontalBar::wheelEvent(QWheelEvent* event) {
    setInvertedControls(true);
    QScrollBar::wheelEvent(event);
    setInvertedControls(false);
}

}  // namespace keno::qtui
