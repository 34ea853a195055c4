// Operations on the whole ticket: clear, lock and unlock, redraw of a
// restored ticket, and the Erase button.

#include "board_fixture.h"

namespace keno::testing {
namespace {

// Board fixture that silences sound. `spotsShowing` lists the spots whose mark tile shows a given
// picture.
class TicketTest : public BoardTest {
protected:
    // Silent play keeps the check sound out of the results. The Erase tests switch sound back on
    // where they need it.
    void SetUp() override { g.soundflag = soundsilent; }

    // Scans spots 1 to kSpots in order, so the list is ascending. Passing "" lists the spots with
    // no picture.
    std::vector<int> spotsShowing(const std::string& picture) {
        std::vector<int> out;
        for (int n = 1; n <= kSpots; ++n)
            if (board().c(n).picture() == picture) out.push_back(n);
        return out;
    }
};

// clearchecks zeroes every mark and every c, d and h tile, and the count. It leaves each spot's
// enabled and visible state as it was, and the caption keeps its old text even though the count is
// now 0.
TEST_F(TicketTest, ClearChecksEmptiesEverySpotAndLeavesLockVisibilityAndLabel) {
    loadTicket({3, 9, 70});
    board().shownumber(3);   // hit: c3 hidden, h3 lit
    board().shownumber(20);  // drawn
    board().unlockspots();
    // One spot is disabled so the test can show that clearchecks does not enable it again.
    board().c(44).setEnabled(false);
    const std::string label = caption("spots_marked");
    board().clearchecks();
    for (int n = 1; n <= kSpots; ++n) {
        ASSERT_EQ(g.checks[static_cast<std::size_t>(n)], checkoff) << n;
        ASSERT_EQ(board().c(n).picture(), "") << n;
        ASSERT_EQ(board().d(n).picture(), "") << n;
        ASSERT_EQ(board().h(n).picture(), "") << n;
        ASSERT_EQ(board().c(n).enabled(), n != 44) << n;
        ASSERT_EQ(board().c(n).visible(), n != 3) << n;
    }
    EXPECT_EQ(g.spotsmarked, 0);
    EXPECT_EQ(caption("spots_marked"), label);
}

// Locking an already locked board, or unlocking an unlocked one, changes nothing. Unlock then lock
// returns exactly to the first snapshot.
TEST_F(TicketTest, LockingAndUnlockingTakeAllEightySpotsAndNothingElse) {
    loadTicket({5});
    const Snapshot locked = snapshot();
    board().lockspots();
    EXPECT_EQ(snapshot(), locked);
    board().unlockspots();
    for (int n = 1; n <= kSpots; ++n) ASSERT_TRUE(board().c(n).enabled()) << n;
    const Snapshot unlocked = snapshot();
    board().unlockspots();
    EXPECT_EQ(snapshot(), unlocked);
    board().lockspots();
    EXPECT_EQ(snapshot(), locked);
}

// gamesettings adds the marks it finds to the existing count instead of recounting: 3 + 4 = 7. It
// then repaints the label as its last step.
TEST_F(TicketTest, GameSettingsAddsToTheCountItFinds) {
    g.spotsmarked = 3;
    for (int n : {10, 20, 30, 40}) g.checks[static_cast<std::size_t>(n)] = checkon;
    load(gamenone, 5);  // a bare window: nothing drawn yet
    fake.clearTimeline();
    board().gamesettings();
    EXPECT_EQ(g.spotsmarked, 7);
    EXPECT_EQ(caption("spots_marked"), "7");
    EXPECT_EQ(fake.timeline.back(), "repaint spots_marked");
    EXPECT_EQ(spotsShowing("check_mark"), (std::vector<int>{10, 20, 30, 40}));
}

// Only an edited settings store or saved-game file can hold such marks.
TEST_F(TicketTest, RestoredMarksOtherThanOneAreNeitherDrawnNorCountedAndStayAsRead) {
    // Only a mark equal to checkon is drawn and counted. Of these four entries just spot 7 counts,
    // giving 1, and the other three keep the values they were read with.
    g.checks[4] = 2.0f;
    g.checks[5] = 0.5f;
    g.checks[6] = -1.0f;
    g.checks[7] = checkon;
    loadTicket({});
    EXPECT_EQ(spotsShowing("check_mark"), std::vector<int>{7});
    EXPECT_EQ(g.spotsmarked, 1);
    EXPECT_EQ(caption("spots_marked"), "1");
    EXPECT_EQ(g.checks[4], 2.0f);
    EXPECT_EQ(g.checks[5], 0.5f);
    EXPECT_EQ(g.checks[6], -1.0f);
}

// Loading does not cap a ticket at ten marks. All twelve are drawn, and the count and caption read
// 12.
TEST_F(TicketTest, ARestoredTicketOfTwelveMarksIsDrawnAndCountedWhole) {
    loadTicket({1, 8, 15, 22, 29, 36, 43, 50, 57, 64, 71, 78});
    EXPECT_EQ(spotsShowing("check_mark"), (std::vector<int>{1, 8, 15, 22, 29, 36, 43, 50, 57, 64, 71, 78}));
    EXPECT_EQ(g.spotsmarked, 12);
    EXPECT_EQ(caption("spots_marked"), "12");
}

class EraseTest : public TicketTest {
protected:
    // A turn begun: the last deal's display is still up and a coin is bet.
    void SetUp() override {
        // Deals once with a scripted draw, then bets again to open the next turn. The deal's hit
        // tiles on spots 1 and 2 stay under the marks, as asserted below.
        TicketTest::SetUp();
        loadTicket({1, 2, 3}, 20);
        scriptDraw(drawAvoiding({3}, {1, 2}));
        board().click("betone");
        board().click("start_button");
        // This second bet leaves one coin in for the new turn, which is checked after Erase.
        board().click("betone");
        board().shownumber(9);  // a drawn tile on the board
        ctl("top_display").setPicture("winner_paid");
        ASSERT_EQ(picture("h1"), "hit");  // left under the marks by the deal
        ASSERT_EQ(picture("h2"), "hit");
    }
};

// The hit tiles left under the marks go with the marks: every spot shows the
// board's plain number tile.
TEST_F(EraseTest, ErasesTheMarksTheHitTilesAndTheLastDeal) {
    // Credits and the four button faces are captured here to show that Erase changes none of them.
    const Double credits = g.credits;
    const std::vector<std::string> faces = {picture("betone"), picture("play4_button"), picture("start_button"),
                                            picture("erase_button")};
    g.soundflag = soundplay;  // so that a sound Erase played would be heard
    // The timeline is cleared so that only what Erase does is checked.
    fake.clearTimeline();
    board().click("erase_button");
    for (int n = 1; n <= kSpots; ++n) {
        ASSERT_EQ(board().c(n).picture(), "") << n;
        ASSERT_EQ(board().h(n).picture(), "") << n;
        ASSERT_EQ(board().d(n).picture(), "") << n;
        ASSERT_TRUE(board().c(n).visible()) << n;
        ASSERT_TRUE(board().c(n).enabled()) << n;
        ASSERT_EQ(g.checks[static_cast<std::size_t>(n)], checkoff) << n;
    }
    EXPECT_EQ(g.spotsmarked, 0);
    EXPECT_EQ(caption("spots_marked"), "0");
    EXPECT_EQ(fake.timeline.back(), "repaint spots_marked");
    EXPECT_EQ(g.hits, 0);
    EXPECT_EQ(picture("top_display"), "");
    EXPECT_EQ(caption("paid_label"), "");
    EXPECT_EQ(g.credits, credits);
    // The coin bet in SetUp is kept: Erase does not refund or clear the bet.
    EXPECT_EQ(g.coinsin, 1);
    EXPECT_EQ(caption("coinsin_label"), "1");
    EXPECT_EQ(faces, (std::vector<std::string>{picture("betone"), picture("play4_button"), picture("start_button"),
                                               picture("erase_button")}));
    EXPECT_TRUE(ctl("erase_button").enabled());
    // Erase plays no sound and never sets c1's enabled state, so it neither locks nor unlocks the
    // spots.
    EXPECT_TRUE(fake.linesStartingWith("sound").empty());
    EXPECT_TRUE(fake.linesStartingWith("set c1.enabled").empty());
}

TEST_F(EraseTest, EraseOfAnEmptyTicketStillClearsTheLastDeal) {
    // The first Erase empties the ticket. A drawn tile and the top display are then set again, so
    // the second Erase is tested on an empty ticket and still clears both.
    board().click("erase_button");
    board().shownumber(30);
    ctl("top_display").setPicture("winner_paid");
    board().click("erase_button");
    EXPECT_EQ(picture("d30"), "");
    EXPECT_EQ(picture("top_display"), "");
    EXPECT_EQ(caption("spots_marked"), "0");
    EXPECT_EQ(g.spotsmarked, 0);
}

}  // namespace
}  // namespace keno::testing
