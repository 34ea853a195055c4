#include "qt/qt_display.h"

#include "qt/platform/qt_screen.h"
#include "qt/view/qt_views.h"

namespace keno::qtui {

QtDisplay::QtDisplay(Display& inner, int startWidth, int startHeight, QtScreen& screen, QtViews& views)
    : inner_(inner),
      screen_(screen),
      views_(views),
      startWidth_(startWidth),
      startHeight_(startHeight),
      desktopWidth_(screen.width()),
      desktopHeight_(screen.height()) {
    if (startWidth_ <= 0 || startHeight_ <= 0) {
        startWidth_ = desktopWidth_;
        startHeight_ = desktopHeight_;
    }
}

bool QtDisplay::changeMode(int width, int height) {
    const bool back = width == startWidth_ && height == startHeight_;
    const bool ok = inner_.changeMode(width, height);
    if (back) {
        wentBack();
    } else if (ok) {
        switched_ = true;
        screen_.switchedTo(width, height);
        views_.setScaledFullScreen(false);
        views_.displayResized(width, height);
    } else {
        views_.setScaledFullScreen(true);
    }
    return ok;
}

void QtDisplay::restoreMode() {
    inner_.restoreMode();
    wentBack();
}

// Also where the display never switched (the scaled stand-in): the windows
// go back to their centred places on the screen as it is.
void QtDisplay::wentBack() {
    if (switched_) screen_.switchedTo(desktopWidth_, desktopHeight_);
    switched_ = false;
    views_.setScaledFullScreen(false);
    views_.displayResized(screen_.width(), screen_.height());
}

}  // namespace keno::qtui
