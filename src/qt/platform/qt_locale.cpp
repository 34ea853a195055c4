#include "qt_locale.h"

#include <QLocale>
#include <clocale>

namespace keno::qtui {

// Starting the application sets the C library's locale from the environment,
// and with it the decimal point of printf, strtod and std::to_string. Plain
// decimal text (the meters, saved games, the store's values) must read and
// write "." in every region, so that part goes back to "C"; the player's own
// forms come from QLocale, which does not depend on it.
QtLocale::QtLocale() { std::setlocale(LC_NUMERIC, "C"); }

NumberSeparators QtLocale::separators() {
    const QLocale system = QLocale::system();
    return {system.groupSeparator().toStdString(), system.decimalPoint().toStdString()};
}

}  // namespace keno::qtui
