#pragma once
// Switching the display between the 640 by 480 full-screen mode and the
// desktop size measured at start-up. The splash and the settings window
// call ChangeRes:
//
//     ChangeRes(platform(), 640, 480);                        // on
//     ChangeRes(platform(), g.screenwidth, g.screenheight);   // back
//
// The display port treats the size it measured at start as "go back to the
// desktop as it was", so switching back restores the start-up size even when
// the desktop was changed by other means in between.

#include "common/global.h"
#include "common/ports.h"

namespace keno {

// Rounds iWidth and iHeight to the nearest whole pixel (halves to even) and
// asks the display for that size at once.
// Returns whether the display took it; a refused or nonsensical size (zero,
// negative, not a number) leaves the display as it was. Callers that do not
// care may ignore the result: the full-screen preference changes either way.
bool ChangeRes(Platform& platform, Single iWidth, Single iHeight);

}  // namespace keno
