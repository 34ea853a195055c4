// Revealing a drawn number on its spot, and clearing the last deal.

#include "board_fixture.h"

namespace keno::testing {
namespace {

class RevealTest : public BoardTest {
protected:
    // Loading a new game writes to the timeline too, so it is cleared here and each test compares
    // only what its own calls record.
    void SetUp() override {
        load(gamenew);
        fake.clearTimeline();
    }
};

TEST_F(RevealTest, ANumberOnAnUnmarkedSpotLightsItsTileWithTheDealSound) {
    board().shownumber(17);
    EXPECT_EQ(picture("d17"), "c17");
    EXPECT_TRUE(ctl("c17").visible());
    EXPECT_EQ(picture("h17"), "");
    EXPECT_EQ(g.hits, 0);
    // The tile is set before the sound and repainted once the sound ended.
    EXPECT_EQ(fake.timeline, (std::vector<std::string>{"set d17.picture c17", "sound deal.wav", "repaint d17"}));
}

TEST_F(RevealTest, ANumberOnAMarkedSpotIsAHit) {
    board().c(17).setPicture("check_mark");
    g.checks[17] = checkon;
    g.hits = 4;
    // Cleared again so that the mark picture set just above is not part of the expected steps.
    fake.clearTimeline();
    board().shownumber(17);
    EXPECT_FALSE(ctl("c17").visible());
    EXPECT_EQ(picture("c17"), "check_mark");
    EXPECT_EQ(picture("h17"), "hit");
    EXPECT_EQ(picture("d17"), "");
    EXPECT_EQ(g.hits, 5);
    EXPECT_EQ(fake.timeline, (std::vector<std::string>{"set c17.visible off", "set h17.picture hit",
                                                       "sound hit.wav", "repaint h17"}));
    EXPECT_EQ(g.checks[17], checkon);
}

TEST_F(RevealTest, ANumberOnASpotWithAnyOtherMarkChangesNothing) {
    // A spot counts as marked only when its value is exactly checkon; 2, 0.5, -1 and a value one
    // step above 1 are neither hit nor plain draw, and the mark is left as it was.
    for (Single mark : {2.0f, 0.5f, -1.0f, 1.0000001f}) {
        g.checks[30] = mark;
        board().shownumber(30);
        EXPECT_TRUE(fake.timeline.empty()) << mark;
        EXPECT_EQ(g.hits, 0) << mark;
        EXPECT_EQ(g.checks[30], mark);
    }
}

// With soundsilent no sound line appears, and each repaint follows its tile's change directly.
TEST_F(RevealTest, WithTheSoundOffTheTileIsRepaintedAtOnce) {
    g.soundflag = soundsilent;
    g.checks[2] = checkon;
    board().shownumber(1);
    board().shownumber(2);
    EXPECT_EQ(fake.timeline, (std::vector<std::string>{"set d1.picture c1", "repaint d1", "set c2.visible off",
                                                       "set h2.picture hit", "repaint h2"}));
    EXPECT_EQ(g.hits, 1);
}

TEST_F(RevealTest, ANumberOutsideTheBoardChangesNothing) {
    const Snapshot before = snapshot();
    // 0 and 81 sit just outside 1 to 80, and the other three reach the limits of the Integer
    // range; the snapshot shows no state changed.
    for (Integer n : {Integer{0}, Integer{81}, Integer{-1}, Integer{32767}, Integer{-32768}}) board().shownumber(n);
    EXPECT_TRUE(fake.timeline.empty());
    EXPECT_EQ(snapshot(), before);
}

class ClearDealTest : public BoardTest {
protected:
    // A board after a deal: spot 5 hit, spot 6 marked and not drawn, spot 9
    // drawn, the win shown.
    void SetUp() override {
        // Marking 5 and 6 and then revealing 5 and 9 gives one hit on 5, a lit d9, and 6 left
        // marked but not drawn.
        loadTicket({5, 6});
        board().shownumber(5);
        board().shownumber(9);
        ctl("top_display").setPicture("winner_paid");
        ctl("paid_label").setCaption("12");
        ctl("hits_label").setCaption("1");
        fake.clearTimeline();
    }
};

TEST_F(ClearDealTest, TakesTheDealOffAndLeavesHitTilesUnderTheirMarks) {
    ASSERT_EQ(g.hits, 1);
    board().cleardeal();
    // Every c tile is visible again, so c5, hidden by its hit, shows its check mark over h5.
    for (int n = 1; n <= kSpots; ++n) {
        ASSERT_EQ(board().d(n).picture(), "") << n;
        ASSERT_TRUE(board().c(n).visible()) << n;
    }
    EXPECT_EQ(picture("c5"), "check_mark");
    EXPECT_EQ(picture("h5"), "hit");
    EXPECT_EQ(picture("c6"), "check_mark");
    EXPECT_EQ(picture("top_display"), "");
    EXPECT_EQ(caption("paid_label"), "");
    // hits_label keeps "1" while g.hits goes back to 0.
    EXPECT_EQ(caption("hits_label"), "1");
    EXPECT_EQ(g.hits, 0);
    EXPECT_TRUE(fake.linesStartingWith("repaint").empty());
    EXPECT_TRUE(fake.linesStartingWith("sound").empty());
}

TEST_F(ClearDealTest, TwiceLeavesWhatOnceLeaves) {
    // A second clear, made on an already cleared board, must change nothing.
    board().cleardeal();
    const Snapshot once = snapshot();
    board().cleardeal();
    EXPECT_EQ(snapshot(), once);
}

}  // namespace
}  // namespace keno::testing
