#pragma once
// Fonts named by the window tables, as fonts this machine has.

#include <QColor>
#include <QFont>

#include "common/control.h"

namespace keno::qtui {

// Sizes are set in pixels (at 96 dots per inch) so the layout does not move
// with the screen's resolution.
QFont fontFor(const FontSpec& design);
QColor colorOf(Rgb c);

}  // namespace keno::qtui
