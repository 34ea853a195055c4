// Starts the application as the game does, builds the platform's locale and
// prints, one "name=value" a line, what a test of the regional settings
// needs: the C library's number locale as the application start left it,
// the separators the platform hands to the game, the game's texts in them,
// and the plain decimal text of the C library afterwards.

#include <QApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/numbers.h"
#include "qt/platform/qt_locale.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::string numericAtStart = std::setlocale(LC_NUMERIC, nullptr);
    keno::qtui::QtLocale locale;
    const keno::NumberSeparators separators = locale.separators();

    char printed[32];
    std::snprintf(printed, sizeof printed, "%.1f", 2.5);
    std::printf("numeric-at-start=%s\n", numericAtStart.c_str());
    std::printf("group=%s\n", separators.thousands.c_str());
    std::printf("decimal=%s\n", separators.decimal.c_str());
    std::printf("million=%s\n", keno::patternText(1234567, separators).c_str());
    std::printf("percent=%s\n", keno::percentText(2.0 / 3, separators).c_str());
    std::printf("to_string=%s\n", std::to_string(2.5).c_str());
    std::printf("printf=%s\n", printed);
    std::printf("strtod=%s\n", keno::plainText(std::strtod("2.5", nullptr)).c_str());
    return 0;
}
