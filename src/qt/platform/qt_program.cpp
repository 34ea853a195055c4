/*
 * Puts the display back, flushes every C stdio stream, then exits with the given status; end() is
 * endWith(0).
 */
#include "qt_program.h"

#include <cstdio>
#include <cstdlib>

namespace keno::qtui {

QtProgram::QtProgram(keno::Display& display) : m_display(display) {}

void QtProgram::end() { endWith(0); }

void QtProgram::endWith(int status) {
    m_display.restoreMode();
    std::fflush(nullptr);
    std::exit(status);
}

}  // namespace keno::qtui
