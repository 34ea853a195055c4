// The hidden bonus: the key that brings the sum of key codes typed in the
// settings window to exactly 781 pays 100000 credits and restarts the game.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "common/keys.h"
#include "common/numbers.h"
#include "options_fixture.h"

namespace keno {
namespace {

using testing::OptionsTest;

// The message text that found() counts.
constexpr const char* kFound = "You Found A Secret";

class BonusTest : public OptionsTest {
protected:
    // Key codes that add up to 781: "KENOKENOKENO" is 75+69+78+79 = 301 each
    // round, which leaves 179 = 90 + 89 ('Z' and 'Y').
    std::vector<int> secretKeys() {
        // The keys are built from letters, and their sum is checked against Options::kSecretSum,
        // so a change to the target fails here before any payout test.
        std::vector<int> keys;
        for (int i = 0; i < 2; ++i)
            for (char ch : std::string("KENO")) keys.push_back(ch);
        keys.push_back('Z');
        keys.push_back('Y');
        int sum = 0;
        for (int k : keys) sum += k;
        EXPECT_EQ(sum, Options::kSecretSum);
        return keys;
    }
    void type(Options& o, const std::vector<int>& keys) {
        for (int k : keys) o.keyDown(k);
    }
    // Counts every message with exactly this text, so a second payout shows up as 2, not as a
    // pass.
    long found() const {
        long n = 0;
        for (const auto& m : fake.dialogs.messages) n += m.text == kFound;
        return n;
    }
};

TEST_F(BonusTest, TheKeyThatMakes781PaysAndRestartsTheGame) {
    tag(playing(40));
    g.checks[9] = checkon;
    g.spotsmarked = 1;
    g.coinsin = 2;
    g.totalbet = 30;
    Options& o = options();
    o.show();
    // Disabled first so the check at the end shows that the payout enabled OK again.
    o.control("cmdOK").setEnabled(false);
    auto keys = secretKeys();
    // The last key is held back to show that nothing is paid until the key that brings the sum to
    // exactly 781.
    const int last = keys.back();
    keys.pop_back();
    type(o, keys);
    EXPECT_EQ(found(), 0);
    o.keyDown(last);

    ASSERT_EQ(found(), 1);
    const MessageSpec& m = fake.dialogs.messages.back();
    EXPECT_EQ(m.title, "DEZaze Secrets");
    EXPECT_EQ(m.buttons, MsgButtons::Ok);
    EXPECT_EQ(g.credits, 40 + 100000);
    EXPECT_EQ(g.gametype, gameresumed);
    // A new game window replaces the old one rather than the old one being updated.
    EXPECT_FALSE(sameBoard());
    Board& b = board();
    EXPECT_TRUE(b.visible());
    EXPECT_EQ(w.registry.active(), &b) << "the game window comes to the front";
    EXPECT_TRUE(o.visible());
    EXPECT_EQ(b.control("credits_label").caption(), plainText(40 + 100000));
    // The meter of the game window being replaced shows the bonus at once.
    const auto& t = fake.timeline;
    // The credit caption must be set and then repainted at once; no other timeline entry may come
    // between them.
    const auto shown = std::find(t.begin(), t.end(), "set credits_label.caption " + plainText(40 + 100000));
    ASSERT_NE(shown, t.end());
    ASSERT_NE(std::next(shown), t.end());
    EXPECT_EQ(*std::next(shown), "repaint credits_label");
    EXPECT_EQ(b.c(9).picture(), "check_mark");
    EXPECT_EQ(g.spotsmarked, 1);
    EXPECT_EQ(g.coinsin, 2) << "coins bet stay bet";
    EXPECT_EQ(g.totalbet, 30);
    EXPECT_TRUE(o.control("cmdOK").enabled());
    // The sum stays at 781, so typing the same keys again passes it (1562) instead of landing on
    // it; this is why the next test earns nothing the second time.
    EXPECT_EQ(o.keypressed(), Options::kSecretSum) << "the sum is not reset";
}

// Only the sum counts, not the order; show() does not reset the sum.
TEST_F(BonusTest, OrderDoesNotMatterButTheSameKeysAgainEarnNothing) {
    Options& o = shown();
    auto keys = secretKeys();
    std::reverse(keys.begin(), keys.end());
    type(o, keys);
    EXPECT_EQ(found(), 1);
    o.show();
    type(o, keys);
    EXPECT_EQ(found(), 1);
}

// Turning sound off resets the sum to zero, so a second 781 pays again: two payouts from the shown
// window's starting credits of zero.
TEST_F(BonusTest, SoundOffStartsTheSumAgain) {
    Options& o = shown();
    type(o, secretKeys());
    o.show();
    o.click("soundoff");
    type(o, secretKeys());
    EXPECT_EQ(found(), 2);
    EXPECT_EQ(g.credits, 2 * 100000);
}

// With no game on screen, the payout opens the game window and shows the new credits there.
TEST_F(BonusTest, WithNoGameTheBonusOpensOne) {
    g.credits = 7;
    Options& o = shown();
    ASSERT_FALSE(board().visible());
    type(o, secretKeys());
    EXPECT_TRUE(board().visible());
    EXPECT_EQ(g.credits, 7 + 100000);
    EXPECT_EQ(board().control("credits_label").caption(), plainText(7 + 100000));
}

// Tab, Return and Escape act on the window's buttons and add nothing, and keys typed while the
// window is hidden are not counted; Shift and Control are plain key codes and are added.
TEST_F(BonusTest, KeysTheWindowDoesNotSeeAreNotCounted) {
    playing();
    Options& o = options();
    o.show();
    o.keyDown(keys::Tab);  // moves the focus, to Cancel
    ASSERT_EQ(o.focus(), "cmdCancel");
    o.keyDown(keys::Return);  // presses it: with a game shown, the window hides
    EXPECT_FALSE(o.visible());
    EXPECT_EQ(o.keypressed(), 0);
    o.keyDown('A');  // while hidden
    EXPECT_EQ(o.keypressed(), 0);
    o.show();
    o.keyDown(keys::Escape);  // presses Cancel
    EXPECT_FALSE(o.visible());
    EXPECT_EQ(o.keypressed(), 0);
    o.show();
    o.keyDown(keys::Shift);
    o.keyDown(keys::Control);
    EXPECT_EQ(o.keypressed(), keys::Shift + keys::Control);
}

TEST_F(BonusTest, TheSumStopsAtItsLimitInsteadOfWrappingRound) {
    Options& o = shown();
    // 500 presses of 'Z' (90 each) would be 45000; the sum holds at 32767 and, being above 781,
    // can never pay until it is reset.
    for (int i = 0; i < 500; ++i) o.keyDown('Z');  // 45000: past 32767
    EXPECT_EQ(o.keypressed(), 32767);
    for (int i = 0; i < 2000; ++i) o.keyDown('Z');
    EXPECT_EQ(o.keypressed(), 32767);
    EXPECT_EQ(found(), 0);
    // Sound off resets even the capped sum, so the bonus can be earned afterwards.
    o.click("soundoff");
    type(o, secretKeys());
    EXPECT_EQ(found(), 1);
}

TEST_F(BonusTest, SecretsAddsTheCode) {
    Options& o = options();
    Integer code = 65;
    // secrets only adds the code it is given (65 + 65 = 130); the check against 781 and the payout
    // happen in the key handler.
    o.secrets(code);
    o.secrets(code);
    EXPECT_EQ(o.keypressed(), 130);
    EXPECT_TRUE(fake.dialogs.messages.empty()) << "only the key handler pays";
}

}  // namespace
}  // namespace keno
