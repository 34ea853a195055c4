// The preferences that act at once: the full-screen mode and the display
// switch it shares with the splash, the speed bar and its captions, and the
// sound.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "options_fixture.h"
#include "shell/display_mode.h"

namespace keno {
namespace {

using testing::OptionsTest;
using Sizes = std::vector<std::pair<int, int>>;

// --- the display switch

TEST(ChangeRes, AsksForTheRoundedSize) {
    fake::World w;
    // ChangeRes takes float sizes and returns whether the platform accepted the change.
    EXPECT_TRUE(ChangeRes(w.fake.platform, 640, 480));
    // Halves go to the even neighbour.
    EXPECT_TRUE(ChangeRes(w.fake.platform, 1023.5f, 767.5f));
    // Values that are not halves round to the nearest: 1280.4 gives 1280 and 1024.6 gives 1025.
    EXPECT_TRUE(ChangeRes(w.fake.platform, 1280.4f, 1024.6f));
    EXPECT_EQ(w.fake.display.changes, (Sizes{{640, 480}, {1024, 768}, {1280, 1025}}));
}

TEST(ChangeRes, ReportsARefusal) {
    fake::World w;
    w.fake.display.ok = false;
    EXPECT_FALSE(ChangeRes(w.fake.platform, 640, 480));
    // The request is still made and recorded; only the platform's answer is passed back as false.
    EXPECT_EQ(w.fake.display.changes.size(), 1u);
}

TEST(ChangeRes, NeverAsksForASizeThatIsNoSize) {
    fake::World w;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Zero, negative, NaN and infinite sizes, a size that rounds to 0 (0.4), and one too big for
    // an int (3e10) are each refused before the platform is asked.
    for (auto [width, height] : std::vector<std::pair<float, float>>{
             {0, 0}, {0, 480}, {640, -1}, {nan, 480}, {640, inf}, {0.4f, 480}, {3e10f, 480}}) {
        EXPECT_FALSE(ChangeRes(w.fake.platform, width, height)) << width << " x " << height;
    }
    EXPECT_TRUE(w.fake.display.changes.empty());
}

// --- Full Screen Mode

class FullScreenTest : public OptionsTest {
protected:
    // The start-up size that switching full screen off goes back to.
    void SetUp() override {
        g.screenwidth = 1024;
        g.screenheight = 768;
    }
};

TEST_F(FullScreenTest, OnThenOffReturnsToTheStartUpSize) {
    Board& b = playing();
    Options& o = options();
    o.show();
    Control& entry = o.control("fullscreenmode");
    ASSERT_TRUE(entry.enabled());

    o.click("fullscreenmode");
    EXPECT_EQ(g.fullmode, 1);
    EXPECT_TRUE(entry.checked());
    EXPECT_TRUE(o.control("cmdOK").enabled());
    EXPECT_TRUE(o.visible());
    EXPECT_EQ(fake.display.changes, (Sizes{{640, 480}}));

    // Turning the mode off still asks for the stored 1024 x 768, not the desktop's current 800 x
    // 600.
    fake.screen.w = 800;  // the desktop changed by other means
    fake.screen.h = 600;
    o.click("fullscreenmode");
    EXPECT_EQ(g.fullmode, 0);
    EXPECT_FALSE(entry.checked());
    EXPECT_EQ(fake.display.changes, (Sizes{{640, 480}, {1024, 768}}));
    EXPECT_TRUE(b.visible());
    EXPECT_TRUE(o.visible());
}

TEST_F(FullScreenTest, SwitchingOnLeavesTheGameWindowAloneAndOffRedrawsIt) {
    playing();
    Options& o = options();
    o.show();
    // Cleared so that only the board lines written by the two switches are compared.
    fake.clearTimeline();
    o.click("fullscreenmode");
    EXPECT_TRUE(fake.linesStartingWith("board ").empty());
    o.click("fullscreenmode");
    // Switching off hides and then shows the game window again; switching on writes no board line.
    EXPECT_EQ(fake.linesStartingWith("board "), (std::vector<std::string>{"board hidden", "board shown"}));
}

TEST_F(FullScreenTest, SwitchingOffWithTheGameWindowHiddenLeavesItHidden) {
    Options& o = options();
    // Sets up the state the splash leaves behind: the entry enabled and checked, the mode on, and
    // no game shown.
    o.control("fullscreenmode").setEnabled(true);  // as the splash leaves it
    o.control("fullscreenmode").setChecked(true);
    g.fullmode = 1;
    o.show();
    o.click("fullscreenmode");
    EXPECT_FALSE(board().visible());
    EXPECT_EQ(g.fullmode, 0);
    EXPECT_EQ(fake.display.changes, (Sizes{{1024, 768}}));
    // The window's activation ran again: with the mode off and no game shown
    // the entry goes off.
    EXPECT_FALSE(o.control("fullscreenmode").enabled());
}

// With 10 credits the automenu entry starts disabled; after credits rise to 30, the activation
// that reruns on the switch enables it, and the settings window stays the active one.
TEST_F(FullScreenTest, TheActivationRunsAgainAndSetsTheEntries) {
    playing(10);
    Options& o = options();
    o.show();
    ASSERT_FALSE(o.control("automenu").enabled());
    g.credits = 30;  // won in a deal run beside the window
    o.click("fullscreenmode");
    EXPECT_TRUE(o.control("automenu").enabled());
    EXPECT_EQ(w.registry.active(), &o);
}

// The display refuses every change, yet the preference and check mark still follow the click, and
// no message is shown.
TEST_F(FullScreenTest, ARefusedModeStillChangesThePreference) {
    playing();
    fake.display.ok = false;
    Options& o = options();
    o.show();
    o.click("fullscreenmode");
    EXPECT_EQ(g.fullmode, 1);
    EXPECT_TRUE(o.control("fullscreenmode").checked());
    EXPECT_TRUE(fake.dialogs.messages.empty());
    // Going back: the start size is asked for, and when even that is refused
    // the port goes back to what it measured at start.
    o.click("fullscreenmode");
    EXPECT_EQ(fake.display.changes, (Sizes{{640, 480}, {1024, 768}}));
    // When the start size is also refused, the port falls back to a restore of what it measured at
    // start, counted once.
    EXPECT_EQ(fake.display.restores, 1);
}

// --- the speed bar

struct SpeedCase {
    // The bar position, which is also the delay the test expects in g.drawdelay.
    int value;
    // The expected captions of Label1 and Label3.
    std::string above, below;
};

class SpeedBar : public OptionsTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedBar, NamesTheSpeedAndSetsTheDelayAtOnce) {
    Options& o = options();
    // The new value must differ from the bar's current one, or no change would run and the test
    // would prove nothing.
    ASSERT_NE(o.control("HScroll1").value(), GetParam().value);
    fake.clearTimeline();
    o.control("HScroll1").setValue(GetParam().value);
    EXPECT_EQ(o.control("Label1").caption(), GetParam().above);
    EXPECT_EQ(o.control("Label3").caption(), GetParam().below);
    EXPECT_EQ(g.drawdelay, GetParam().value);
    EXPECT_TRUE(o.control("cmdOK").enabled());
    // Label1 is repainted exactly once per change.
    EXPECT_EQ(count("repaint Label1"), 1);
}

const std::string kTurtle = "I'm waiting for a drink speed!";
const std::string kDrink = "Feeling pretty good just had a drink Speed!";
const std::string kNickels = "I Just got a free roll of nickels speed!";
const std::string kHit = "I Just hit for 600 credits. Bring it on!";
const std::string kFlight = "Hurry UP!,  We're late for our flight!";

// Each pair tests both ends of a band: 90 and 89, 65 and 64, 30 and 29, 10 and 9 sit on either
// side of a caption change.
INSTANTIATE_TEST_SUITE_P(Options, SpeedBar,
                         ::testing::Values(SpeedCase{500, kTurtle, "Super Turtle Slow"},
                                           SpeedCase{90, kTurtle, "Super Turtle Slow"},
                                           SpeedCase{89, kDrink, "Slow-Medium"}, SpeedCase{65, kDrink, "Slow-Medium"},
                                           SpeedCase{64, kNickels, "Medium"}, SpeedCase{30, kNickels, "Medium"},
                                           SpeedCase{29, kHit, "Medium-Fast"}, SpeedCase{10, kHit, "Medium-Fast"},
                                           SpeedCase{9, kFlight, "I think the above says it all!"},
                                           SpeedCase{1, kFlight, "I think the above says it all!"}));

TEST_F(OptionsTest, SettingTheBarToItsOwnValueRunsNothing) {
    Options& o = options();
    const int value = o.control("HScroll1").value();
    // 333 is set by hand; it survives only if setting the bar to its own value runs no handler.
    g.drawdelay = 333;
    o.control("HScroll1").setValue(value);
    EXPECT_EQ(g.drawdelay, 333);
    EXPECT_FALSE(o.control("cmdOK").enabled());
}

// The delay changes during a deal's wait reach the next wait of that deal.
TEST_F(OptionsTest, ADealInProgressTakesTheNewSpeedForItsNextWait) {
    // The bar moves from a pump action during the deal's first wait, so only the waits after it
    // can use the new delay.
    Board& b = playing();
    Options& o = options();
    o.show();
    g.drawdelay = 400;
    b.click("betone");  // the first coin unlocks the spots
    for (int n = 1; n <= 5; ++n) b.click("c" + std::to_string(n));
    ASSERT_EQ(g.spotsmarked, 5);
    fake.sound.played.clear();
    fake.pump.actions.push_back([&] { o.control("HScroll1").setValue(7); });
    const std::int64_t start = fake.clock.now;
    b.click("start_button");
    EXPECT_EQ(g.drawdelay, 7);
    // The first wait took 400 ms, the 19 after it 7 ms each, besides sounds.
    const std::int64_t sounds = static_cast<std::int64_t>(fake.sound.played.size()) * fake.sound.lengthMs;
    // Sound time is taken out of the clock: 400 + 19 × 7 = 533 ms for the 20 waits.
    EXPECT_EQ(fake.clock.now - start - sounds, 400 + 19 * 7);
}

// --- sound

TEST_F(OptionsTest, SoundOffAndOnSetTheFlagAndTheMarks) {
    Options& o = options();
    o.click("soundoff");
    EXPECT_EQ(g.soundflag, soundsilent);
    EXPECT_TRUE(o.control("soundoff").checked());
    EXPECT_FALSE(o.control("soundon").checked());
    EXPECT_TRUE(o.control("cmdOK").enabled());
    // OK is disabled again so the next click must enable it anew.
    o.control("cmdOK").setEnabled(false);
    o.click("soundon");
    EXPECT_EQ(g.soundflag, soundplay);
    EXPECT_TRUE(o.control("soundon").checked());
    EXPECT_FALSE(o.control("soundoff").checked());
    EXPECT_TRUE(o.control("cmdOK").enabled());
}

// Only sound off resets the key sum; sound on leaves it, and sound off while already off still
// resets it and enables OK.
TEST_F(OptionsTest, OnlySoundOffResetsTheKeySum) {
    Options& o = shown();
    o.keyDown('A');
    o.keyDown('B');
    ASSERT_EQ(o.keypressed(), 'A' + 'B');
    o.click("soundon");
    EXPECT_EQ(o.keypressed(), 'A' + 'B');
    o.click("soundoff");
    EXPECT_EQ(o.keypressed(), 0);
    o.keyDown('C');
    o.control("cmdOK").setEnabled(false);
    o.click("soundoff");  // already off
    EXPECT_EQ(o.keypressed(), 0);
    EXPECT_TRUE(o.control("cmdOK").enabled());
}

TEST_F(OptionsTest, TheSoundSettingReachesTheNextSound) {
    Board& b = playing();
    Options& o = options();
    o.show();
    b.click("c1");
    // Before a coin is bet, a click on a spot plays nothing, so the counts below start from the
    // first sound that was played.
    EXPECT_EQ(fake.sound.played.size(), 0u) << "spots are locked until a coin is bet";
    b.click("betone");
    b.click("c1");
    const auto playedOn = fake.sound.played.size();
    EXPECT_GT(playedOn, 0u);
    o.click("soundoff");
    b.click("c2");
    // With sound off, marking a spot adds no sound; after sound on, the next mark adds exactly
    // one.
    EXPECT_EQ(fake.sound.played.size(), playedOn);
    o.click("soundon");
    b.click("c3");
    EXPECT_EQ(fake.sound.played.size(), playedOn + 1);
}

}  // namespace
}  // namespace keno
