#include "qt/qt_platform.h"

#include <csignal>

#include "qt/platform/signal_pipe.h"
#include "qt/platform/x_connection_loss.h"
#include "qt/view/guarded_call.h"

namespace keno::qtui {

void watchEndingSignals() {
    // A desktop's logout or shutdown, a terminal's Ctrl+C or hang-up.
    addSignalWork(&XrandrDisplay::restoreForEnding);
    // A signal's ending waits for the game's thread to store the game; a
    // count of coins must not hold that thread for half a minute first.
    addSignalWork(&AlsaSoundPlayer::endSounds);
    watchSignals({SIGINT, SIGTERM, SIGHUP});
}

QtPlatform::QtPlatform(const QString& storeDirectory)
    : store(storeDirectory.isEmpty() ? QtSettingsStore::defaultDirectory() : storeDirectory) {
    // The desktop size goes back on every way out, signals included.
    xrandr.installExitGuards();
    watchEndingSignals();
    // Once the X server is gone, the way out must not speak to it again.
    watchXConnectionLoss(&XrandrDisplay::serverGone);
    views.setScaledWindow("board");
    // An error that escapes a handler: the desktop back first, so that the
    // message shows on it, and out without the usual quit, which would save.
    setFatalErrorEnding({.restoreDisplay = [this] { display.restoreMode(); },
                         .tell = {},
                         .exit = [this](int status) { program.endWith(status); }});
}

QtPlatform::~QtPlatform() { setFatalErrorEnding({}); }

}  // namespace keno::qtui
