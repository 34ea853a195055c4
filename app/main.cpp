// Starts the machine: the Qt platform, the shared state, the window registry,
// and the terms dialog, the program's first window.

#include <QApplication>

#include "common/global.h"
#include "common/registry.h"
#include "shell/frmtip.h"
#include "qt/platform/store_lock.h"
#include "qt/qt_platform.h"
#include "qt/view/guarded_call.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(keno::kAppTitle));
    // Static, so that the lock goes with every way out, std::exit included.
    static const keno::qtui::StoreLock storeLock;
    if (!storeLock.owned()) return storeLock.refuse();

    keno::qtui::QtPlatform qt;
    qt.views.setOnLastWindowGone([] { QApplication::quit(); });
    keno::Global g;
    keno::Registry registry(g, qt.platform);

    // The first window's handlers run before the event loop: the same door.
    keno::qtui::guardedCall([&] { keno::FrmTip::start(registry); });

    return QApplication::exec();
}
