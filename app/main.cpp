// Starts the machine: the Qt platform, the shared state, the window registry,
// and the terms dialog, the program's first window.

#include <QApplication>

#include "common/global.h"
#include "common/registry.h"
#include "shell/frmtip.h"
#include "shell/options.h"
#include "qt/platform/session_save.h"
#include "qt/platform/signal_pipe.h"
#include "qt/platform/store_lock.h"
#include "qt/platform/x_connection_loss.h"
#include "qt/qt_platform.h"
#include "qt/view/guarded_call.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(keno::kAppTitle));
    // Static, so that the lock goes with every way out, std::exit included.
    static const keno::qtui::StoreLock storeLock;
    if (!storeLock.owned()) return storeLock.refuse();

    keno::qtui::QtPlatform qt;
    // Not QApplication::quit(): its quit event is the session manager's way
    // to end the program (see SessionSave).
    qt.views.setOnLastWindowGone([] { QCoreApplication::exit(0); });
    keno::Global g;
    keno::Registry registry(g, qt.platform);
    // The ways the desktop ends a session: the game is stored as a quit's
    // Yes stores it, without asking. A signal (logout, shutdown, Ctrl+C)
    // then ends the program by the signal; the X server's going away ends it
    // as Qt does, with status 1; after a session manager's save request at
    // logout it runs on, as the logout may yet be cancelled, until the
    // session manager tells it to end.
    const auto storeGame = [&registry] {
        keno::qtui::guardedCall([&registry] {
            if (keno::Options* options = registry.loaded<keno::Options>()) options->storeForShutdown();
        });
    };
    const keno::qtui::SignalEnding storeOnSignal(storeGame);
    const keno::qtui::XConnectionLossEnding storeOnXServerGone(storeGame);
    const keno::qtui::SessionSave storeOnSessionSave(storeGame, [&qt] { qt.program.end(); });

    // The first window's handlers run before the event loop: the same door.
    keno::qtui::guardedCall([&] { keno::FrmTip::start(registry); });

    return QApplication::exec();
}
