#pragma once
// The size of the screen the game starts on, in device pixels: the size the
// display mode returns to.

#include "common/ports.h"

namespace keno::qtui {

class QtScreen final : public keno::Screen {
public:
    // 0 when the application has no screen.
    int width() override;
    int height() override;
};

}  // namespace keno::qtui
