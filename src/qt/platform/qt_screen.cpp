#include "qt_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace keno::qtui {

namespace {

std::pair<int, int> primaryPixels() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {0, 0};
    // Geometry is in device-independent pixels; a scaled desktop has more.
    const QSize size = screen->geometry().size();
    const double ratio = screen->devicePixelRatio();
    return {static_cast<int>(std::lround(size.width() * ratio)), static_cast<int>(std::lround(size.height() * ratio))};
}

}  // namespace

std::pair<int, int> QtScreen::size() {
    const std::pair<int, int> qt = primaryPixels();
    // Once Qt reports the new size itself, its word counts again, so a later
    // change made by other means is seen.
    if (m_switched && *m_switched == qt) m_switched.reset();
    return m_switched.value_or(qt);
}

void QtScreen::switchedTo(int width, int height) { m_switched.emplace(width, height); }

int QtScreen::width() { return size().first; }
int QtScreen::height() { return size().second; }

}  // namespace keno::qtui
