#pragma once
// The display as the game sees it: the XRandR switch, with the screen size
// the game reads and the centred windows following the new mode at once, and
// where the switch cannot be made, the game window shown full screen and
// scaled instead.

#include <functional>
#include <optional>
#include <utility>

#include "common/ports.h"

namespace keno::qtui {

class QtScreen;
class QtViews;

class QtDisplay final : public Display {
public:
    // The desktop's size to go back to, as `inner` measures it; 0 by 0 when
    // it cannot. Asked at the first change, not before: measuring it may
    // open a connection of its own to the display, which the first window
    // need not wait for.
    using StartSize = std::function<std::pair<int, int>()>;

    // `inner` switches the display; the desktop to go back to is the one
    // `startSize` measures, or when it cannot, the screen's size at start.
    QtDisplay(Display& inner, StartSize startSize, QtScreen& screen, QtViews& views);
    bool changeMode(int width, int height) override;
    void restoreMode() override;

private:
    void wentBack();

    Display& inner_;
    QtScreen& screen_;
    QtViews& views_;
    // The start size, measured at the first change.
    const std::pair<int, int>& start();

    StartSize startSize_;
    std::optional<std::pair<int, int>> start_;
    // The screen as Qt saw it at start, which it shows again once back.
    int desktopWidth_, desktopHeight_;
    bool switched_ = false;
};

}  // namespace keno::qtui
