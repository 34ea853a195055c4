// Where the display cannot take 640 by 480, the game window is shown full
// screen and scaled; where it can, the screen the game reads is the mode's at
// once and the centred windows move onto it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>

#include "fake/fake_platform.h"
#include "machine/board.h"
#include "qt/platform/qt_screen.h"
#include "qt/qt_display.h"
#include "qt/view/form_window.h"
#include "qt/view/qt_views.h"
#include "shell/options.h"

namespace keno {
namespace {

// The switch itself is faked; the screen is Qt's (offscreen), whose size
// never changes, as right after a real switch before Qt has heard of it.
struct DisplayWorld {
    // `startWidth` 0: the switch could not measure the desktop (no XRandR).
    explicit DisplayWorld(int startWidth = -1) : startW(startWidth < 0 ? screen.width() : startWidth) {
        views.setScaledWindow("board");
        g.gametype = gamenew;
        g.credits = 50;
        g.screenwidth = static_cast<Single>(screen.width());
        g.screenheight = static_cast<Single>(screen.height());
    }
    fake::FakePlatform fake;
    qtui::QtViews views;
    qtui::QtScreen screen;
    const int startW;
    int startSizeAsked = 0;
    qtui::QtDisplay display{fake.display,
                            [this] {
                                ++startSizeAsked;
                                return std::pair(startW, startW == 0 ? 0 : screen.height());
                            },
                            screen, views};
    Platform platform{fake.clock, fake.pump, fake.sound, fake.random,  fake.dialogs, fake.printer,
                      display,    screen,    fake.store, fake.files, fake.program, fake.locale, &views};
    Global g;
    Registry registry{g, platform};
    qtui::FormWindow* board() { return views.windowOf(registry.get<Board>()); }
    qtui::FormWindow* options() { return views.windowOf(registry.get<Options>()); }
};

// Where the window of `row` is centred on a screen of w x h, when it is made
// and when the display changes size under it alike.
QPoint centred(const FormRow& row, int w, int h) { return {(w - row.width) / 2, (h - row.height) / 2}; }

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
    const int sw = w.screen.width(), sh = w.screen.height();
    w.registry.get<Board>().show();
    EXPECT_EQ(w.board()->pos(), QPoint((sw - 641) / 2, (sh - 479) / 2));
    EXPECT_TRUE(w.display.changeMode(640, 480));
    EXPECT_EQ(w.board()->graphicsProxyWidget(), nullptr);
    EXPECT_EQ(w.board()->pos(), QPoint(0, 0));
    w.display.restoreMode();
    EXPECT_EQ(w.board()->pos(), QPoint((sw - 641) / 2, (sh - 479) / 2));
}

// Measuring the start size may open a connection to the display, which the
// first window must not wait for.
TEST(ScaledDisplay, TheStartSizeIsMeasuredAtTheFirstChangeAndOnlyThen) {
    DisplayWorld w;
    w.registry.get<Board>().show();
    w.display.restoreMode();
    EXPECT_EQ(w.startSizeAsked, 0);
    EXPECT_TRUE(w.display.changeMode(640, 480));
    EXPECT_EQ(w.startSizeAsked, 1);
    w.display.restoreMode();
    EXPECT_TRUE(w.display.changeMode(640, 480));
    EXPECT_EQ(w.startSizeAsked, 1);
}

TEST(ScaledDisplay, AfterASwitchTheScreenIsTheModesSizeAndNewWindowsAreCentredInIt) {
    DisplayWorld w;
    const int sw = w.screen.width(), sh = w.screen.height();
    ASSERT_NE(sw, 640) << "the offscreen screen must differ from the mode";
    ASSERT_TRUE(w.display.changeMode(640, 480));
    EXPECT_EQ(w.screen.width(), 640);
    EXPECT_EQ(w.screen.height(), 480);
    // The settings window created after the switch, as a start in full-screen
    // mode does.
    Options& options = w.registry.get<Options>();
    options.show();
    EXPECT_EQ(QPoint(options.left(), options.top()), centred(options.row(), 640, 480));
    EXPECT_EQ(w.options()->pos(), centred(options.row(), 640, 480));

    w.display.changeMode(sw, sh);
    EXPECT_EQ(w.screen.width(), sw);
    EXPECT_EQ(w.screen.height(), sh);
    EXPECT_EQ(w.options()->pos(), centred(options.row(), sw, sh));
    EXPECT_EQ(QPoint(options.left(), options.top()), centred(options.row(), sw, sh));
}

// The full-screen entry switched on and off where the display cannot switch
// and the switch could not even measure the desktop.
TEST(ScaledDisplay, SwitchingTheScaledModeOffPutsTheWindowsBackInTheirCentredPlaces) {
    DisplayWorld w(0);
    const int sw = w.screen.width(), sh = w.screen.height();
    w.fake.display.ok = false;
    Board& board = w.registry.get<Board>();
    board.show();
    Options& options = w.registry.get<Options>();
    options.show();
    options.fullscreenmode_click();
    ASSERT_NE(w.board()->graphicsProxyWidget(), nullptr);
    options.fullscreenmode_click();
    ASSERT_EQ(w.board()->graphicsProxyWidget(), nullptr);
    EXPECT_EQ(w.board()->pos(), centred(board.row(), sw, sh));
    EXPECT_EQ(w.options()->pos(), centred(options.row(), sw, sh));
    EXPECT_TRUE(w.board()->isVisible());
    EXPECT_TRUE(w.options()->isVisible());
}

// The desktop's close request reaches the full-screen view, not the game
// window inside it: the game window must still be the one to answer.
TEST(ScaledDisplay, ACloseRequestToTheScaledScreenAsksTheQuitQuestion) {
    DisplayWorld w;
    w.fake.display.ok = false;
    Board& board = w.registry.get<Board>();
    board.show();
    ASSERT_FALSE(w.display.changeMode(640, 480));
    ASSERT_NE(w.board()->graphicsProxyWidget(), nullptr);
    QWidget* screen = w.board()->graphicsProxyWidget()->scene()->views().front();
    w.fake.dialogs.answers.push_back(MsgResult::No);
    EXPECT_FALSE(screen->close());
    ASSERT_EQ(w.fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(w.fake.dialogs.messages[0].text, "Are You Sure You Want To Quit?");
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(w.registry.find(Board::kName), &board);
    EXPECT_FALSE(w.fake.program.ended);
}

}  // namespace
}  // namespace keno
