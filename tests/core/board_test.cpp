// The game window's set-up for each game type, its two waits, its five
// sounds and its key handler.

#include <cstdint>
#include <limits>
#include <tuple>

#include "board_fixture.h"
#include "common/keys.h"

namespace keno::testing {
namespace {

// --- set-up -----------------------------------------------------------------

struct BetOneCase {
    // The game type, the credits it is loaded with, and whether Bet One should be enabled.
    Integer gametype;
    Double credits;
    bool enabled;
};

void PrintTo(const BetOneCase& c, std::ostream* os) { *os << "gametype " << c.gametype << ", credits " << c.credits; }

class BoardLoadBetOne : public BoardTest, public ::testing::WithParamInterface<BetOneCase> {};

// Bet One is disabled unless there is a credit to bet, for every game type.
TEST_P(BoardLoadBetOne, IsEnabledOnlyWithCreditsAboveZero) {
    const BetOneCase& c = GetParam();
    g.lastcredits = c.credits;  // Last Game takes its credits from here
    load(c.gametype, c.credits);
    EXPECT_EQ(ctl("betone").enabled(), c.enabled);
    EXPECT_EQ(g.credits, c.credits);
}

// Each game type is tried with zero, negative and positive credits, along with the unlisted type
// 9.
INSTANTIATE_TEST_SUITE_P(
    EveryGameType, BoardLoadBetOne,
    ::testing::Values(BetOneCase{gamenone, 0, false}, BetOneCase{gamenone, -1, false}, BetOneCase{gamenone, 1, true},
                      BetOneCase{gamenew, 0, false}, BetOneCase{gamenew, -3, false}, BetOneCase{gamenew, 50, true},
                      BetOneCase{gamelast, 0, false}, BetOneCase{gamelast, -1, false}, BetOneCase{gamelast, 7, true},
                      BetOneCase{gameresumed, 0, false}, BetOneCase{gameresumed, -1, false},
                      BetOneCase{gameresumed, 1, true}, BetOneCase{9, 0, false}, BetOneCase{9, 2, true}));

TEST_F(BoardTest, LastGameTakesTheLastCreditsAndShowsZeroAsZero) {
    // Zero last credits take the place of the 35 given to load.
    g.lastcredits = 0;
    load(gamelast, 35);
    EXPECT_EQ(g.credits, 0);
    EXPECT_EQ(caption("credits_label"), "0");
    EXPECT_FALSE(ctl("betone").enabled());
}

// A window created only to be asked whether it is visible stays bare.
TEST_F(BoardTest, NoGameRunsOnlyTheBetOneRule) {
    // With no game running, this mark is never drawn on c5.
    g.checks[5] = checkon;
    load(gamenone, 0);
    // Disabling Bet One is the only property set.
    EXPECT_EQ(fake.linesStartingWith("set "), std::vector<std::string>{"set betone.enabled off"});
    EXPECT_EQ(board().picture(), "");
    EXPECT_EQ(picture("c5"), "");
    EXPECT_TRUE(ctl("c5").enabled());
    EXPECT_EQ(caption("spots_marked"), "");
    EXPECT_EQ(picture("bottom_display"), "");
}

TEST_F(BoardTest, NoGameWithCreditsChangesNothing) {
    load(gamenone, 10);
    // With credits present, not even Bet One is touched.
    EXPECT_TRUE(fake.linesStartingWith("set ").empty());
}

TEST_F(BoardTest, NewGameLocksThenClearsTheDealThenClearsTheTicket) {
    g.checks[3] = checkon;
    // Both a stale mark and a stale count must be cleared.
    g.spotsmarked = 4;
    load(gamenew);
    // lastAt takes the final disabling of c80, so the order check still holds if the spots are
    // locked more than once.
    const long locked = lastAt("set c80.enabled off");
    // A trailing space means the picture is set to empty text.
    const long dealCleared = at("set top_display.picture ");
    const long ticketCleared = at("set h1.picture ");
    // Without this assertion, a -1 from a missing line would pass the less-than checks trivially.
    ASSERT_GE(locked, 0);
    EXPECT_LT(at("set c1.enabled off"), dealCleared);
    EXPECT_LT(locked, dealCleared);
    EXPECT_LT(dealCleared, ticketCleared);
    EXPECT_EQ(g.checks[3], checkoff);
    EXPECT_EQ(g.spotsmarked, 0);
    EXPECT_EQ(caption("spots_marked"), "0");
}

TEST_F(BoardTest, EveryGameSetsUpTheMetersDisplaysAndButtonFaces) {
    for (Integer type : {gamenew, gamelast, gameresumed}) {
        SCOPED_TRACE(type);
        // A fresh World for each type keeps one load's state out of the next.
        fake::World world;
        world.g.gametype = type;
        // Both values are set because Last Game takes its credits from the last credits.
        world.g.credits = world.g.lastcredits = 42;
        world.g.coinsin = 0;
        Board& b = world.registry.get<Board>();
        EXPECT_EQ(b.control("coinsin_label").caption(), "0");
        EXPECT_EQ(b.control("credits_label").caption(), "42");
        EXPECT_EQ(b.control("bottom_display").picture(), "insert_coins");
        EXPECT_EQ(b.picture(), "board2");
        const std::tuple<const char*, const char*, const char*, bool> faces[] = {
            {"start_button", "start_dim", "start_lit_down", false},
            {"erase_button", "erase_dim", "erase_lit_down", false},
            {"betone", "betone_lit", "betone_lit_down", true},
            {"play4_button", "play4_lit", "play4_lit_down", false},
            {"change_button", "change_button_up", "change_button_down", true},
        };
        for (const auto& [name, face, pressed, enabled] : faces) {
            EXPECT_EQ(b.control(name).picture(), face) << name;
            EXPECT_EQ(b.control(name).pressedPicture(), pressed) << name;
            EXPECT_EQ(b.control(name).enabled(), enabled) << name;
        }
        // Every spot is locked after set-up.
        for (int n = 1; n <= kSpots; ++n) ASSERT_FALSE(b.c(n).enabled()) << n;
        EXPECT_EQ(b.control("hits_label").caption(), "");
    }
}

// The restored marks are drawn and counted before the label is set, so the
// label shows their count; the last deal is cleared before the lock.
TEST_F(BoardTest, RestoredGamesDrawAndCountTheirMarksBeforeShowingTheCount) {
    for (Integer type : {gamelast, gameresumed}) {
        SCOPED_TRACE(type);
        fake::World world;
        world.g.gametype = type;
        world.g.credits = world.g.lastcredits = 20;
        for (int n : {4, 40, 77}) world.g.checks[static_cast<std::size_t>(n)] = checkon;
        Board& b = world.registry.get<Board>();
        EXPECT_EQ(b.control("spots_marked").caption(), "3");
        EXPECT_EQ(world.g.spotsmarked, 3);
        for (int n : {4, 40, 77}) EXPECT_EQ(b.c(n).picture(), "check_mark");
        const auto& t = world.fake.timeline;
        // A missing line gives the timeline's length, which sorts after every real line.
        const auto pos = [&](const std::string& line) { return std::find(t.begin(), t.end(), line) - t.begin(); };
        EXPECT_LT(pos("set top_display.picture "), pos("set c1.enabled off"));
        EXPECT_LT(pos("set c80.enabled off"), pos("set c4.picture check_mark"));
        EXPECT_LT(pos("set c77.picture check_mark"), pos("set spots_marked.caption 3"));
    }
}

// --- waits ------------------------------------------------------------------

class BoardWaits : public BoardTest {
protected:
    void SetUp() override {
        load(gamenew);
        fake.pump.jumpToDeadline = false;  // one tick per turn of the wait
        // The count is reset so the tests count only their own event processing, not that of the
        // load.
        fake.pump.calls = 0;
    }
};

TEST_F(BoardWaits, ZeroOrNegativeWaitsProcessEventsOnce) {
    // Down to the smallest Long, any wait of zero or less still processes events exactly once.
    for (Long z : {0, -1, -500, std::numeric_limits<Long>::min()}) {
        fake.pump.calls = 0;
        board().delay2(z);
        EXPECT_EQ(fake.pump.calls, 1) << z;
    }
}

TEST_F(BoardWaits, AWaitLastsItsTimeAndProcessesEventsOnEveryTurn) {
    const std::int64_t start = fake.clock.now;
    // Each turn of the wait advances the fake clock by 1 ms, so 500 ms takes 500 turns.
    board().delay2(500);
    EXPECT_EQ(fake.clock.now, start + 500);
    EXPECT_EQ(fake.pump.calls, 500);
}

TEST_F(BoardWaits, DelayWaitsTheDrawDelayTakenAtItsStart) {
    g.drawdelay = 500;
    fake.pump.actions.push_back([&] { g.drawdelay = 1; });  // the speed bar moved during the wait
    board().delay();
    // The first wait still ran 500 turns, because the delay was read once at its start; the change
    // applies only to the next wait.
    EXPECT_EQ(fake.pump.calls, 500);
    fake.pump.calls = 0;
    board().delay();
    EXPECT_EQ(fake.pump.calls, 1);
}

// A 32-bit tick count would change sign inside these waits.
TEST_F(BoardWaits, AWaitStartingNearTheSignChangeOfA32BitCountEndsAfterItsTime) {
    // The starts lie just below INT32_MAX, at it, and just below UINT32_MAX, so each 500 ms wait
    // ends past 2^31 or 2^32.
    for (std::int64_t start : {std::int64_t{INT32_MAX} - 100, std::int64_t{INT32_MAX}, std::int64_t{UINT32_MAX} - 10}) {
        fake.clock.now = start;
        fake.pump.calls = 0;
        board().delay2(500);
        EXPECT_EQ(fake.clock.now, start + 500) << start;
        EXPECT_EQ(fake.pump.calls, 500) << start;
    }
}

// --- sounds -----------------------------------------------------------------

struct SoundCase {
    // A pointer to the Board member that plays one sound.
    void (Board::*routine)();
    const char* file;
};

TEST_F(BoardTest, EachSoundPlaysItsFileOnlyWhenTheSoundIsOn) {
    load(gamenew);
    const SoundCase routines[] = {{&Board::dealsound, "deal.wav"},
                                  {&Board::hitsound, "hit.wav"},
                                  {&Board::checksound, "check.wav"},
                                  {&Board::moneysound, "money.wav"},
                                  {&Board::hoppersound, "open.wav"}};
    // Only soundplay plays a file; silent, 2 and -1 all play nothing.
    for (Integer flag : {soundplay, soundsilent, Integer{2}, Integer{-1}}) {
        g.soundflag = flag;
        for (const SoundCase& r : routines) {
            fake.sound.played.clear();
            (board().*r.routine)();
            const std::vector<std::string> expected =
                flag == soundplay ? std::vector<std::string>{r.file} : std::vector<std::string>{};
            EXPECT_EQ(fake.sound.played, expected) << r.file << " with soundflag " << flag;
        }
    }
}

TEST_F(BoardTest, SilentMoneySoundWaitsFiftyMillisecondsProcessingEvents) {
    load(gamenew);
    fake.pump.jumpToDeadline = false;
    // Every flag other than soundplay makes moneysound wait 50 ms instead, processing events on
    // each turn.
    for (Integer flag : {soundsilent, Integer{2}, Integer{-7}}) {
        g.soundflag = flag;
        fake.pump.calls = 0;
        const std::int64_t start = fake.clock.now;
        board().moneysound();
        EXPECT_EQ(fake.clock.now, start + 50) << flag;
        EXPECT_EQ(fake.pump.calls, 50) << flag;
    }
    g.soundflag = soundplay;
    fake.pump.calls = 0;
    board().moneysound();
    EXPECT_EQ(fake.pump.calls, 0);  // the sound itself sets the pace
}

// --- keys -------------------------------------------------------------------

TEST_F(BoardTest, EscapeOnlySetsTheCancelFlag) {
    load(gamenew);
    const Snapshot before = snapshot();
    fake.clearTimeline();
    // Any key other than Escape leaves the flag alone.
    board().keyDown(keys::A);
    EXPECT_EQ(g.cancelauto, 0);
    board().keyDown(keys::Escape);
    EXPECT_EQ(g.cancelauto, 1);
    // A second Escape keeps the flag at 1, so it is not a counter.
    board().keyDown(keys::Escape);
    EXPECT_EQ(g.cancelauto, 1);
    // No timeline line and an unchanged snapshot show that Escape altered nothing visible.
    EXPECT_TRUE(fake.timeline.empty());
    EXPECT_EQ(snapshot(), before);
}

}  // namespace
}  // namespace keno::testing
