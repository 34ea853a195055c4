#pragma once
// Small conversions shared by the files of the window view.

#include <QImage>
#include <QString>
#include <Qt>
#include <string>
#include <string_view>

#include "common/control.h"
#include "common/form.h"

class QFont;
class QLabel;
class QScrollBar;

namespace keno::qtui {

inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The bitmap of that name, or no picture for "".
QImage pictureOf(const std::string& name);
Qt::Alignment alignOf(Align a);
// A label that sizes itself to its text grows about its centre when its
// text is centred, and to the right otherwise.
void fitLabel(QLabel* label, const Control& c);
// A single line wider than its label is drawn in the largest smaller size of
// the label's design font that fits, on the same baseline; a text that fits
// keeps the design size.
void fitText(QLabel* label, const QFont& design);
// A bar whose left end holds the larger value keeps its values negated, so
// that arrows, track, thumb and keys all move the way Qt moves them: towards
// where the player points.
void setScrollRange(QScrollBar* bar, int leftEnd, int rightEnd);
void setScrollValue(QScrollBar* bar, int value);
int scrollValue(const QScrollBar* bar);
// Pictures and labels lie beneath every other control.
bool isGraphic(ControlKind k);
Qt::WindowFlags flagsFor(const FormRow& row);

}  // namespace keno::qtui
