#pragma once
// Switching the display between the 640 by 480 full-screen mode and the
// desktop size measured at start-up. The splash and the settings window each
// own a DisplayModeRecord for as long as they live and call ChangeRes with it:
//
//     ChangeRes(platform(), displaymode_, 640, 480);                   // on
//     ChangeRes(platform(), displaymode_, g.screenwidth, g.screenheight); // back
//
// The display port treats the size it measured at start as "go back to the
// desktop as it was", so switching back restores the start-up size even when
// the desktop was changed by other means in between.

#include <cstdint>

#include "common/global.h"
#include "common/ports.h"

namespace keno {

// What was last asked of the display. Only the fields the game itself sets
// are kept; the platform port does the mode lookup.
struct DisplayModeRecord {
    static constexpr std::uint32_t DM_PELSWIDTH = 0x00080000;
    static constexpr std::uint32_t DM_PELSHEIGHT = 0x00100000;

    std::uint32_t dmFields = 0;
    Long dmPelsWidth = 0;
    Long dmPelsHeight = 0;
    // Whether the platform took the last change; false before any.
    bool lastChangeOk = false;
};

// Rounds iWidth and iHeight to the nearest whole pixel (halves to even),
// records them in `displaymode` and asks the display for that size at once.
// Returns whether the display took it; a refused or nonsensical size (zero,
// negative, not a number) leaves the display as it was. Callers that do not
// care may ignore the result: the full-screen preference changes either way.
bool ChangeRes(Platform& platform, DisplayModeRecord& displaymode, Single iWidth, Single iHeight);

}  // namespace keno
