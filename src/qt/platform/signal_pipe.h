#pragma once
// The signals that end the program (a desktop's logout or shutdown, Ctrl+C
// in a terminal). A signal handler may only do what is safe at any instant,
// which rules out Xlib, allocation and almost everything else; so the
// handler only writes the signal's number to a pipe. A thread of its own
// reads the pipe and at once does the work that must not wait for the game
// (the display put back, the sounds stopped), whatever the game's thread is
// doing: a sound or a count of coins holds that thread for seconds and runs
// no event loop meanwhile. It then hands the signal to the game's thread,
// which runs its part (the game stored) from whichever event loop runs next
// (a wait, a message box) and ends the program by the signal.
//
// The handler stays in place: a second signal never ends the program before
// the display is back or while the game is being stored; it is absorbed.
// Whatever hangs, the watcher's work or the game's thread, the program ends
// by the signal once the grace time has passed since the signal came.
//
// Which signals are watched and what work runs on them is the program's
// choice (see QtPlatform), not this file's.

#include <chrono>
#include <functional>
#include <initializer_list>

#include "ending_part.h"

namespace keno::qtui {

// Once per program, after the application object exists (without one no
// game thread would hear of a signal, and the signals keep their default
// action). Watches each signal of `which` whose action is the default one
// (one ignored by the program's starter stays ignored). Once the
// application object is gone the signals take their default action again.
void watchSignals(std::initializer_list<int> which);

// Work for the watcher thread the moment a signal comes, before the game's
// thread hears of it. It runs on that thread, beside the game's: it must
// take its own locks and connections. Adding the same work twice adds it
// once.
void addSignalWork(void (*work)());

// A part of the game's thread, while the object lives: `work` runs on the
// game's thread from its next event loop, after the watcher's work; then the
// program ends by the signal (see EndingPart for several). With none the
// program ends by the signal there and then.
class SignalEnding : public EndingPart {
public:
    explicit SignalEnding(std::function<void()> work);
};

// How long the watcher's work and the game thread's part have, from the
// signal's coming, before the program is ended by the signal; 10 s unless
// set.
void setSignalGrace(std::chrono::milliseconds grace);

// Ends the program as `signal` would have without a handler, so that the
// program's starter sees the death by that signal. From any thread.
[[noreturn]] void endAsSignal(int signal);

}  // namespace keno::qtui
