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
// installExitGuards() makes exit() and std::terminate go back too before
// the program ends, and restoreForEnding() is there for the program's own
// ways out from another thread (the signal watcher, see QtPlatform).
//
// Two threads may put the display back: the game's, and restoreForEnding()'s,
// which does it at once through an Xlib connection of its own while the
// game's thread may be held by a sound. One process-wide lock covers the
// recorded configuration and every switch, so the one that comes second
// finds the display back and does nothing; after restoreForEnding() no
// switch is made again. Once serverGone() is called nothing speaks to the
// X server again.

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

    // Process-wide and once per program: while an object has the display
    // switched, a normal exit (std::exit, a return from main) and
    // std::terminate put it back first.
    void installExitGuards();

    // Puts back the display of whichever object has it switched, from any
    // thread but never from a signal handler (Xlib is not safe there), and
    // refuses every later switch: the program is ending.
    static void restoreForEnding();

    // The X server has gone (Qt's connection broke): from now on nothing is
    // sent to it, not even on the way out, where Xlib's I/O error handler
    // would end the program a second time. Safe from any thread, at once.
    static void serverGone();

    struct State;

private:
    // The state with the configuration recorded, recording it the first time.
    State& recorded() const;

    std::unique_ptr<State> m;
};

}  // namespace keno::qtui
