// Switches the display to 640x480 and then leaves the program by the way
// named on the command line, so the display test can check that every way
// out puts the display back:
//   display_switch_helper DISPLAY wait     -- until a signal ends it
//   display_switch_helper DISPLAY busy     -- three seconds outside any event
//                                             loop (as in a sound), then as wait
//   display_switch_helper DISPLAY end      -- Program::end() inside nested event loops
//   display_switch_helper DISPLAY return   -- returns from main
//   display_switch_helper DISPLAY throw    -- an exception nobody catches
// DISPLAY "qt" stands for the display of Qt's own connection, as the
// platform takes it: with QT_QPA_PLATFORM=xcb and "-display NAME" after the
// way, NAME whatever $DISPLAY says. It prints "switched" once the display
// is at 640x480. The signals and their work are the platform's own.

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "qt/platform/qt_program.h"
#include "qt/platform/x11_display_name.h"
#include "qt/platform/xrandr_display.h"
#include "qt/qt_platform.h"

int main(int argc, char** argv) {
    // Qt takes its own options (-display NAME) out of the arguments.
    QApplication app(argc, argv);
    if (argc != 3) return 2;
    const char* way = argv[2];
    const std::optional<std::string> qtName = keno::qtui::x11DisplayName();
    const char* displayName = argv[1];
    if (std::strcmp(displayName, "qt") == 0) {
        if (!qtName) return 5;
        displayName = qtName->c_str();
    }
    keno::qtui::XrandrDisplay display(displayName);
    display.installExitGuards();
    keno::qtui::watchEndingSignals();
    keno::qtui::QtProgram program(display);
    if (!display.changeMode(640, 480)) return 3;
    std::printf("switched\n");
    std::fflush(stdout);

    if (std::strcmp(way, "wait") == 0) return app.exec();
    if (std::strcmp(way, "busy") == 0) {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        return app.exec();
    }
    if (std::strcmp(way, "return") == 0) return 0;
    if (std::strcmp(way, "throw") == 0) throw std::runtime_error("nobody catches this");
    if (std::strcmp(way, "end") == 0) {
        QTimer::singleShot(0, [&program] {
            QEventLoop inner;
            QTimer::singleShot(0, [&program] { program.end(); });
            inner.exec();
            std::printf("inner loop returned\n");
        });
        app.exec();
        std::printf("outer loop returned\n");
        return 4;
    }
    return 2;
}
