#pragma once
// The size of the screen the game runs on, in device pixels. Right after the
// display is switched, Qt has not yet heard of the new size (the window
// system tells it later, through the event loop); until it has, the size the
// display was switched to is the screen's, so that a window centred at once
// is centred in the new mode.

#include <optional>
#include <utility>

#include "common/ports.h"

namespace keno::qtui {

class QtScreen final : public keno::Screen {
public:
    // 0 when the application has no screen.
    int width() override;
    int height() override;

    // The display has just been switched to width x height.
    void switchedTo(int width, int height);

private:
    std::pair<int, int> size();
    std::optional<std::pair<int, int>> m_switched;
};

}  // namespace keno::qtui
