// Starts the machine: the Qt platform, the shared state, the window registry,
// and the game window on a new game.

#include <QApplication>

#include "common/global.h"
#include "common/registry.h"
#include "machine/board.h"
#include "qt/qt_platform.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(keno::kAppTitle));

    keno::qtui::QtPlatform qt;
    qt.views.setOnLastWindowGone([] { QApplication::quit(); });
    keno::Global g;
    keno::Registry registry(g, qt.platform);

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
