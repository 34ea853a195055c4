#include "qt/qt_display.h"

#include "qt/view/qt_views.h"

namespace keno::qtui {

QtDisplay::QtDisplay(Display& inner, int startWidth, int startHeight, QtViews& views)
    : inner_(inner), startWidth_(startWidth), startHeight_(startHeight), views_(views) {}

bool QtDisplay::changeMode(int width, int height) {
    const bool back = width == startWidth_ && height == startHeight_;
    const bool ok = inner_.changeMode(width, height);
    if (back || ok) views_.setScaledFullScreen(false);
    if (ok) {
        views_.displayResized(width, height);
    } else if (!back) {
        views_.setScaledFullScreen(true);
    }
    return ok;
}

void QtDisplay::restoreMode() {
    inner_.restoreMode();
    views_.setScaledFullScreen(false);
    views_.displayResized(startWidth_, startHeight_);
}

}  // namespace keno::qtui
