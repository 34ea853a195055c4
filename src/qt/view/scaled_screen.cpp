#include "qt/view/scaled_screen.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QScreen>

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
    // The widget brings its place on the desktop along; in the scene it
    // starts at the origin.
    proxy_->setPos(0, 0);
    window_->move(0, 0);
    setSceneRect(proxy_->sceneBoundingRect());
}

ScaledScreen::~ScaledScreen() {
    // Hand the window back before the scene would delete it.
    proxy_->setWidget(nullptr);
    window_->setParent(nullptr, flags_);
}

void ScaledScreen::present() {
    if (QScreen* s = window_->screen()) setGeometry(s->geometry());
    showFullScreen();
    raise();
    activateWindow();
}

void ScaledScreen::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    fitInView(proxy_, Qt::KeepAspectRatio);
}

void ScaledScreen::closeEvent(QCloseEvent* event) {
    event->ignore();
    window_->close();
}

}  // namespace keno::qtui
