#pragma once
// The X server going away under the running program: on many desktops a
// logout ends X (or Xwayland) before any signal comes. Qt's xcb plugin then
// says "The X11 connection broke ..." through qWarning() and calls exit(1)
// right after, on the game's thread (the event dispatcher finds the
// connection in error) or on whichever thread made the Xlib request that
// failed (Qt's Xlib I/O error handler). That warning is the last moment at
// which every object is still alive: an atexit handler would run after
// Qt's global objects made later are gone. So the program's message handler
// watches for it, runs what must be done, and lets Qt end the program as
// it would have, with status 1.

#include <functional>

#include "ending_part.h"

namespace keno::qtui {

// Once per program, after the application object exists, on the game's
// thread. `atOnce` runs first, on the thread that reports the loss, before
// Qt's exit: whatever would speak to the dead server on the way out (the
// display put back) must learn here that it cannot. Messages are passed on
// to the handler that was in place before.
void watchXConnectionLoss(void (*atOnce)());

// The game thread's part, while an object of this class lives: `work` runs
// on the game's thread when the loss is reported there, after `atOnce` and
// before Qt's exit (see EndingPart for several).
class XConnectionLossEnding : public EndingPart {
public:
    explicit XConnectionLossEnding(std::function<void()> work);
};

}  // namespace keno::qtui
