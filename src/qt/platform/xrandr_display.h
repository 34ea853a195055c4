#pragma once
// The 640 by 480 display mode through XRandR 1.2. The screen's whole
// configuration (its size and each CRTC's mode, place, rotation and outputs)
// is recorded when it is first needed: at the first switch, or when asked
// whether the display can switch or what its start size is. Not when the
// object is made: the connection of its own that this opens costs the
// program's first window a few milliseconds, and the first switch comes
// only after that window. Switching drives one output at the new size with
// the others off, and going back puts the recorded configuration back as it
// was, whatever changed it in between.
//
// The desktop must never be left at 640 by 480: the destructor goes back,
// and installExitGuards() makes exit(), std::terminate, SIGINT, SIGTERM and
// SIGHUP go back too before the program ends.
//
// Two threads may put the display back: the game's, and on a signal the
// signal watcher's (signal_pipe.h), which does it at once through an Xlib
// connection of its own while the game's thread may be held by a sound.
// One process-wide lock covers the recorded configuration and every switch,
// so the one that comes second finds the display back and does nothing;
// after a signal no switch is made again.

#include <memory>

#include "common/ports.h"

namespace keno::qtui {

class XrandrDisplay final : public keno::Display {
public:
    // Will open a connection of its own to `displayName` (nullptr: $DISPLAY)
    // when first needed. Without an X server or RandR 1.2 the object is
    // unavailable and every changeMode() fails.
    explicit XrandrDisplay(const char* displayName = nullptr);
    ~XrandrDisplay() override;
    XrandrDisplay(const XrandrDisplay&) = delete;
    XrandrDisplay& operator=(const XrandrDisplay&) = delete;

    // Drives the screen at width x height, creating the mode when the output
    // does not list it; the recorded start size means "go back". False when
    // it cannot, with the display left as it was.
    bool changeMode(int width, int height) override;
    // Back to the recorded configuration, when this object changed it.
    void restoreMode() override;

    bool available() const;
    int startWidth() const;
    int startHeight() const;

    // Process-wide and once per program, after the application object
    // exists: while this object has the display switched, a normal exit,
    // std::terminate and the signals SIGINT, SIGTERM and SIGHUP put it back
    // first. A signal then ends the program as it would have without the
    // handler (signals that were ignored stay ignored). The restore after a
    // signal runs on the signal watcher's thread the moment the signal comes
    // (see signal_pipe.h), never inside the signal handler, where Xlib is
    // not safe, and without waiting for the game's thread.
    void installExitGuards();

    struct State;

private:
    // The state with the configuration recorded, recording it the first time.
    State& recorded() const;

    std::unique_ptr<State> m;
};

}  // namespace keno::qtui
