// Where the display cannot take 640 by 480, the game window is shown full
// screen and scaled; where it can, the window moves onto the smaller screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>

#include "fake/fake_platform.h"
#include "machine/board.h"
#include "qt/qt_display.h"
#include "qt/view/form_window.h"
#include "qt/view/qt_views.h"

namespace keno {
namespace {

struct DisplayWorld {
    fake::FakePlatform fake;
    qtui::QtViews views;
    qtui::QtDisplay display{fake.display, 1024, 768, views};
    Platform platform{fake.clock, fake.pump,  fake.sound,  fake.random,  fake.dialogs, fake.printer,
                      display,    fake.screen, fake.store, fake.program, fake.locale, &views};
    Global g;
    Registry registry{g, platform};
    DisplayWorld() {
        views.setScaledWindow("board");
        g.gametype = gamenew;
        g.credits = 50;
    }
    qtui::FormWindow* board() { return views.windowOf(registry.get<Board>()); }
};

TEST(ScaledDisplay, ARefusedSwitchShowsTheGameWindowScaledAndGoingBackUndoesIt) {
    DisplayWorld w;
    w.fake.display.ok = false;
    w.registry.get<Board>().show();
    EXPECT_FALSE(w.display.changeMode(640, 480));
    ASSERT_NE(w.board()->graphicsProxyWidget(), nullptr);
    QWidget* screen = w.board()->graphicsProxyWidget()->scene()->views().front();
    EXPECT_TRUE(screen->isFullScreen());
    EXPECT_TRUE(screen->isVisible());

    // Hidden and shown again, as the shell does, it stays scaled.
    w.registry.get<Board>().hide();
    EXPECT_FALSE(screen->isVisible());
    w.registry.get<Board>().show();
    EXPECT_TRUE(screen->isVisible());

    w.fake.display.ok = true;
    w.display.changeMode(1024, 768);
    EXPECT_EQ(w.board()->graphicsProxyWidget(), nullptr);
    EXPECT_TRUE(w.board()->isWindow());
    EXPECT_TRUE(w.board()->isVisible());
}

TEST(ScaledDisplay, AGameWindowCreatedWhileScaledIsScaledFromTheStart) {
    DisplayWorld w;
    w.fake.display.ok = false;
    w.display.changeMode(640, 480);
    w.registry.get<Board>().show();
    EXPECT_NE(w.board()->graphicsProxyWidget(), nullptr);
    // A new game unloads the window and creates it again: still scaled.
    w.registry.get<Board>().unload();
    w.registry.get<Board>().show();
    EXPECT_NE(w.board()->graphicsProxyWidget(), nullptr);
}

TEST(ScaledDisplay, ASwitchThatWorksMovesTheCentredGameWindowOntoTheSmallScreen) {
    DisplayWorld w;
    w.registry.get<Board>().show();
    EXPECT_EQ(w.board()->pos(), QPoint((1024 - 641) / 2, (768 - 479) / 2));
    EXPECT_TRUE(w.display.changeMode(640, 480));
    EXPECT_EQ(w.board()->graphicsProxyWidget(), nullptr);
    EXPECT_EQ(w.board()->pos(), QPoint(0, 0));
    w.display.restoreMode();
    EXPECT_EQ(w.board()->pos(), QPoint((1024 - 641) / 2, (768 - 479) / 2));
}

}  // namespace
}  // namespace keno
