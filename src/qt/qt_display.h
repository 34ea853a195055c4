#pragma once
// The display as the game sees it: the XRandR switch, with the screen size
// the game reads and the centred windows following the new mode at once, and
// where the switch cannot be made, the game window shown full screen and
// scaled instead.

#include "common/ports.h"

namespace keno::qtui {

class QtScreen;
class QtViews;

class QtDisplay final : public Display {
public:
    // `inner` switches the display; the desktop measured at start is
    // startWidth x startHeight, or when `inner` could not measure it (0), the
    // screen's size now.
    QtDisplay(Display& inner, int startWidth, int startHeight, QtScreen& screen, QtViews& views);
    bool changeMode(int width, int height) override;
    void restoreMode() override;

private:
    void wentBack();

    Display& inner_;
    QtScreen& screen_;
    QtViews& views_;
    int startWidth_, startHeight_;
    // The screen as Qt saw it at start, which it shows again once back.
    int desktopWidth_, desktopHeight_;
    bool switched_ = false;
};

}  // namespace keno::qtui
