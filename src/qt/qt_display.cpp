/*
 * Wraps the display that actually switches modes so that the rest of the program follows each
 * switch. On success it updates the screen size the game reads and re-places the windows; on
 * failure the windows are shown full screen and scaled. A request for the start size counts as
 * going back. That start size is measured on the first change and then kept.
 */
#include "qt/qt_display.h"

#include "qt/platform/qt_screen.h"
#include "qt/view/qt_views.h"

namespace keno::qtui {

QtDisplay::QtDisplay(Display& inner, StartSize startSize, QtScreen& screen, QtViews& views)
    : inner_(inner),
      screen_(screen),
      views_(views),
      startSize_(std::move(startSize)),
      desktopWidth_(screen.width()),
      desktopHeight_(screen.height()) {}

const std::pair<int, int>& QtDisplay::start() {
    if (!start_) {
        start_ = startSize_();
        // A measured size with a zero or negative side is replaced by the size Qt reported at
        // construction. For example, (0, 0) becomes the desktop width and height.
        if (start_->first <= 0 || start_->second <= 0) start_ = {desktopWidth_, desktopHeight_};
    }
    return *start_;
}

bool QtDisplay::changeMode(int width, int height) {
    const bool back = std::pair(width, height) == start();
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
