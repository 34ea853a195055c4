// A click on a spot: the toggle, the count, the refusal of an eleventh mark,
// which clicks reach a spot at all, and restored marks other than 0 and 1.

#include <algorithm>
#include <limits>
#include <string>

#include "board_fixture.h"

namespace keno::testing {
namespace {

class SpotMarking : public BoardTest {
protected:
    // An open ticket: a coin is bet, so the spots take clicks.
    void open(std::initializer_list<int> marks = {}) {
        loadTicket(marks, 20);
        board().click("betone");
        fake.clearTimeline();
        fake.sound.played.clear();
    }
};

TEST_F(SpotMarking, AClickMarksAndASecondUnmarks) {
    open();
    board().click("c17");
    EXPECT_EQ(g.checks[17], checkon);
    EXPECT_EQ(picture("c17"), "check_mark");
    EXPECT_EQ(g.spotsmarked, 1);
    EXPECT_EQ(caption("spots_marked"), "1");
    EXPECT_EQ(fake.timeline, (std::vector<std::string>{"set d17.picture ", "set h17.picture ",
                                                       "set c17.picture check_mark", "set spots_marked.caption 1",
                                                       "repaint spots_marked", "sound check.wav"}));
    board().click("c17");
    EXPECT_EQ(g.checks[17], checkoff);
    EXPECT_EQ(picture("c17"), "");
    EXPECT_EQ(g.spotsmarked, 0);
    EXPECT_EQ(caption("spots_marked"), "0");
    EXPECT_EQ(fake.sound.played, (std::vector<std::string>{"check.wav", "check.wav"}));
}

TEST_F(SpotMarking, TheTenthMarkIsTakenWithoutAMessage) {
    open({1, 2, 3, 4, 5, 6, 7, 8, 9});
    board().click("c80");
    EXPECT_EQ(g.spotsmarked, 10);
    EXPECT_EQ(caption("spots_marked"), "10");
    EXPECT_EQ(g.checks[80], checkon);
    EXPECT_TRUE(fake.dialogs.messages.empty());
}

struct RefusalCase {
    int spot;
    const char* title;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << "spot " << c.spot; }

class EleventhMark : public SpotMarking, public ::testing::WithParamInterface<RefusalCase> {};

// The player sees 11 while the check sounds and the message is up, with the
// spot already unmarked; 10 once the message is gone.
TEST_P(EleventhMark, IsRefusedWithItsSpotsTitle) {
    const RefusalCase& c = GetParam();
    open({11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    const std::string name = "c" + std::to_string(c.spot);
    std::string labelDuringMessage, pictureDuringMessage;
    Single markDuringMessage = -1;
    fake.dialogs.onMessage = [&](const MessageSpec&) {
        labelDuringMessage = caption("spots_marked");
        pictureDuringMessage = picture(name);
        markDuringMessage = g.checks[static_cast<std::size_t>(c.spot)];
    };
    board().click(name);
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    const MessageSpec& m = fake.dialogs.messages[0];
    EXPECT_EQ(m.text, "No more than 10 spots allowed please.");
    EXPECT_EQ(m.title, c.title);
    EXPECT_EQ(m.buttons, MsgButtons::Ok);
    EXPECT_EQ(m.icon, MsgIcon::None);
    EXPECT_FALSE(m.systemModal);
    EXPECT_EQ(labelDuringMessage, "11");
    EXPECT_EQ(pictureDuringMessage, "");
    EXPECT_EQ(markDuringMessage, checkoff);
    EXPECT_LT(at("set spots_marked.caption 11"), at("sound check.wav"));
    EXPECT_EQ(caption("spots_marked"), "10");
    EXPECT_EQ(g.spotsmarked, 10);
    EXPECT_EQ(g.checks[static_cast<std::size_t>(c.spot)], checkoff);
    EXPECT_EQ(picture(name), "");
}

INSTANTIATE_TEST_SUITE_P(Spots, EleventhMark,
                         ::testing::Values(RefusalCase{1, "Spot Marked Monitor"}, RefusalCase{2, "Dudav Aduriva"},
                                           RefusalCase{41, "Dudav Aduriva"}, RefusalCase{80, "Dudav Aduriva"}));

TEST_F(SpotMarking, UnmarkingAtTenGivesNine) {
    open({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    board().click("c5");
    EXPECT_EQ(g.spotsmarked, 9);
    EXPECT_EQ(caption("spots_marked"), "9");
    EXPECT_TRUE(fake.dialogs.messages.empty());
}

// A spot emptied by a click shows the board's own number tile, never a tile
// left from a deal.
TEST_F(SpotMarking, EveryClickEmptiesTheDrawnAndHitTilesBeneath) {
    open({6});
    board().h(6).setPicture("hit");
    board().d(6).setPicture("c6");
    board().d(7).setPicture("c7");
    board().h(7).setPicture("hit");
    board().click("c6");  // unmarks
    board().click("c7");  // marks
    for (int n : {6, 7}) {
        EXPECT_EQ(board().d(n).picture(), "") << n;
        EXPECT_EQ(board().h(n).picture(), "") << n;
    }
    EXPECT_EQ(picture("c6"), "");
    EXPECT_EQ(picture("c7"), "check_mark");
}

// A click reaches a spot only while its image is enabled and visible and the
// window itself is enabled.
TEST_F(SpotMarking, ClicksOnALockedOrHiddenSpotOrADisabledWindowDoNothing) {
    loadTicket({4}, 20);  // locked, as every game starts
    const auto clickChangesNothing = [&](const char* spot) {
        const Snapshot before = snapshot();
        fake.clearTimeline();
        board().click(spot);
        EXPECT_TRUE(fake.timeline.empty()) << spot;  // not even the check sound
        EXPECT_EQ(snapshot(), before) << spot;
    };
    clickChangesNothing("c30");
    board().unlockspots();
    board().shownumber(4);  // a hit hides its spot
    clickChangesNothing("c4");
    board().setEnabled(false);
    clickChangesNothing("c30");
    board().setEnabled(true);
    board().click("c30");  // the same click reaches an open spot
    EXPECT_EQ(g.checks[30], checkon);
}

// Only exactly 0 counts as unmarked, so a restored 3 is taken down one a
// click and toggles normally once it reaches 0.
TEST_F(SpotMarking, ARestoredThreeComesDownToZeroThenToggles) {
    g.checks[9] = 3.0f;
    open({1, 2});
    const std::pair<Single, Integer> steps[] = {{2.0f, 1}, {1.0f, 0}, {0.0f, -1}, {1.0f, 0}, {0.0f, -1}};
    for (auto [mark, count] : steps) {
        board().click("c9");
        EXPECT_EQ(g.checks[9], mark);
        EXPECT_EQ(g.spotsmarked, count);
        EXPECT_EQ(caption("spots_marked"), std::to_string(count));
    }
    EXPECT_EQ(picture("c9"), "");
    EXPECT_EQ(fake.sound.played.size(), 5u);
}

TEST_F(SpotMarking, ARestoredHalfLowersTheCountAtEveryClick) {
    g.checks[9] = 0.5f;
    open({1, 2});
    const Single marks[] = {-0.5f, -1.5f, -2.5f, -3.5f};
    Integer count = 2;
    for (Single mark : marks) {
        board().click("c9");
        --count;
        EXPECT_EQ(g.checks[9], mark);
        EXPECT_EQ(g.spotsmarked, count);
        EXPECT_EQ(picture("c9"), "");
    }
    EXPECT_EQ(caption("spots_marked"), "-2");
    EXPECT_TRUE(fake.dialogs.messages.empty());
}

// The count is a 16-bit number: endless clicks on a mark that never returns
// to 0 stop it at its lowest value instead of wrapping to a large count.
TEST_F(SpotMarking, TheCountStopsAtItsLowestValue) {
    g.checks[9] = -1.0f;
    open();
    g.spotsmarked = std::numeric_limits<Integer>::min() + 1;
    for (int i = 0; i < 3; ++i) {
        board().click("c9");
        EXPECT_EQ(g.spotsmarked, std::numeric_limits<Integer>::min());
    }
    EXPECT_EQ(caption("spots_marked"), "-32768");
    EXPECT_EQ(g.checks[9], -4.0f);
    EXPECT_TRUE(fake.dialogs.messages.empty());
}

// A ticket restored with more than ten marks is thinned click by click: a
// click that takes a mark away is never refused, and the count stays the
// ticket's own, down to a ticket that Start deals.
TEST_F(SpotMarking, ARestoredTicketOfEightyIsThinnedWithoutARefusal) {
    for (int n = 1; n <= kSpots; ++n) g.checks[static_cast<std::size_t>(n)] = checkon;
    open();
    ASSERT_EQ(g.spotsmarked, 80);
    const auto marked = [this] { return std::count(g.checks.begin() + 1, g.checks.end(), checkon); };
    for (int n = 1; n <= 35; ++n) board().click("c" + std::to_string(n));
    EXPECT_EQ(marked(), 45);
    EXPECT_EQ(g.spotsmarked, 45);
    EXPECT_EQ(caption("spots_marked"), "45");
    EXPECT_TRUE(fake.dialogs.messages.empty());

    for (int n = 36; n <= 70; ++n) board().click("c" + std::to_string(n));
    EXPECT_EQ(marked(), 10);
    EXPECT_EQ(caption("spots_marked"), "10");
    EXPECT_TRUE(fake.dialogs.messages.empty());
    board().click("start_button");
    EXPECT_TRUE(fake.dialogs.messages.empty());
    EXPECT_EQ(g.totaldeals, 1);
}

// Past ten marks a new mark is still refused, and the count comes back to
// the ticket's.
TEST_F(SpotMarking, ANewMarkOnARestoredTicketOfTwelveIsRefused) {
    open({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    board().click("c12");
    EXPECT_EQ(g.spotsmarked, 11);
    EXPECT_EQ(g.checks[12], checkoff);
    EXPECT_TRUE(fake.dialogs.messages.empty());
    board().click("c13");
    EXPECT_EQ(g.spotsmarked, 11);
    EXPECT_EQ(g.checks[13], checkoff);
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "No more than 10 spots allowed please.");
    EXPECT_EQ(caption("spots_marked"), "11");
}

}  // namespace
}  // namespace keno::testing
