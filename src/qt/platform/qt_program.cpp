#include "qt_program.h"

#include <cstdio>
#include <cstdlib>

namespace keno::qtui {

QtProgram::QtProgram(keno::Display& display) : m_display(display) {}

void QtProgram::end() {
    m_display.restoreMode();
    std::fflush(nullptr);
    std::exit(0);
}

}  // namespace keno::qtui
