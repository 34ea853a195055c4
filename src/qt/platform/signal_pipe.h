#pragma once
// The signals that end the program, acted on from the event loop. A signal
// handler may only do what is safe at any instant, which rules out Xlib,
// allocation and almost everything else; so the handler only writes the
// signal's number to a pipe, and a QSocketNotifier on the other end runs the
// reaction from the event loop, where anything may run. It runs from nested
// event loops too (a wait, a message box), so a signal is acted on at once
// unless the program is busy outside any loop (a sound playing, a deal being
// computed), and then as soon as it is back in one. The same signal sent a
// second time before that takes its default action at once.

#include <initializer_list>

namespace keno::qtui {

// Once per program, after the application object exists (without one nothing
// would read the pipe, and the signals keep their default action). For each
// signal of `which` whose action is the default one (one ignored by the
// program's starter stays ignored), `react` runs from the event loop when
// it arrives; it should end with endAsSignal(). Once the application object
// is gone the signals take their default action again.
void watchSignals(std::initializer_list<int> which, void (*react)(int signal));

// Ends the program as `signal` would have without a handler, so that the
// program's starter sees the death by that signal.
[[noreturn]] void endAsSignal(int signal);

}  // namespace keno::qtui
