#include "qt/view/scaled_screen.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>

namespace keno::qtui {

ScaledScreen::ScaledScreen(QWidget* window)
    : QGraphicsView(static_cast<QWidget*>(nullptr)), scene_(new QGraphicsScene(this)), window_(window), flags_(window->windowFlags()) {
    setWindowTitle(window->windowTitle());
    setWindowIcon(window->windowIcon());
    setBackgroundBrush(Qt::black);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHint(QPainter::SmoothPixmapTransform);
    setScene(scene_);
    proxy_ = scene_->addWidget(window_);
    setSceneRect(proxy_->boundingRect());
}

ScaledScreen::~ScaledScreen() {
    // Hand the window back before the scene would delete it.
    proxy_->setWidget(nullptr);
    window_->setParent(nullptr, flags_);
}

void ScaledScreen::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    fitInView(proxy_, Qt::KeepAspectRatio);
}

}  // namespace keno::qtui
