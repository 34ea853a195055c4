// The desktop asking the game window to close (Alt+F4, the task bar's
// Close): the window has no close box of its own, so the request takes the
// road of Exit, and the game on the board is never dropped unasked.

#include <gtest/gtest.h>

#include <string>

#include "options_fixture.h"
#include "shell/newgamedollars.h"
#include "shell/splash.h"

namespace keno {
namespace {

using testing::OptionsTest;

class CloseRequest : public OptionsTest {
protected:
    void expectTheQuitQuestion(std::size_t asked = 1) {
        ASSERT_EQ(fake.dialogs.messages.size(), asked);
        const MessageSpec& m = fake.dialogs.messages.back();
        EXPECT_EQ(m.text, "Are You Sure You Want To Quit?");
        EXPECT_EQ(m.title, "Corvana Video Keno!");
        EXPECT_EQ(m.buttons, MsgButtons::YesNo);
    }
};

struct CloseCase {
    const char* name;
    UnloadMode mode;
    bool settingsShown;  // the settings window left open beside the game
};

class CloseAnswered : public CloseRequest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseAnswered, NoKeepsTheGameAsItWas) {
    Board& b = playing(30);
    if (GetParam().settingsShown) b.click("change_button");
    b.click("betone");
    b.click("c7");
    tag(b);
    remember();
    answer(MsgResult::No);
    b.close(GetParam().mode);
    expectTheQuitQuestion();
    ASSERT_TRUE(sameBoard()) << "the game window was unloaded";
    EXPECT_TRUE(b.visible());
    EXPECT_FALSE(fake.program.ended);
    EXPECT_TRUE(storeUnchanged());
    EXPECT_EQ(g.credits, 29);
    EXPECT_EQ(g.coinsin, 1);
    EXPECT_EQ(g.checks[7], checkon);
    EXPECT_EQ(options().visible(), GetParam().settingsShown);
}

TEST_P(CloseAnswered, YesSavesTheGameAndEnds) {
    Board& b = playing(30);
    if (GetParam().settingsShown) b.click("change_button");
    b.click("betone");
    b.click("c7");
    g.fullmode = 1;
    g.screenwidth = 1280;
    g.screenheight = 1024;
    answer(MsgResult::Yes);
    b.close(GetParam().mode);
    expectTheQuitQuestion();
    EXPECT_TRUE(fake.program.ended);
    EXPECT_EQ(stored("lastcredits"), "30") << "the coin bet and not dealt is kept as a credit";
    EXPECT_EQ(stored("previousgame"), "1");
    EXPECT_EQ(stored("c7", "Options"), "1");
    EXPECT_EQ(stored("fullmode"), "1");
    ASSERT_FALSE(fake.display.changes.empty());
    EXPECT_EQ(fake.display.changes.back(), (std::pair<int, int>{1280, 1024}));
}

INSTANTIATE_TEST_SUITE_P(Ways, CloseAnswered,
                         ::testing::Values(CloseCase{"CloseBox", UnloadMode::CloseBox, false},
                                           CloseCase{"CloseBoxBesideSettings", UnloadMode::CloseBox, true},
                                           CloseCase{"System", UnloadMode::System, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// No during a deal's wait: the deal goes on to its end as if never asked.
TEST_F(CloseRequest, NoDuringADealLetsTheDealRunToItsEnd) {
    Board& b = playing(20);
    b.click("betone");
    for (int n = 1; n <= 4; ++n) b.click("c" + std::to_string(n));
    answer(MsgResult::No);
    fake.pump.actions.push_back([&] { b.close(UnloadMode::CloseBox); });
    b.click("start_button");
    expectTheQuitQuestion();
    ASSERT_EQ(w.registry.find(Board::kName), &b) << "the game window was unloaded";
    EXPECT_FALSE(fake.program.ended);
    EXPECT_EQ(g.drawcount, 20);
    EXPECT_EQ(g.totaldeals, 1);
    EXPECT_EQ(g.coinsin, 0);
    EXPECT_TRUE(b.control("betone").enabled()) << "the deal re-armed the buttons";
}

// The game's own unloading (New Game, Load Game, Apply) asks nothing.
TEST_F(CloseRequest, TheGamesOwnUnloadingAsksNothing) {
    Board& b = playing(30);
    EXPECT_TRUE(b.unload());
    EXPECT_TRUE(fake.dialogs.messages.empty());
    EXPECT_FALSE(boardLoaded());
}

// The two windows that hand over to the next one by themselves: closed from
// the desktop, each hands over at once instead of leaving no window shown,
// which would end the program.
TEST_F(CloseRequest, TheSplashClosedEarlyHandsOverToTheSettingsWindow) {
    Splash& splash = w.registry.get<Splash>();
    splash.show();
    splash.close(UnloadMode::CloseBox);
    EXPECT_FALSE(w.registry.isLoaded(Splash::kName));
    EXPECT_TRUE(options().visible());
    EXPECT_FALSE(fake.program.ended);
}

TEST_F(CloseRequest, TheNewGameNoticeClosedStartsTheGame) {
    Options& o = shown();
    o.click("newgame");
    NewGameDollars& notice = w.registry.get<NewGameDollars>();
    ASSERT_TRUE(notice.visible());
    notice.close(UnloadMode::CloseBox);
    EXPECT_FALSE(w.registry.isLoaded(NewGameDollars::kName));
    ASSERT_TRUE(boardLoaded());
    EXPECT_TRUE(board().visible());
    EXPECT_EQ(g.credits, 50);
    EXPECT_EQ(board().control("credits_label").caption(), "50");
}

}  // namespace
}  // namespace keno
