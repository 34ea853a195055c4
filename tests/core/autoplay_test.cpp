// The autoplay loop of the game window: the charge before each deal, the
// progress bar and its text, Escape between deals, the bets it refuses, and
// a deal that fails part-way.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "common/errors.h"
#include "common/keys.h"
#include "shell/options.h"

namespace keno::testing {
namespace {

class AutoplayTest : public BoardTest {
protected:
    // Loads the settings window first, since a run that uses up the credits shows it; silent sound
    // keeps the deals from asking for sound.
    void SetUp() override {
        w.registry.get<Options>();
        g.soundflag = soundsilent;
    }

    // `deals` draws that miss every spot of `ticket`.
    void scriptLosingDeals(const std::vector<int>& ticket, int deals) {
        for (int i = 0; i < deals; ++i) scriptDraw(drawAvoiding(ticket));
    }

    // Runs `action` at wait number `at` (0-based) of the run: each deal of a
    // run waits 20 times, once after each revealed number.
    void duringWait(std::size_t at, std::function<void()> action) {
        while (fake.pump.actions.size() < at) fake.pump.actions.push_back([] {});
        fake.pump.actions.push_back(std::move(action));
    }

    static std::string progress(int deal, int deals) {
        return "Auto Play Progress.   " + std::to_string(deal) + " of " + std::to_string(deals) +
               " Boards Drawn.   Press Escape to cancel.";
    }

    // A finished run hides the bar and its label, clears the Escape flag and leaves no coins on
    // the meter.
    void expectRunEnded() {
        EXPECT_FALSE(ctl("autobar").visible());
        EXPECT_FALSE(ctl("autoplaylabel").visible());
        EXPECT_EQ(g.cancelauto, 0);
        EXPECT_EQ(g.coinsin, 0);
    }
};

constexpr int kWaitsPerDeal = 20;

// With 20 credits and 2 coins a deal, each deal is charged before its reveal, so the balance
// during deals 1 to 3 reads 18, 16 and 14.
TEST_F(AutoplayTest, ChargesTheBetBeforeEachDealAndShowsTheProgress) {
    loadTicket({1, 2}, 20);
    scriptLosingDeals({1, 2}, 3);
    std::vector<Double> creditsDuringDeal;
    for (int deal = 0; deal < 3; ++deal)
        duringWait(static_cast<std::size_t>(deal * kWaitsPerDeal), [&] {
            creditsDuringDeal.push_back(g.credits);
            EXPECT_TRUE(ctl("autobar").visible());
            EXPECT_TRUE(ctl("autoplaylabel").visible());
        });

    board().autokeno(3, 2);

    EXPECT_EQ(creditsDuringDeal, (std::vector<Double>{18, 16, 14}));
    EXPECT_EQ(g.credits, 14);
    EXPECT_EQ(g.totalbet, 6);
    EXPECT_EQ(g.totaldeals, 3);
    EXPECT_EQ(caption("coinsin_label"), "2");
    EXPECT_EQ(caption("credits_label"), "14");
    EXPECT_EQ(ctl("autobar").max(), 3);
    EXPECT_EQ(ctl("autobar").value(), 3);
    EXPECT_EQ(fake.linesStartingWith("set autoplaylabel.caption"),
              (std::vector<std::string>{"set autoplaylabel.caption " + progress(1, 3),
                                        "set autoplaylabel.caption " + progress(2, 3),
                                        "set autoplaylabel.caption " + progress(3, 3)}));
    // The bet shows on the meter at once, before the first deal.
    EXPECT_LT(at("repaint coinsin_label"), at("set credits_label.caption 18"));
    expectRunEnded();
}

TEST_F(AutoplayTest, EscapeDuringTheSecondOfFiveDealsEndsTheRunAfterIt) {
    loadTicket({1, 2}, 50);
    scriptLosingDeals({1, 2}, 5);
    // Wait 24 is the fifth wait of the second deal. That deal still plays all 20 numbers, giving
    // 40 waits in all, and 50 minus 2 deals of 3 leaves 44.
    duringWait(kWaitsPerDeal + 4, [&] { board().keyDown(keys::Escape); });

    board().autokeno(5, 3);

    EXPECT_EQ(g.totaldeals, 2);
    EXPECT_EQ(g.credits, 44);
    EXPECT_EQ(g.drawcount, 20) << "the second deal plays to its end";
    EXPECT_EQ(fake.pump.calls, 2 * kWaitsPerDeal);
    EXPECT_EQ(ctl("autobar").value(), 2) << "the third deal is not begun";
    expectRunEnded();
}

TEST_F(AutoplayTest, AnEscapeBeforeTheRunIsForgotten) {
    loadTicket({1, 2}, 50);
    scriptLosingDeals({1, 2}, 3);
    // The flag set here is cleared when the run starts, so all 3 deals play: 50 minus 3 is 47.
    board().keyDown(keys::Escape);
    ASSERT_EQ(g.cancelauto, 1);

    board().autokeno(3, 1);

    EXPECT_EQ(g.totaldeals, 3);
    EXPECT_EQ(g.credits, 47);
    expectRunEnded();
}

TEST_F(AutoplayTest, ATicketWithNoSpotMarkedLosesEveryBet) {
    loadTicket({}, 30);
    // An empty ticket is not refused by the run: 4 deals of 2 take 8 of the 30 credits, leaving
    // 22.
    board().autokeno(4, 2);
    EXPECT_EQ(g.totaldeals, 4);
    EXPECT_EQ(g.credits, 22);
    EXPECT_EQ(g.coinsout, 0);
    EXPECT_EQ(g.hits, 0);
    expectRunEnded();
}

TEST_F(AutoplayTest, ACoinBetBeforeTheRunIsReplacedByTheRunsBet) {
    loadTicket({1, 2}, 30);
    board().click("betone");
    ASSERT_EQ(g.coinsin, 1);
    ASSERT_EQ(g.credits, 29);
    scriptLosingDeals({1, 2}, 1);

    // The coin bet with Bet One goes back to the balance before the run stakes its own bet: 30
    // minus 3 is 26, not 25.
    board().autokeno(1, 3);

    EXPECT_EQ(g.totalbet, 3) << "the first deal stakes the run's bet";
    EXPECT_EQ(g.credits, 26);
    expectRunEnded();
}

TEST_F(AutoplayTest, TheWinsOfTheRunArePaidIntoTheCredits) {
    loadTicket({1, 2}, 20);
    // The first deal draws 1 and 2 and pays 12 a coin times 2 coins, which is 24; the second deal
    // loses.
    scriptDraw(drawAvoiding({}, {1, 2}));  // both spots hit: 12 a coin
    scriptLosingDeals({1, 2}, 1);
    g.autoplaying = 1;

    board().autokeno(2, 2);

    EXPECT_EQ(g.coinsout, 24);
    EXPECT_EQ(g.credits, 20 - 4 + 24);
    expectRunEnded();
}

TEST_F(AutoplayTest, ALastDealThatUsesUpTheCreditsHandsOverToTheSettingsWindow) {
    loadTicket({1, 2}, 4);
    scriptLosingDeals({1, 2}, 2);

    // Two deals of 2 take all 4 credits, so the last deal calls for the change lady and brings up
    // the settings window.
    board().autokeno(2, 2);

    EXPECT_EQ(g.credits, 0);
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "No More Credits.\r\nThe Change Lady Has Been Called.");
    EXPECT_TRUE(w.registry.get<Options>().visible());
    expectRunEnded();
}

// Runs that the settings window never asks for: the run stays within what
// it can pay and charge.
struct BoundsCase {
    const char* name;
    Long deals, coins;
    Double credits;
    bool throws;
    int dealsPlayed;
};

// Names each case after its `name` in the test output.
void PrintTo(const BoundsCase& c, std::ostream* os) { *os << c.name; }

class AutoplayBounds : public AutoplayTest, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(AutoplayBounds, PlaysOnlyWhatTheBalanceCanStake) {
    const BoundsCase& c = GetParam();
    loadTicket({1, 2}, c.credits);
    scriptLosingDeals({1, 2}, c.dealsPlayed);
    const std::string coinsBefore = caption("coinsin_label");

    if (c.throws) {
        EXPECT_THROW(board().autokeno(c.deals, c.coins), std::invalid_argument);
        EXPECT_EQ(caption("coinsin_label"), coinsBefore) << "nothing is shown for a refused bet";
    } else {
        board().autokeno(c.deals, c.coins);
    }

    EXPECT_EQ(g.totaldeals, c.dealsPlayed);
    // A refused bet charges nothing; otherwise each deal played costs `coins`.
    EXPECT_EQ(g.credits, c.credits - c.dealsPlayed * (c.throws ? 0 : c.coins));
    EXPECT_GE(g.credits, 0);
    // The bar's maximum is at least 1, also for a run of 0 or fewer deals.
    EXPECT_GE(ctl("autobar").max(), 1);
    expectRunEnded();
}

// With 5 credits and 2 coins a deal, two deals leave 1 credit, too few to stake a third.
INSTANTIATE_TEST_SUITE_P(
    Autoplay, AutoplayBounds,
    ::testing::Values(BoundsCase{"NoDeals", 0, 2, 20, false, 0}, BoundsCase{"NegativeDeals", -3, 2, 20, false, 0},
                      BoundsCase{"ZeroCoins", 3, 0, 20, true, 0}, BoundsCase{"NegativeCoins", 3, -2, 20, true, 0},
                      BoundsCase{"FiveCoins", 3, 5, 20, true, 0},
                      BoundsCase{"BeyondTheIntegerRange", 3, -40000, 20, true, 0},
                      BoundsCase{"MoreThanTheBalance", 5, 2, 5, false, 2}),
    [](const ::testing::TestParamInfo<BoundsCase>& info) { return info.param.name; });

// A deal that fails during its reveal is void, the board is ready for the
// next bet, and the error reaches the caller.
TEST_F(AutoplayTest, ADealThatFailsIsVoidAndTheBoardIsReadyToBet) {
    loadTicket({1, 2}, 30);
    scriptDraw(drawAvoiding({1, 2}));
    scriptDraw(drawAvoiding({}, {1, 2}));
    // The first deal waits 20 times, then the sixth wait of the second deal throws. That deal's 2
    // coins go back, leaving 30 minus 2, which is 28.
    fake.pump.actions.resize(20 + 5, [] {});
    fake.pump.actions.push_back([] { throw GameFailure("failed"); });

    EXPECT_THROW(board().autokeno(3, 2), GameFailure);

    EXPECT_EQ(g.totaldeals, 1) << "the failed deal is taken off the books, the third never begun";
    EXPECT_EQ(g.totalbet, 2);
    EXPECT_EQ(g.credits, 28);
    EXPECT_EQ(caption("credits_label"), "28");
    EXPECT_EQ(board().pointer(), Pointer::Default);
    EXPECT_EQ(picture("bottom_display"), "insert_coins");
    EXPECT_TRUE(ctl("betone").enabled());
    EXPECT_EQ(picture("betone"), "betone_lit");
    EXPECT_TRUE(ctl("play4_button").enabled());
    EXPECT_EQ(picture("play4_button"), "play4_lit");
    EXPECT_EQ(board().focus(), "play4_button");
    EXPECT_FALSE(ctl("start_button").enabled());
    EXPECT_FALSE(ctl("erase_button").enabled());
    EXPECT_TRUE(ctl("change_button").enabled());
    for (int n = 1; n <= kSpots; ++n) ASSERT_FALSE(board().c(n).enabled()) << n;
    expectRunEnded();

    // And the next bet plays.
    board().click("betone");
    EXPECT_EQ(g.coinsin, 1);
    EXPECT_EQ(g.credits, 27);
}

TEST_F(AutoplayTest, AGameWindowUnloadedDuringARunEndsIt) {
    loadTicket({1, 2}, 50);
    scriptLosingDeals({1, 2}, 3);
    Board& b = board();
    // Wait 3 falls in the first deal, so the run ends with one deal on the books.
    duringWait(3, [&] { w.registry.find(Board::kName)->unload(); });
    {
        // The run is called inside a handler scope held around it, and `b` is checked before the
        // scope ends.
        Form::HandlerScope keep(b);
        b.autokeno(3, 2);
        EXPECT_TRUE(b.unloaded());
    }
    EXPECT_FALSE(w.registry.isLoaded(Board::kName));
    EXPECT_EQ(g.totaldeals, 1);
    EXPECT_EQ(g.cancelauto, 0);
}

}  // namespace
}  // namespace keno::testing
