// Switches the display to 640x480 and then leaves the program by the way
// named on the command line, so the display test can check that every way
// out puts the display back:
//   display_switch_helper DISPLAY wait     -- until a signal ends it
//   display_switch_helper DISPLAY busy     -- three seconds outside any event
//                                             loop (as in a sound), then as wait
//   display_switch_helper DISPLAY end      -- Program::end() inside nested event loops
//   display_switch_helper DISPLAY return   -- returns from main
//   display_switch_helper DISPLAY throw    -- an exception nobody catches
// DISPLAY "platform" stands for the whole Qt platform, whose display is the
// one Qt's own connection is on: with QT_QPA_PLATFORM=xcb and "-display
// NAME" after the way, NAME whatever $DISPLAY says. It prints "switched"
// once the display is at 640x480. The signals and their work are the
// platform's own either way.

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <thread>

#include "qt/platform/qt_program.h"
#include "qt/platform/xrandr_display.h"
#include "qt/qt_platform.h"

int main(int argc, char** argv) {
    // Qt takes its own options (-display NAME) out of the arguments.
    QApplication app(argc, argv);
    if (argc != 3) return 2;
    const char* way = argv[2];
    std::unique_ptr<keno::qtui::QtPlatform> platform;
    std::unique_ptr<keno::qtui::XrandrDisplay> own;
    if (std::strcmp(argv[1], "platform") == 0) {
        // Its store is never written here.
        platform = std::make_unique<keno::qtui::QtPlatform>(QDir::tempPath());
    } else {
        own = std::make_unique<keno::qtui::XrandrDisplay>(argv[1]);
        own->installExitGuards();
        keno::qtui::watchEndingSignals();
    }
    keno::qtui::XrandrDisplay& display = platform ? platform->xrandr : *own;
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
