// One deal: booking, dimming, the reveal, the payout, the re-arming of the
// buttons, the hand-over when the credits run out, and a window unloaded
// under a running deal.

#include <functional>
#include <optional>
#include <set>
#include <tuple>

#include "board_fixture.h"
#include "common/numbers.h"
#include "machine/paytable.h"
#include "shell/options.h"

namespace keno::testing {
namespace {

// Fixture for one deal on the board. It extends BoardTest with a settings window created before
// any game and with helpers for playing a turn and reading the focus moves recorded in the fake
// platform's timeline.
class DealTest : public BoardTest {
protected:
    void SetUp() override {
        // The settings window always exists before a game is on the board.
        w.registry.get<Options>();
        g.soundflag = soundsilent;
    }

    Options& options() { return w.registry.get<Options>(); }

    // A turn as the player plays it: coins with Bet One, then Start.
    void betAndStart(int coins) {
        // Each click on Bet One adds one coin, so betAndStart(3) bets three coins before Start
        // runs the deal.
        for (int i = 0; i < coins; ++i) board().click("betone");
        board().click("start_button");
    }

    // The focus moves made after the last `line`.
    std::vector<std::string> focusAfter(const std::string& line) const {
        // Scans the timeline from just past the last entry equal to `line` and keeps, in order,
        // only the entries that begin with "focus ". The check rfind(prefix, 0) == 0 is a prefix
        // test.
        std::vector<std::string> out;
        for (auto i = static_cast<std::size_t>(lastAt(line) + 1); i < fake.timeline.size(); ++i)
            if (fake.timeline[i].rfind("focus ", 0) == 0) out.push_back(fake.timeline[i]);
        return out;
    }
};

// One case of a one-coin deal that wins nothing. play4Face and play4Enabled are the expected state
// of Play 4 for the credits left. focus is the single expected timeline entry, written as "focus
// <control>".
struct ArmCase {
    Double creditsBefore;  // the balance before a one-coin deal that wins nothing
    const char* play4Face;
    bool play4Enabled;
    const char* focus;
};

// Lets gtest name each case by its starting balance instead of dumping the struct's bytes.
void PrintTo(const ArmCase& c, std::ostream* os) { *os << c.creditsBefore << " credits"; }

class DealRearms : public DealTest, public ::testing::WithParamInterface<ArmCase> {};

// After a losing one-coin deal, Play 4 is lit only while at least four credits remain. Starting at
// 5 leaves 4, so Play 4 is lit and takes the focus. Starting at 4 leaves 3, so Play 4 is dimmed
// and the focus goes to Bet One instead.
TEST_P(DealRearms, TheButtonsForTheCreditsLeft) {
    const ArmCase& c = GetParam();
    loadTicket({1, 2}, c.creditsBefore);
    scriptDraw(drawAvoiding({1, 2}));
    betAndStart(1);
    EXPECT_EQ(g.credits, c.creditsBefore - 1);
    EXPECT_EQ(picture("betone"), "betone_lit");
    EXPECT_TRUE(ctl("betone").enabled());
    EXPECT_EQ(picture("play4_button"), c.play4Face);
    EXPECT_EQ(ctl("play4_button").enabled(), c.play4Enabled);
    // Exactly one focus move follows the moment the bottom display switches to insert_coins. That
    // move must name the control chosen for the credits left.
    EXPECT_EQ(focusAfter("set bottom_display.picture insert_coins"), std::vector<std::string>{c.focus});
    // substr(6) strips the "focus " prefix, leaving the control name that board().focus() reports.
    EXPECT_EQ(board().focus(), std::string(c.focus).substr(6));
    for (const char* name : {"start_button", "erase_button"}) EXPECT_FALSE(ctl(name).enabled()) << name;
    EXPECT_EQ(picture("start_button"), "start_dim");
    EXPECT_EQ(picture("erase_button"), "erase_dim");
    EXPECT_TRUE(ctl("change_button").enabled());
    // ASSERT stops at the first spot still enabled, so one failure does not repeat for all 80
    // spots.
    for (int n = 1; n <= kSpots; ++n) ASSERT_FALSE(board().c(n).enabled()) << n;
    EXPECT_EQ(g.coinsin, 0);
    EXPECT_EQ(caption("coinsin_label"), "1");  // the label keeps the last bet
    EXPECT_EQ(picture("bottom_display"), "insert_coins");
    EXPECT_EQ(board().pointer(), Pointer::Default);
    EXPECT_TRUE(fake.dialogs.messages.empty());
    EXPECT_FALSE(options().visible());
}

// The balances sit either side of the threshold. 6 and 5 leave 5 and 4 credits, so Play 4 stays
// playable. 4 and 2 leave 3 and 1, so only Bet One can start the next turn.
INSTANTIATE_TEST_SUITE_P(CreditsLeft, DealRearms,
                         ::testing::Values(ArmCase{6, "play4_lit", true, "focus play4_button"},
                                           ArmCase{5, "play4_lit", true, "focus play4_button"},
                                           ArmCase{4, "play4_dim", false, "focus betone"},
                                           ArmCase{2, "play4_dim", false, "focus betone"}));

// coinsoutBefore seeds the lifetime payout. creditsWon is the caption expected for it. returnRate
// tells whether the payout-rate label should be rewritten or left untouched.
struct OutOfCreditsCase {
    Double coinsoutBefore;
    const char* creditsWon;
    bool returnRate;
};

void PrintTo(const OutOfCreditsCase& c, std::ostream* os) { *os << "coinsout " << c.coinsoutBefore; }

class DealOutOfCredits : public DealTest, public ::testing::WithParamInterface<OutOfCreditsCase> {};

// A single credit, bet and lost, leaves zero credits. The deal must then show the change message,
// show the settings window with moremoney focused, and leave every betting control dimmed.
TEST_P(DealOutOfCredits, HandsThePlayerToTheSettingsWindow) {
    const OutOfCreditsCase& c = GetParam();
    g.totalbet = 39;
    g.coinsout = c.coinsoutBefore;
    g.totaldeals = 9;
    loadTicket({1, 2}, 1);
    // Each caption is filled with "#" so the checks below can tell which labels the deal rewrote
    // and which it left alone.
    for (const char* name : {"bet_total", "credits_won", "deals_label", "payrate"})
        options().control(name).setCaption("#");
    // Starts as Hourglass so the check fails unless the message callback really saw the pointer
    // restored to Default.
    Pointer pointerAtMessage = Pointer::Hourglass;
    fake.dialogs.onMessage = [&](const MessageSpec&) { pointerAtMessage = board().pointer(); };
    scriptDraw(drawAvoiding({1, 2}));
    betAndStart(1);

    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    const MessageSpec& m = fake.dialogs.messages[0];
    EXPECT_EQ(m.text, "No More Credits.\r\nThe Change Lady Has Been Called.");
    EXPECT_EQ(m.title, "Call the Change Lady.");
    EXPECT_EQ(m.buttons, MsgButtons::Ok);
    EXPECT_EQ(m.icon, MsgIcon::None);
    EXPECT_EQ(pointerAtMessage, Pointer::Default);

    EXPECT_TRUE(options().visible());
    EXPECT_TRUE(options().control("moremoney").visible());
    EXPECT_EQ(options().focus(), "moremoney");
    EXPECT_EQ(options().control("bet_total").caption(), "40");
    EXPECT_EQ(options().control("credits_won").caption(), c.creditsWon);
    EXPECT_EQ(options().control("deals_label").caption(), "10");
    // The totals labels must be repainted after the message is shown, not before. Their index in
    // the timeline is therefore greater than the message's index.
    for (const char* name : {"bet_total", "credits_won", "deals_label"})
        EXPECT_GT(at(std::string("repaint ") + name), at("message No More Credits.\r\nThe Change Lady Has Been Called."))
            << name;
    // With coinsout 12 and a total bet of 39 + 1 = 40, the rate is 12 / 40 = 0.3, formatted as a
    // percent. With coinsout 0, the label keeps its "#" and returnpercent stays empty.
    if (c.returnRate) {
        EXPECT_EQ(options().control("payrate").caption(), percentText(c.coinsoutBefore / 40, fake::kEnglish));
    } else {
        EXPECT_EQ(options().control("payrate").caption(), "#");
        EXPECT_EQ(g.returnpercent, "");
    }

    EXPECT_FALSE(ctl("betone").enabled());
    EXPECT_FALSE(ctl("play4_button").enabled());
    EXPECT_EQ(picture("betone"), "betone_dim");
    EXPECT_EQ(picture("play4_button"), "play4_dim");
    EXPECT_TRUE(ctl("change_button").enabled());
    EXPECT_EQ(board().pointer(), Pointer::Default);
    for (int n = 1; n <= kSpots; ++n) ASSERT_FALSE(board().c(n).enabled()) << n;
}

// Two cases: one with a payout, so a rate is shown, and one with none.
INSTANTIATE_TEST_SUITE_P(Totals, DealOutOfCredits,
                         ::testing::Values(OutOfCreditsCase{12, "12", true}, OutOfCreditsCase{0, "0", false}));

// With no hit there is nothing to look up: a lookup at 0 hits would throw.
TEST_F(DealTest, ADealWithNoHitPaysNothingAndShowsZeroHits) {
    loadTicket({1, 2}, 10);
    scriptDraw(drawAvoiding({1, 2}));
    board().click("betone");
    fake.clearTimeline();
    ASSERT_NO_THROW(board().click("start_button"));
    EXPECT_EQ(caption("hits_label"), "0");
    // hits_label is repainted once for each of the 20 drawn numbers, even while the count stays at
    // 0.
    EXPECT_EQ(count("repaint hits_label"), 20);
    EXPECT_EQ(picture("top_display"), "");
    EXPECT_EQ(caption("paid_label"), "");
    EXPECT_EQ(count("sound money.wav"), 0);
    // The only change to the balance is the bet: 10 - 1 = 9.
    EXPECT_EQ(g.credits, 9);
}

TEST_F(DealTest, TheHitCountIsShownAfterEveryNumber) {
    loadTicket({1, 2}, 10);
    // The draw's single hit on the ticket is 1, the third number shown.
    scriptDraw(drawAvoiding({1, 2}, {5, 6, 1, 7}));
    board().click("betone");
    fake.clearTimeline();
    board().click("start_button");
    // The timeline index at which the hit caption first reads 1. It must fall after the hit tile
    // h1 is repainted and before the next drawn tile d7.
    const long firstHit = at("set hits_label.caption 1");
    EXPECT_LT(at("repaint h1"), firstHit);
    EXPECT_LT(firstHit, at("repaint d7"));
    EXPECT_EQ(count("repaint hits_label"), 20);
    EXPECT_EQ(caption("hits_label"), "1");
}

// go() with no coin in is a no-op for the draw. It leaves the totals alone, seeds nothing, and
// records only the Change button being disabled.
TEST_F(DealTest, NoBetChangesOnlyTheChangeButtonAndTheGamePlayed) {
    loadTicket({1, 2}, 10);
    g.gameplayed = 0;
    g.totalbet = 5;
    g.totaldeals = 2;
    g.coinsin = 0;
    const Snapshot before = snapshot();
    fake.clearTimeline();
    board().go();
    EXPECT_EQ(fake.timeline, std::vector<std::string>{"set change_button.enabled off"});
    EXPECT_EQ(g.gameplayed, 1);
    EXPECT_EQ(g.totalbet, 5);
    EXPECT_EQ(g.totaldeals, 2);
    EXPECT_TRUE(fake.random.seeds.empty());
    Snapshot after = snapshot();
    // The snapshot differs from the earlier one only in that button, since re-enabling it restores
    // equality.
    EXPECT_NE(after, before);
    ctl("change_button").setEnabled(true);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(DealTest, ABetAboveFourIsPlayedAndBookedAsFour) {
    loadTicket({1, 2}, 100);
    // Five coins are in, but the deal books only four. The total bet goes from 10 to 14, and the
    // win is 4 coins × 12 = 48 credits.
    g.coinsin = 5;
    g.totalbet = 10;
    scriptDraw(drawAvoiding({}, {1, 2}));  // 2 spots, 2 hits: 12 a coin
    board().go();
    EXPECT_EQ(g.totalbet, 14);
    EXPECT_EQ(g.credits, 100 + 4 * 12);
    EXPECT_EQ(g.coinsin, 0);
}

// The draw is re-seeded from the date and time at every deal.
TEST_F(DealTest, EveryDealRevealsTwentyDifferentNumbersAndBooksItself) {
    loadTicket({1, 2}, 100);
    g.totalbet = 0;
    g.totaldeals = 0;
    // Each pair is (day, seconds) for the fake clock. The seed for that deal is their sum.
    const std::pair<double, double> times[] = {{46000, 43200.25}, {46000, 50000.5}, {46001, 10}};
    // The first deal bets one coin. Each Play 4 that follows bets four, so the running total bet
    // is 1, 5, then 9.
    const Integer bets[] = {1, 4, 4};
    Double bet = 0;
    for (int deal = 0; deal < 3; ++deal) {
        fake.clock.day = times[deal].first;
        fake.clock.seconds = times[deal].second;
        fake.clearTimeline();
        if (deal == 0)
            betAndStart(1);  // then Play 4 re-deals the same ticket
        else
            board().click("play4_button");
        bet += bets[deal];
        const std::vector<int> numbers = revealed();
        ASSERT_EQ(numbers.size(), 20u);
        // Putting the numbers into a set drops duplicates, so a size of 20 proves all revealed
        // numbers differ.
        EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 20u);
        for (int n : numbers) EXPECT_TRUE(n >= 1 && n <= 80) << n;
        EXPECT_EQ(g.drawcount, 20);
        EXPECT_EQ(g.totaldeals, deal + 1);
        EXPECT_EQ(g.totalbet, bet);
        EXPECT_EQ(g.gameplayed, 1);
    }
    // One seed is recorded per deal, in deal order, for example 46000 + 43200.25 for the first.
    EXPECT_EQ(fake.random.seeds, (std::vector<double>{46000 + 43200.25, 46000 + 50000.5, 46001 + 10}));
}

TEST_F(DealTest, TheButtonsAreDimmedAndTheBoardClearedBeforeTheDraw) {
    loadTicket({1, 2}, 10);
    board().click("betone");
    board().shownumber(40);  // a tile left from an earlier deal
    scriptDraw(drawAvoiding({1, 2, 40}));
    fake.clearTimeline();
    board().click("start_button");
    // The first 14 entries in the timeline are fixed. All buttons are dimmed and disabled, then
    // the displays are blanked, then the drawn tiles are cleared starting at d1.
    const std::vector<std::string> opening(fake.timeline.begin(), fake.timeline.begin() + 14);
    EXPECT_EQ(opening, (std::vector<std::string>{
                           "set change_button.enabled off", "set start_button.picture start_dim",
                           "set start_button.enabled off", "set erase_button.picture erase_dim",
                           "set erase_button.enabled off", "set betone.picture betone_dim", "set betone.enabled off",
                           "set play4_button.picture play4_dim", "set play4_button.enabled off",
                           "set bottom_display.picture ", "repaint spots_marked", "set top_display.picture ",
                           "set d1.picture ", "set d2.picture "}));
    // The leftover tile d40 is cleared before the first wait of the reveal begins.
    EXPECT_LT(at("set d40.picture "), at("pointer hourglass"));
    // There is one hourglass for each of the 20 numbers revealed.
    EXPECT_EQ(count("pointer hourglass"), 20);
}

// A click during the reveal changes the ticket that the rest of the deal
// and the lookup use.
TEST_F(DealTest, ASpotUnmarkedDuringTheRevealIsShownAsDrawnAndLowersTheLookup) {
    loadTicket({1, 2, 3}, 50);
    scriptDraw(drawAvoiding({}, {3, 50, 1, 60, 2}));
    fake.pump.actions.push_back([&] { board().click("c2"); });  // in the wait after 3
    betAndStart(1);
    // The unmarked spot 2, once drawn, shows its drawn tile with the spot's picture and no hit
    // tile. Only 3 and 1 count as hits.
    EXPECT_EQ(picture("d2"), "c2");
    EXPECT_EQ(picture("h2"), "");
    EXPECT_TRUE(ctl("c2").visible());
    EXPECT_EQ(g.spotsmarked, 2);
    EXPECT_EQ(g.hits, 2);
    // 2 spots with 2 hits pay 12; 3 spots with 2 hits would have paid 2.
    EXPECT_EQ(g.credits, 49 + paytableEntry(1, 1));
}

// Spot 50 is already drawn when it is marked. Marking it clears its drawn tile and shows a check
// mark. The mark raises spotsmarked to 3 but does not add a hit.
TEST_F(DealTest, AnUnmarkedSpotAlreadyDrawnAndThenMarkedIsNoHit) {
    loadTicket({1, 2}, 50);
    scriptDraw(drawAvoiding({1, 2}, {50}));
    fake.pump.actions.push_back([&] { board().click("c50"); });  // in the wait after 50
    betAndStart(1);
    EXPECT_EQ(picture("d50"), "");
    EXPECT_EQ(picture("c50"), "check_mark");
    EXPECT_EQ(g.checks[50], checkon);
    EXPECT_EQ(g.spotsmarked, 3);
    EXPECT_EQ(g.hits, 0);
}

// Only a restored ticket holds more than 10 marks. The paytable has no row
// for it: its hits pay nothing, whatever their number, and the deal ends as
// any other.
TEST_F(DealTest, HitsOnATicketOfMoreThanTenMarksPayNothing) {
    loadTicket({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 48);
    ASSERT_EQ(g.spotsmarked, 12);
    g.coinsin = 2;
    g.totalbet = 0;
    g.totaldeals = 0;
    // Five of the twelve marks are drawn, giving 5 hits.
    scriptDraw(drawAvoiding({6, 7, 8, 9, 10, 11, 12}, {1, 2, 3, 4, 5}));
    EXPECT_NO_THROW(board().go());
    EXPECT_EQ(g.coinsin, 0);
    EXPECT_EQ(g.totalbet, 2);
    EXPECT_EQ(g.totaldeals, 1);
    EXPECT_EQ(g.drawcount, 20);
    EXPECT_EQ(g.hits, 5);
    EXPECT_EQ(caption("hits_label"), "5");
    // The balance stays at 48: the two coins had been put in before go(), and the hits pay
    // nothing.
    EXPECT_EQ(g.credits, 48);
    EXPECT_EQ(g.coinsout, 0);
    EXPECT_EQ(picture("top_display"), "");
    EXPECT_EQ(picture("bottom_display"), "insert_coins");
    EXPECT_EQ(board().pointer(), Pointer::Default);
    EXPECT_TRUE(ctl("change_button").enabled());
    EXPECT_TRUE(ctl("betone").enabled());
    EXPECT_EQ(count("sound money.wav"), 0);
}

// The same over-long ticket with no hit at all must also re-arm the board without throwing.
TEST_F(DealTest, ATicketOfMoreThanTenMarksWithNoHitEndsAsUsual) {
    loadTicket({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 48);
    g.coinsin = 2;
    scriptDraw(drawAvoiding({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_NO_THROW(board().go());
    EXPECT_EQ(g.coinsin, 0);
    EXPECT_TRUE(ctl("change_button").enabled());
}

// --- a window unloaded under a running deal -----------------------------------

struct UnloadCase {
    const char* name;
    std::vector<int> ticket;
    Double credits;
    Integer soundflag;
    Double hopper2;
    std::vector<int> draw;
    // The number of empty pump waits that pass before the unload runs. A value of -1 means no wait
    // triggers it.
    int atWait;               // the wait that unloads the window, or -1
    // Prefix of the message text whose display triggers the unload. nullptr means no message
    // triggers it.
    const char* atMessage;    // or the message, by its first words
};

void PrintTo(const UnloadCase& c, std::ostream* os) { *os << c.name; }

// shared() captures the globals a deal writes. Comparing them at the unload and after the deal
// proves that the finished deal wrote nothing more.
class DealUnloaded : public DealTest, public ::testing::WithParamInterface<UnloadCase> {
protected:
    using Shared = std::tuple<Double, Integer, Integer, Integer, Double, Double, Double, Double, Integer>;
    Shared shared() const {
        return {g.credits, g.coinsin, g.hits, g.drawcount, g.totalbet, g.totaldeals, g.hopper2, g.coinsout,
                g.spotsmarked};
    }
    // What the deal's end could change of the settings window.
    std::string settingsWindow() {
        Options& o = options();
        std::string s = o.visible() ? "shown" : "hidden";
        s += " focus " + o.focus();
        for (const char* name : {"moremoney", "bet_total", "credits_won", "deals_label", "payrate"})
            s += std::string(" ") + name + "=" + o.control(name).caption() + (o.control(name).visible() ? "" : "(hidden)");
        return s;
    }
};

// New Game chosen in the settings window during the deal: the window goes
// and a new one is loaded. The old deal must end without touching anything.
TEST_P(DealUnloaded, EndsTheDealWithoutTouchingAnythingMore) {
    const UnloadCase& c = GetParam();
    g.soundflag = c.soundflag;
    g.hopper2 = c.hopper2;
    for (int n : c.ticket) g.checks[static_cast<std::size_t>(n)] = checkon;
    load(gameresumed, c.credits);
    scriptDraw(drawAvoiding(c.ticket, c.draw));

    // Raw pointer to the first board, held so the lambda can unload it even after the registry
    // replaces it.
    Board* first = &board();
    Board* second = nullptr;
    std::optional<Shared> atUnload;
    std::optional<Snapshot> secondAtLoad;
    std::string settingsAtUnload;
    std::size_t pendingDuringDeal = 0;
    // Mimics New Game: it unloads the running board, loads a second one through the registry, and
    // records the shared state and the second board's look at that moment.
    const auto newGame = [&] {
        first->unload();
        g.gametype = gamenew;
        g.coinsin = 0;
        second = &w.registry.get<Board>();
        // Should read 1 here: the first board is still kept alive by its running deal. It should
        // read 0 once the deal returns.
        pendingDuringDeal = w.registry.pendingDestruction();
        atUnload = shared();
        secondAtLoad = snapshot();
        settingsAtUnload = settingsWindow();
    };
    // Each empty action uses up one pump wait, so newGame runs at wait number atWait, counted from
    // zero.
    for (int i = 0; i < c.atWait; ++i) fake.pump.actions.push_back([] {});
    if (c.atWait >= 0) fake.pump.actions.push_back(newGame);
    if (c.atMessage)
        fake.dialogs.onMessage = [&](const MessageSpec& m) {
            // The !atUnload guard makes only the first matching message trigger the unload. Later
            // messages from the dead deal must not trigger it again.
            if (!atUnload && m.text.rfind(c.atMessage, 0) == 0) newGame();
        };

    first->click("betone");
    first->click("start_button");

    ASSERT_TRUE(atUnload.has_value());
    EXPECT_EQ(pendingDuringDeal, 1u);
    EXPECT_EQ(w.registry.pendingDestruction(), 0u);
    // The registry now holds the second board, and the first is destroyed.
    EXPECT_EQ(w.registry.find("board"), second);
    EXPECT_EQ(shared(), *atUnload);
    EXPECT_EQ(snapshot(), *secondAtLoad);
    EXPECT_EQ(settingsWindow(), settingsAtUnload);
    EXPECT_EQ(g.totalbet, 1);  // the bet stays booked
}

// The autoplay window calls the deal from a handler of its own, so only the
// deal's own hold on its window keeps the object alive.
TEST_F(DealTest, ADealCalledFromOutsideOutlivesItsWindowsUnloading) {
    loadTicket({1, 2}, 50);
    g.coinsin = 1;
    Board* deal = &board();
    fake.pump.actions.push_back([] {});
    // The second wait unloads the board. The deal stops after revealing two numbers, as drawcount
    // shows.
    fake.pump.actions.push_back([&] { deal->unload(); });
    deal->go();
    // Once go() returns, nothing is left pending destruction and no board is registered.
    EXPECT_EQ(w.registry.pendingDestruction(), 0u);
    EXPECT_EQ(w.registry.find("board"), nullptr);
    EXPECT_EQ(g.drawcount, 2);
    EXPECT_EQ(g.coinsin, 0) << "the bet was booked and spent: the next coin starts a new one";
}

// Each case unloads at a different stage. The wait-driven cases use -1 for atMessage; the
// message-driven cases use -1 for atWait and soundplay, so only their message triggers the unload.
INSTANTIATE_TEST_SUITE_P(
    During, DealUnloaded,
    ::testing::Values(
        UnloadCase{"the reveal", {1, 2}, 50, soundsilent, 0, {}, 4, nullptr},
        UnloadCase{"the count", {1, 2}, 50, soundsilent, 0, {1, 2}, 20 + 3, nullptr},
        UnloadCase{"the hand pay", {1, 2, 3, 4, 5, 6, 7, 8}, 50, soundplay, 0, {1, 2, 3, 4, 5, 6, 7, 8}, -1,
                   "Your remaining"},
        UnloadCase{"the empty hopper", {1, 2}, 50, soundplay, 9999, {1, 2}, -1, "You Emptied"},
        UnloadCase{"the refill", {1, 2}, 50, soundplay, 9999, {1, 2}, -1, "Please Wait"},
        UnloadCase{"the refill's coins", {1, 2}, 50, soundsilent, 9999, {1, 2}, 20 + 12 + 100, nullptr},
        UnloadCase{"the last credit's message", {1, 2}, 1, soundplay, 0, {}, -1, "No More Credits"}));

}  // namespace
}  // namespace keno::testing
