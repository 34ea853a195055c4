#pragma once
// The X display that the program's windows are on, as Qt connected to it:
// `-display` on the command line wins over $DISPLAY, so the display mode
// must be switched on the display named here, not on $DISPLAY.

#include <optional>
#include <string>

namespace keno::qtui {

// The name of Qt's own X connection; none when Qt shows the windows on
// something else than X11 (offscreen, Wayland) or has no application yet.
std::optional<std::string> x11DisplayName();

}  // namespace keno::qtui
