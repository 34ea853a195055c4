#pragma once
// The one door through which Qt's event code calls into the game: clicks,
// keys, focus, close requests, timers, scroll bars, text edits, menu entries,
// activation. An exception must not unwind through Qt's event code (Qt does
// not support it: the program would end in std::terminate, the display left
// switched and the player told nothing). One that escapes a handler stops
// here: the display goes back, the player is told in one message that the
// game must close, and the program ends with a non-zero status. Nothing is
// saved, as the handler may have left the game half-changed; for the same
// reason no further event reaches the game from then on, not even from the
// message box's own event loop.

#include <functional>
#include <string>

namespace keno::qtui {

// How the program ends once an error has escaped a handler, step by step.
// An empty step takes its default: no display to restore; a message box
// titled "Corvana Video Keno"; std::exit. A test replaces the steps so that
// it survives them.
struct FatalErrorEnding {
    std::function<void()> restoreDisplay;
    std::function<void(const std::string& text)> tell;
    std::function<void(int status)> exit;
};

// The exit status after an internal error (EX_SOFTWARE).
inline constexpr int kInternalErrorStatus = 70;

// Sets the ending for the whole program and opens the door again.
void setFatalErrorEnding(FatalErrorEnding ending);

// Calls `call` unless an escaped error is already being handled.
void guardedCall(const std::function<void()>& call) noexcept;

}  // namespace keno::qtui
