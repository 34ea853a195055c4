// The lookup of a win and its count into the credit meter, with the jackpot
// hand pay and the hopper refill.

#include "board_fixture.h"
#include "machine/paytable.h"

namespace keno::testing {
namespace {

// The number of money sounds a hopper refill plays after its open sound. Each refill row expects
// these on top of its counted credits, and the refill test expects exactly this many once the
// hopper opens.
constexpr int kRefillSounds = 300;

// One win and everything it leaves behind. The fields are filled by position in the instantiation
// below, so their order must match the initialisers there.
struct PayCase {
    const char* name;
    Integer spots, hits, coins;
    Double credits;
    // Nonzero means autoplay. In the rows, autoplay counts a jackpot whole with no hand pay and
    // never refills the hopper.
    Integer autoplaying;
    // The hopper count before the win. In the rows a refill follows a counted win outside autoplay
    // that takes the count above 10000: 9992 + 8 stays at 10000, while 9993 + 8 empties it to 0.
    Double hopper2;
    // what the win leaves
    Double creditsAfter;
    int counted;            // credits counted on the meter, one money sound each
    const char* handPay;    // the rest announced as paid by hand, or nullptr
    // A refill replaces any hand pay message with the two hopper messages and adds kRefillSounds
    // money sounds.
    bool refill;
    // The hopper count after the win; 0 after a refill, otherwise the starting count plus the win.
    Double hopper2After;
    // The paid caption is empty when nothing was counted.
    const char* paidLabel;
    const char* creditsLabel;
    const char* bottomDisplay;
};

// Makes gtest print the case's name in failures instead of the struct's bytes.
void PrintTo(const PayCase& c, std::ostream* os) { *os << c.name; }

class PayoutCases : public BoardTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(PayoutCases, PaysTheWinAsTheMachineDoes) {
    const PayCase& c = GetParam();
    // With sound on, each counted credit plays one money sound, which the check on sounds counts.
    g.soundflag = soundplay;
    load(gameresumed, c.credits);
    g.coinsin = c.coins;
    g.autoplaying = c.autoplaying;
    g.hopper2 = c.hopper2;
    // A nonzero start shows that the win is added to coinsout rather than assigned to it.
    g.coinsout = 100;
    // The whole win, including any hand pay. For eight of eight at one coin, 8020 - 20 = 8000
    // reaches coinsout although only 600 credits are counted.
    const Double win = c.creditsAfter - c.credits;
    // Clears the events from loading, so the counts below see only those of findwin.
    fake.clearTimeline();

    // Takes hits first, then spots.
    board().findwin(c.hits, c.spots);

    EXPECT_EQ(g.credits, c.creditsAfter);
    EXPECT_EQ(g.coinsout, 100 + win);
    EXPECT_EQ(g.hopper2, c.hopper2After);
    // For example, the refill row with an 8 credit win expects 8 + 300 = 308 money sounds.
    EXPECT_EQ(count("sound money.wav"), c.counted + (c.refill ? kRefillSounds : 0));
    // The first counted credit sets the paid caption to 1, once, so this shows whether any
    // counting happened.
    EXPECT_EQ(count("set paid_label.caption 1"), c.counted > 0 ? 1 : 0);
    EXPECT_EQ(count("sound open.wav"), c.refill ? 1 : 0);
    std::vector<std::string> messages;
    for (const auto& m : fake.dialogs.messages) messages.push_back(m.text);
    std::vector<std::string> expected;
    if (c.handPay) expected.push_back(std::string("Your remaining ") + c.handPay + " credits will be paid by hand");
    // No row sets both a hand pay and a refill, so this assignment replaces the list rather than
    // discarding a hand pay message.
    if (c.refill) expected = {"You Emptied The Hopper", "Please Wait While The Hopper is Refilled"};
    EXPECT_EQ(messages, expected);
    // Only a positive win shows the winner picture; no win leaves it empty.
    EXPECT_EQ(picture("top_display"), win > 0 ? "winner_paid" : "");
    EXPECT_EQ(caption("paid_label"), c.paidLabel);
    EXPECT_EQ(caption("credits_label"), c.creditsLabel);
    EXPECT_EQ(picture("bottom_display"), c.bottomDisplay);
}

// The jackpot rows split one way: 8 of 8 at one coin pays 8000, of which 600 is counted and 7400
// is paid by hand. At 7 spots with 6 hits and two coins, 698 splits into 600 counted and 98 by
// hand, and 3 + 698 gives the meter 701. The row where 9995 + 12 passes the limit shows the hopper
// reset to 0, not 7 kept over.
INSTANTIATE_TEST_SUITE_P(
    Wins, PayoutCases,
    ::testing::Values(
        PayCase{"two spots one hit pays nothing", 2, 1, 1, 20, 0, 0, 20, 0, nullptr, false, 0, "", "20",
                "insert_coins"},
        PayCase{"three spots two hits at four coins", 3, 2, 4, 20, 0, 0, 28, 8, nullptr, false, 8, "8", "28",
                "insert_coins"},
        PayCase{"eight of eight is a jackpot paid partly by hand", 8, 8, 1, 20, 0, 5000, 8020, 600, "7400", false,
                13000, "8000", "8020", "handpay"},
        PayCase{"the same jackpot in autoplay is counted whole", 8, 8, 1, 20, 1, 5000, 8020, 8000, nullptr, false,
                13000, "8000", "8020", "insert_coins"},
        PayCase{"largest win counted whole", 10, 7, 4, 0, 0, 0, 560, 560, nullptr, false, 560, "560", "560",
                "insert_coins"},
        PayCase{"smallest jackpot", 7, 6, 2, 3, 0, 0, 701, 600, "98", false, 698, "698", "701", "handpay"},
        PayCase{"hopper at exactly its limit is not refilled", 3, 2, 4, 20, 0, 9992, 28, 8, nullptr, false, 10000,
                "8", "28", "insert_coins"},
        PayCase{"hopper one above its limit is refilled", 3, 2, 4, 20, 0, 9993, 28, 8, nullptr, true, 0, "8", "28",
                "hopperempty"},
        PayCase{"the win that empties the hopper is not carried over", 2, 2, 1, 20, 0, 9995, 32, 12, nullptr, true,
                0, "12", "32", "hopperempty"},
        PayCase{"no refill in autoplay however full", 3, 2, 4, 20, 1, 20000, 28, 8, nullptr, false, 20008, "8",
                "28", "insert_coins"},
        PayCase{"no coin pays nothing", 2, 2, 0, 20, 0, 0, 20, 0, nullptr, false, 0, "", "20", "insert_coins"},
        PayCase{"a negative bet pays nothing", 2, 2, -1, 20, 0, 0, 20, 0, nullptr, false, 0, "", "20",
                "insert_coins"}));

// Every test starts resumed with 20 credits and sound on, and sees only the events that come after
// setup.
class PayoutTest : public BoardTest {
protected:
    void SetUp() override {
        g.soundflag = soundplay;
        load(gameresumed, 20);
        fake.clearTimeline();
    }
};

// The meter shows every credit as it is counted, although the deal holds
// the thread: both labels are repainted before each money sound.
TEST_F(PayoutTest, EveryCountedCreditIsShownBeforeItsSound) {
    g.coinsin = 1;
    board().findwin(2, 3);  // 3 spots, 2 hits: 2 credits
    // Each credit sets and repaints both labels before its sound. With 2 credits the meter reads
    // 21, then 22.
    const std::vector<std::string> expected = {
        "set top_display.picture winner_paid",
        "set paid_label.caption 1", "repaint paid_label", "set credits_label.caption 21", "repaint credits_label",
        "sound money.wav",
        "set paid_label.caption 2", "repaint paid_label", "set credits_label.caption 22", "repaint credits_label",
        "sound money.wav"};
    // Comparing the whole timeline pins both the order of the steps and that no other event
    // occurs.
    EXPECT_EQ(fake.timeline, expected);
}

TEST_F(PayoutTest, AJackpotCountsSixHundredThenAnnouncesTheRestAndAddsItAtOnce) {
    g.coinsin = 1;
    std::string paidDuringMessage, meterDuringMessage, displayDuringMessage;
    Double creditsDuringMessage = -1;
    // Runs while the hand pay message is shown, capturing the screen and balance at that moment.
    fake.dialogs.onMessage = [&](const MessageSpec& m) {
        EXPECT_EQ(m.title, "Corvana Video Keno");
        EXPECT_EQ(m.buttons, MsgButtons::Ok);
        EXPECT_FALSE(m.systemModal);
        paidDuringMessage = caption("paid_label");
        meterDuringMessage = caption("credits_label");
        displayDuringMessage = picture("bottom_display");
        creditsDuringMessage = g.credits;
    };
    board().findwin(8, 8);
    // At the message, 600 has been counted and the meter shows 20 + 600 = 620. The balance is
    // still 20 and becomes 8020 only afterwards.
    EXPECT_EQ(paidDuringMessage, "600");
    EXPECT_EQ(meterDuringMessage, "620");
    EXPECT_EQ(displayDuringMessage, "handpay");
    EXPECT_EQ(creditsDuringMessage, 20);  // the meter counts; the balance waits
    // The jackpot picture is set before the first credit is counted.
    EXPECT_LT(at("set bottom_display.picture jackpot"), at("set paid_label.caption 1"));
    // The full 8000 and 8020 captions are repainted after they are set, so the jump to the whole
    // win is painted.
    EXPECT_LT(at("set paid_label.caption 8000"), lastAt("repaint paid_label"));
    EXPECT_LT(at("set credits_label.caption 8020"), lastAt("repaint credits_label"));
    EXPECT_EQ(g.credits, 8020);
}

TEST_F(PayoutTest, TheHopperIsRefilledAfterTheCountWithTheScreenStill) {
    g.coinsin = 1;
    // 9999 + 12 goes past the hopper limit, so this win empties the hopper.
    g.hopper2 = 9999;
    std::vector<Double> creditsAtMessages;
    fake.dialogs.onMessage = [&](const MessageSpec&) { creditsAtMessages.push_back(g.credits); };
    board().findwin(2, 2);
    ASSERT_EQ(fake.dialogs.messages.size(), 2u);
    const MessageSpec& empty = fake.dialogs.messages[0];
    const MessageSpec& refill = fake.dialogs.messages[1];
    EXPECT_EQ(empty.title, "Corvana Video Keno");
    EXPECT_FALSE(empty.systemModal);
    EXPECT_EQ(refill.title, "The Attendant Has Been Called");
    EXPECT_TRUE(refill.systemModal);
    EXPECT_EQ(refill.buttons, MsgButtons::Ok);
    EXPECT_EQ(refill.icon, MsgIcon::None);
    // Both messages already see 20 + 12 = 32 credits, so the win is in the balance before the
    // hopper is dealt with.
    EXPECT_EQ(creditsAtMessages, (std::vector<Double>{32, 32}));
    // The count ends before the hopper picture, and the picture is shown before the first message.
    EXPECT_LT(lastAt("repaint credits_label"), at("set bottom_display.picture hopperempty"));
    EXPECT_LT(at("set bottom_display.picture hopperempty"), at("message You Emptied The Hopper"));
    const long open = at("sound open.wav");
    EXPECT_LT(at("message Please Wait While The Hopper is Refilled"), open);
    // After the hopper opens only the coins are heard.
    const std::vector<std::string> tail(fake.timeline.begin() + open + 1, fake.timeline.end());
    EXPECT_EQ(tail, std::vector<std::string>(kRefillSounds, "sound money.wav"));
    EXPECT_EQ(g.hopper2, 0);
}

TEST_F(PayoutTest, WithTheSoundOffEachCreditTakesFiftyMillisecondsAndEventsAreHandled) {
    // With sound off, a timed wait that pumps events takes the place of each money sound.
    g.soundflag = soundsilent;
    g.coinsin = 4;
    std::vector<std::string> paidSeenByEvents;
    // One action for each pump call; each records the paid caption, showing that it was updated
    // before events ran.
    for (int i = 0; i < 8; ++i) fake.pump.actions.push_back([&] { paidSeenByEvents.push_back(caption("paid_label")); });
    const std::int64_t start = fake.clock.now;
    board().findwin(2, 3);
    // 4 coins on an entry paying 2 is 8 credits, and 8 × 50 ms gives 400 ms on the fake clock.
    EXPECT_EQ(fake.clock.now - start, 8 * 50);
    EXPECT_EQ(fake.pump.calls, 8);
    EXPECT_EQ(paidSeenByEvents, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(g.credits, 28);
}

TEST_F(PayoutTest, WithTheSoundOnNoEventIsHandledDuringTheCount) {
    g.coinsin = 4;
    const std::int64_t start = fake.clock.now;
    board().findwin(2, 3);
    EXPECT_EQ(fake.pump.calls, 0);
    // The sounds alone take the time: 8 credits times the fake sound's length, with no pumping.
    EXPECT_EQ(fake.clock.now - start, 8 * fake.sound.lengthMs);
}

// Only a restored ticket can bring spots outside 1 to 10 to the lookup.
TEST_F(PayoutTest, ALookupOutsideTheTableRaisesAndPaysNothing) {
    g.coinsin = 4;
    g.hopper2 = 50;
    g.coinsout = 70;
    const Snapshot before = snapshot();
    // Pairs of (hits, spots). Each one puts hits or spots outside 1 to 10, for example 11 hits of
    // 10 spots or 0 hits. Either of these makes a table index outside 0 to 9.
    const std::pair<Integer, Integer> outside[] = {{1, 11}, {11, 12}, {1, 0}, {2, -1}, {11, 10}, {0, 5}};
    for (auto [hits, spots] : outside) {
        EXPECT_THROW(board().findwin(hits, spots), PaytableIndexError) << hits << " hits, " << spots << " spots";
    }
    // The throw comes before any change: the balances, the hopper, coinsout and the timeline are
    // all untouched.
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(g.hopper2, 50);
    EXPECT_EQ(g.coinsout, 70);
    EXPECT_TRUE(fake.timeline.empty());
}

}  // namespace
}  // namespace keno::testing
