// Starts the machine: the Qt platform, the shared state, the window registry,
// and the game window on a new game.

#include <QApplication>

#include "common/global.h"
#include "common/random.h"
#include "common/registry.h"
#include "machine/board.h"
#include "qt/platform/alsa_sound.h"
#include "qt/platform/qt_clock.h"
#include "qt/platform/qt_dialogs.h"
#include "qt/platform/qt_event_pump.h"
#include "qt/platform/qt_printer.h"
#include "qt/platform/qt_program.h"
#include "qt/platform/qt_screen.h"
#include "qt/platform/qt_settings_store.h"
#include "qt/platform/xrandr_display.h"
#include "qt/view/qt_views.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(keno::kAppTitle));

    using namespace keno::qtui;
    QtViews views;
    views.setOnLastWindowGone([] { QApplication::quit(); });
    QtClock clock;
    QtEventPump pump(clock);
    AlsaSoundPlayer sound;
    keno::SeededRandom random;
    QtPrinter printer([&views](const keno::Form& form) { return views.clientOf(form); });
    QtDialogs dialogs(printer.device());
    XrandrDisplay display;
    display.installExitGuards();
    QtScreen screen;
    QtSettingsStore store;
    QtProgram program(display);
    keno::Platform platform{clock, pump, sound, random, dialogs, printer, display, screen, store, program, &views};

    keno::Global g;
    keno::Registry registry(g, platform);

    // Until the start-up windows take over, the machine opens on a new game
    // as the new-game notice leaves it: 50 credits and the usual speed.
    g.autoplaying = 0;
    g.drawdelay = 50;
    g.gametype = keno::gamenew;
    g.coinsin = 0;
    g.credits = 50;
    registry.get<keno::Board>().show();

    return QApplication::exec();
}
