// Bet One, Play 4 and Start, and the ticket check of the two that deal.

#include "board_fixture.h"

namespace keno::testing {
namespace {

class BettingTest : public BoardTest {
protected:
    // Every test here runs with sound off, so no sound file plays during these tests.
    void SetUp() override { g.soundflag = soundsilent; }

    // The face and state of the three buttons a coin lights.
    std::vector<std::string> buttons() {
        // Each entry is "name picture on|off" in the fixed order Play 4, Start, Erase, so one
        // vector comparison checks the face and enabled state of all three buttons at once.
        std::vector<std::string> out;
        for (const char* name : {"play4_button", "start_button", "erase_button"})
            out.push_back(std::string(name) + " " + picture(name) + (ctl(name).enabled() ? " on" : " off"));
        return out;
    }
};

// One Bet One press: the credits and coins bet before it, and what both should be afterwards.
struct CoinCase {
    Double credits;      // before the press
    Integer coinsin;     // before the press
    Double creditsAfter;
    Integer coinsinAfter;
    bool play4;          // Play 4 lit, enabled and focused
};

// Names each case in gtest output by its starting credits and coins.
void PrintTo(const CoinCase& c, std::ostream* os) { *os << c.credits << " credits, " << c.coinsin << " coins"; }

class BetOne : public BettingTest, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(BetOne, MovesACreditIntoTheBet) {
    const CoinCase& c = GetParam();
    loadTicket({1, 2}, c.credits);
    // Setting the coin count directly after loading stands in for a turn already under way, with
    // no earlier presses.
    g.coinsin = c.coinsin;
    board().betone_click();
    EXPECT_EQ(g.credits, c.creditsAfter);
    EXPECT_EQ(g.coinsin, c.coinsinAfter);
    // The label is compared with the whole-number text of the credits; std::to_string on the
    // Double itself would add decimals.
    EXPECT_EQ(caption("credits_label"), std::to_string(static_cast<int>(c.creditsAfter)));
    EXPECT_EQ(caption("coinsin_label"), std::to_string(c.coinsinAfter));
    if (c.play4) {
        EXPECT_EQ(buttons(), (std::vector<std::string>{"play4_button play4_lit on", "start_button start_lit on",
                                                       "erase_button erase_lit on"}));
        EXPECT_EQ(board().focus(), "play4_button");
    } else {
        EXPECT_EQ(buttons(), (std::vector<std::string>{"play4_button play4_dim off", "start_button start_lit on",
                                                       "erase_button erase_lit on"}));
        EXPECT_EQ(board().focus(), "");
    }
    // Any coin switches the bottom display to the Play 4 coins picture, whether or not Play 4 is
    // lit.
    EXPECT_EQ(picture("bottom_display"), "play4coins");
    EXPECT_EQ(picture("betone"), "betone_lit");  // Bet One never changes its own face
    // This holds even in the last-credit case, where the press leaves zero credits.
    EXPECT_TRUE(ctl("betone").enabled());
}

// Across these cases Play 4 is lit exactly when at least four credits remain after the press: 4, 9
// and 7 light it, while 3 and 0 leave it dim.
INSTANTIATE_TEST_SUITE_P(Coins, BetOne,
                         ::testing::Values(CoinCase{5, 0, 4, 1, true},    // first coin with 5 credits
                                           CoinCase{4, 1, 3, 2, false},   // second coin of that turn
                                           CoinCase{10, 3, 9, 4, true},   // the fourth coin
                                           CoinCase{1, 0, 0, 1, false},   // the last credit
                                           CoinCase{8, 2, 7, 3, true}));

TEST_F(BettingTest, AFifthCoinChangesOnlyTheHitCount) {
    loadTicket({1, 2}, 10);
    for (int i = 0; i < 4; ++i) board().click("betone");
    ASSERT_EQ(g.coinsin, 4);
    ASSERT_EQ(g.credits, 6);
    // A nonzero hit count is needed, or the reset to 0 would not show in the timeline.
    g.hits = 3;
    ctl("hits_label").setCaption("3");
    const Snapshot before = snapshot();
    // Clearing the timeline first leaves only the lines the fifth press writes.
    fake.clearTimeline();
    board().click("betone");
    EXPECT_EQ(fake.timeline, (std::vector<std::string>{"set hits_label.caption 0", "repaint hits_label"}));
    EXPECT_EQ(g.hits, 0);
    // The label and count are put back so that the snapshot comparison covers everything else:
    // coins, credits, marks and every control.
    ctl("hits_label").setCaption("3");
    g.hits = 3;
    EXPECT_EQ(snapshot(), before);
}

TEST_F(BettingTest, WithNoCreditLeftACoinChangesOnlyTheHitCount) {
    loadTicket({1, 2}, 1);
    board().click("betone");
    ASSERT_EQ(g.credits, 0);
    // As in the fifth-coin test, a nonzero hit count makes the reset visible.
    g.hits = 2;
    ctl("hits_label").setCaption("2");
    const Snapshot before = snapshot();
    fake.clearTimeline();
    board().betone_click();
    EXPECT_EQ(fake.timeline, (std::vector<std::string>{"set hits_label.caption 0", "repaint hits_label"}));
    EXPECT_EQ(g.hits, 0);
    g.hits = 2;
    ctl("hits_label").setCaption("2");
    EXPECT_EQ(snapshot(), before);
}

// The first coin of a turn opens the ticket and takes the last deal off the
// board; later coins of the turn do neither.
TEST_F(BettingTest, OnlyTheFirstCoinOfATurnUnlocksAndClearsTheLastDeal) {
    loadTicket({1, 2}, 20);
    scriptDraw(drawAvoiding({}, {1, 2}));  // a winning deal: both spots hit
    board().click("betone");
    board().click("start_button");
    // After a paid deal, spot c1 is hidden and spot c5 is locked; the next coin must undo both.
    ASSERT_EQ(picture("top_display"), "winner_paid");
    ASSERT_FALSE(ctl("c1").visible());
    ASSERT_FALSE(ctl("c5").enabled());

    board().click("betone");
    EXPECT_EQ(picture("top_display"), "");
    EXPECT_EQ(caption("paid_label"), "");
    EXPECT_EQ(picture("d5"), "");
    EXPECT_TRUE(ctl("c1").visible());
    // The << n names the spot that failed.
    for (int n = 1; n <= kSpots; ++n) ASSERT_TRUE(board().c(n).enabled()) << n;

    // Locking the spots and showing 5 by hand sets up a state that a second coin would visibly
    // undo if it also cleared the deal.
    board().lockspots();
    board().shownumber(5);
    board().click("betone");
    // Two coins confirm that this press was the second of the same turn.
    EXPECT_EQ(g.coinsin, 2);
    EXPECT_FALSE(ctl("c5").enabled());
    EXPECT_EQ(picture("d5"), "c5");
}

// Coins already bet with Bet One, and the credits Play 4 is expected to take to reach four.
struct Play4Case {
    Integer coinsBefore;
    Double charge;
};

void PrintTo(const Play4Case& c, std::ostream* os) { *os << c.coinsBefore << " coins bet"; }

class Play4 : public BettingTest, public ::testing::WithParamInterface<Play4Case> {};

// Play 4 charges only the coins still missing, so what the turn began with
// is always in the credits, the bet and the deal's booking.
TEST_P(Play4, ChargesTheMissingCoinsAndDealsAtFour) {
    const Play4Case& c = GetParam();
    const Double balance = 20;
    loadTicket({1, 2}, balance);
    for (int i = 0; i < c.coinsBefore; ++i) board().click("betone");
    // Each coin only moves a credit into the bet, so the sum stays at the starting balance.
    ASSERT_EQ(g.credits + g.coinsin, balance);
    // Zeroing the booked bet makes the later check count only this deal.
    g.totalbet = 0;
    // The -1 sentinel makes the check fail if the deal never processes events.
    Double creditsAtDeal = -1;
    // The action records the credits as they stand while the deal is running, after the charge has
    // been made.
    fake.pump.actions.push_back([&] { creditsAtDeal = g.credits; });
    // A draw that misses both spots pays nothing, so the credits after the deal differ from the
    // balance only by the bet. For example, with one coin bet the credits at the deal are 20 - 1 -
    // 3 = 16.
    scriptDraw(drawAvoiding({1, 2}));
    fake.clearTimeline();
    board().play4_button_click();
    EXPECT_EQ(creditsAtDeal, balance - c.coinsBefore - c.charge);
    EXPECT_EQ(g.totalbet, 4);
    EXPECT_EQ(caption("coinsin_label"), "4");
    EXPECT_EQ(g.credits + g.totalbet, balance);
    EXPECT_EQ(g.coinsin, 0);
    EXPECT_EQ(g.totaldeals, 1);
    // The coins label must read 4 before the Change button is disabled.
    EXPECT_LT(at("set coinsin_label.caption 4"), at("set change_button.enabled off"));
}

// Coins bet plus charge is always four, so at four coins Play 4 charges nothing.
INSTANTIATE_TEST_SUITE_P(CoinsAlreadyBet, Play4,
                         ::testing::Values(Play4Case{0, 4}, Play4Case{1, 3}, Play4Case{2, 2}, Play4Case{3, 1},
                                           Play4Case{4, 0}));

TEST_F(BettingTest, Play4StraightAfterADealWithTooFewSpotsRefusesAndKeepsTheBalance) {
    loadTicket({1, 2}, 20);
    // The player unmarks a spot while the deal runs, leaving one.
    fake.pump.actions.push_back([&] { board().click("c1"); });
    scriptDraw(drawAvoiding({1, 2}));
    board().click("betone");
    board().click("start_button");
    // The click during the deal leaves only spot 2 marked, one short of the minimum.
    ASSERT_EQ(g.spotsmarked, 1);
    ASSERT_TRUE(ctl("play4_button").enabled());
    // The balance is taken after the deal, so the refused Play 4 is checked against it.
    const Double balance = g.credits;
    fake.clearTimeline();
    board().click("play4_button");
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "Please Choose From 2-10 Spots");
    EXPECT_EQ(fake.dialogs.messages[0].title, "Dudav Aduriva");
    EXPECT_EQ(g.coinsin, 0);
    EXPECT_EQ(g.credits, balance);
    // The message is the only timeline line, so the refusal changed no control.
    EXPECT_EQ(fake.timeline, std::vector<std::string>{"message Please Choose From 2-10 Spots"});
    // The next coin begins a turn: it opens the ticket again.
    board().click("betone");
    EXPECT_TRUE(ctl("c5").enabled());
    EXPECT_EQ(g.coinsin, 1);
}

struct StartCase {
    std::vector<int> ticket;
    bool deals;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.ticket.size() << " spots"; }

class Start : public BettingTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(Start, DealsOnlyWithTwoToTenSpots) {
    const StartCase& c = GetParam();
    // loadTicket takes only an initializer list, so the vector ticket is written into the checks
    // by hand.
    for (int n : c.ticket) g.checks[static_cast<std::size_t>(n)] = checkon;
    load(gameresumed, 20);
    // A draw avoiding every marked spot pays nothing, so the credits depend only on the two coins.
    scriptDraw(drawAvoiding(c.ticket));
    board().click("betone");
    board().click("betone");
    board().click("start_button");
    EXPECT_EQ(g.totaldeals, c.deals ? 1 : 0);
    if (c.deals) {
        EXPECT_TRUE(fake.dialogs.messages.empty());
        EXPECT_EQ(g.coinsin, 0);
        EXPECT_EQ(g.credits, 18);
    } else {
        ASSERT_EQ(fake.dialogs.messages.size(), 1u);
        EXPECT_EQ(fake.dialogs.messages[0].text, "Please Choose From 2-10 Spots");
        EXPECT_EQ(fake.dialogs.messages[0].title, "Dudav Aduriva");
        EXPECT_EQ(fake.dialogs.messages[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(g.coinsin, 2);
        // A refused Start keeps both coins in the bet, so the credits stay at 20 - 2 = 18, the
        // same as after a deal.
        EXPECT_EQ(g.credits, 18);
        EXPECT_TRUE(ctl("start_button").enabled());
        EXPECT_TRUE(ctl("c1").enabled());  // the player can still mend the ticket
    }
}

// Zero, one and eleven spots are refused, while two and ten, the ends of the range, deal.
INSTANTIATE_TEST_SUITE_P(Tickets, Start,
                         ::testing::Values(StartCase{{}, false}, StartCase{{7}, false}, StartCase{{7, 8}, true},
                                           StartCase{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, true},
                                           StartCase{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, false}));

// The buttons are dimmed during a deal: a click on them then does nothing.
TEST_F(BettingTest, TheBetButtonsTakeNoClickDuringADeal) {
    loadTicket({1, 2}, 20);
    // While the deal runs, every bet button and Change is clicked once.
    fake.pump.actions.push_back([&] {
        for (const char* name : {"betone", "play4_button", "start_button", "erase_button", "change_button"})
            board().click(name);
    });
    scriptDraw(drawAvoiding({1, 2}));
    board().click("betone");
    board().click("start_button");
    // One deal, one credit spent and both marks still in place show that none of those clicks
    // acted.
    EXPECT_EQ(g.totaldeals, 1);
    EXPECT_EQ(g.credits, 19);
    EXPECT_EQ(g.spotsmarked, 2);
}

}  // namespace
}  // namespace keno::testing
