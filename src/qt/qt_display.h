#pragma once
// The display as the game sees it: the XRandR switch, with the windows
// placed anew after a change, and where the switch cannot be made, the game
// window shown full screen and scaled instead.

#include "common/ports.h"

namespace keno::qtui {

class QtViews;

class QtDisplay final : public Display {
public:
    // `inner` switches the display; the desktop measured at start is
    // startWidth x startHeight.
    QtDisplay(Display& inner, int startWidth, int startHeight, QtViews& views);
    bool changeMode(int width, int height) override;
    void restoreMode() override;

private:
    Display& inner_;
    int startWidth_, startHeight_;
    QtViews& views_;
};

}  // namespace keno::qtui
