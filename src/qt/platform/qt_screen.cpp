#include "qt_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace keno::qtui {

namespace {

QSize primaryPixels() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {};
    // Geometry is in device-independent pixels; a scaled desktop has more.
    const QSize size = screen->geometry().size();
    const double ratio = screen->devicePixelRatio();
    return {static_cast<int>(std::lround(size.width() * ratio)), static_cast<int>(std::lround(size.height() * ratio))};
}

}  // namespace

int QtScreen::width() { return primaryPixels().width(); }
int QtScreen::height() { return primaryPixels().height(); }

}  // namespace keno::qtui
