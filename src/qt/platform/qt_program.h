#pragma once
// Ending the program at once, from wherever the player quits, which may be
// inside a message box inside a wait inside a deal.
//
// QCoreApplication::exit() only leaves the outermost event loop once every
// nested one (the box, the wait) has returned, and the code after them would
// then run on. So end() puts the display back itself and calls std::exit(0):
// no window handler runs again, atexit handlers and static destructors do.
// The settings store has nothing to lose: each of its writes is on disk when
// the write returns.

#include "common/ports.h"

namespace keno::qtui {

class QtProgram final : public keno::Program {
public:
    explicit QtProgram(keno::Display& display);
    [[noreturn]] void end() override;
    // The same, with `status` for the program's exit status.
    [[noreturn]] void endWith(int status);

private:
    keno::Display& m_display;
};

}  // namespace keno::qtui
