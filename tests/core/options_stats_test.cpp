// The paytable and statistics panels of the settings window: one place,
// two panels, two check entries, and the coin buttons of the paytable.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/numbers.h"
#include "options_fixture.h"

namespace keno {
namespace {

using testing::OptionsTest;

// These tests check the paytable and statistics panels of the settings window, which the
// "showpaytable" and "stats" entries switch. The paytable is the six controls listed here and must
// show or hide as one, and statistics is the single frame. The panel state helper checks that each
// entry's check matches its panel and that both never show at once. The paytable's coin buttons
// choose a picture and caption, updated only after the click sound. Statistics follow the locale's
// number forms and are refused before any game, and for a game with no totals they show N/A.
const std::vector<std::string> kPaytable = {"paytableimage", "pay(0)", "pay(1)", "pay(2)", "pay(3)", "pay_label"};

class PanelsTest : public OptionsTest {
protected:
    bool paytableShown() {
        // all stays true only if every control is visible and none only if every one is hidden, so
        // a mixed state fails the expectation.
        bool all = true, none = true;
        for (const auto& name : kPaytable) {
            all = all && ctl(name).visible();
            none = none && !ctl(name).visible();
        }
        EXPECT_TRUE(all || none) << "the paytable's parts show together";
        return all;
    }
    bool statsShown() { return ctl("statsframe").visible(); }
    // The panel state: what shows and which entry is checked, as one text.
    std::string state() {
        const bool p = paytableShown(), s = statsShown();
        EXPECT_EQ(ctl("showpaytable").checked(), p);
        EXPECT_EQ(ctl("stats").checked(), s);
        EXPECT_FALSE(p && s);
        return p ? "paytable" : s ? "statistics" : "none";
    }
};

TEST_F(PanelsTest, ShowPaytableTogglesTheFirstPicture) {
    Options& o = shown();
    EXPECT_EQ(state(), "none");
    o.click("showpaytable");
    EXPECT_EQ(state(), "paytable");
    // The first time the paytable shows, it opens at the one-coin picture with pay(0) checked.
    EXPECT_EQ(ctl("paytableimage").picture(), "pay1");
    EXPECT_EQ(ctl("pay_label").caption(), "Keno Paytable");
    EXPECT_TRUE(ctl("pay(0)").checked());
    EXPECT_TRUE(ctl("cmdOK").enabled());
    ctl("cmdOK").setEnabled(false);
    o.click("showpaytable");
    EXPECT_EQ(state(), "none");
    EXPECT_TRUE(ctl("cmdOK").enabled());
}

// Every move between the three states, from each state.
TEST_F(PanelsTest, TheTwoEntriesMoveBetweenTheThreeStates) {
    Options& o = options();
    // gameplayed and the nonzero totals are set after options() and before show. This keeps
    // statistics off both the refusal and the not-available path seen in the last two tests.
    g.gameplayed = 1;  // after the load, which reads it from the store
    g.totalbet = 10;
    g.coinsout = 5;
    o.show();
    struct Step {
        const char* entry;
        const char* after;
    };
    // A click on the entry whose panel is showing hides it, and a click on the other entry
    // switches panels. Every state is left through both entries.
    const Step steps[] = {{"stats", "statistics"},    {"showpaytable", "paytable"}, {"stats", "statistics"},
                          {"stats", "none"},          {"showpaytable", "paytable"}, {"showpaytable", "none"},
                          {"stats", "statistics"},    {"showpaytable", "paytable"}, {"stats", "statistics"}};
    for (const Step& s : steps) {
        ctl("cmdOK").setEnabled(false);
        o.click(s.entry);
        EXPECT_EQ(state(), s.after) << "after " << s.entry;
        EXPECT_TRUE(ctl("cmdOK").enabled()) << "every move enables Apply";
    }
}

struct CoinCase {
    Integer index;
    std::string caption, picture;
};

class PayButtons : public PanelsTest, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(PayButtons, ShowTheirCoinCountAfterTheClickSound) {
    Options& o = shown();
    o.click("showpaytable");
    // The timeline is cleared so only what the button click did is searched below.
    fake.clearTimeline();
    const std::string button = "pay(" + std::to_string(GetParam().index) + ")";
    o.click(button);
    EXPECT_EQ(ctl("pay_label").caption(), GetParam().caption);
    EXPECT_EQ(ctl("paytableimage").picture(), GetParam().picture);
    for (Integer i = 0; i < 4; ++i)
        EXPECT_EQ(ctl("pay(" + std::to_string(i) + ")").checked(), i == GetParam().index) << i;
    // With the sound on the caption and picture change only after the sound.
    const auto sound = std::find(fake.timeline.begin(), fake.timeline.end(), "sound deal.wav");
    const auto caption =
        std::find(fake.timeline.begin(), fake.timeline.end(), "set pay_label.caption " + GetParam().caption);
    ASSERT_NE(sound, fake.timeline.end());
    ASSERT_NE(caption, fake.timeline.end());
    // Timeline iterators are compared by position, so the sound must come before the caption
    // change.
    EXPECT_LT(sound, caption);
}

INSTANTIATE_TEST_SUITE_P(Options, PayButtons,
                         ::testing::Values(CoinCase{0, "Pay with 1 Bet.", "pay1"}, CoinCase{1, "Pay with 2 Bet.", "pay2"},
                                           CoinCase{2, "Pay with 3 Bet.", "pay3"},
                                           CoinCase{3, "Pay with 4 Bet.", "pay4"}));

TEST_F(PanelsTest, WithTheSoundOffTheButtonsAreSilent) {
    Options& o = shown();
    // With the sound off the caption and picture still change, and nothing is played.
    o.click("soundoff");
    o.click("showpaytable");
    o.click("pay(2)");
    EXPECT_TRUE(fake.sound.played.empty());
    EXPECT_EQ(ctl("pay_label").caption(), "Pay with 3 Bet.");
    EXPECT_EQ(ctl("paytableimage").picture(), "pay3");
}

TEST_F(PanelsTest, AnIndexOutsideTheFourDoesNothing) {
    Options& o = shown();
    fake.clearTimeline();
    // Indexes outside 0 to 3 are called directly, since no such buttons exist, and they leave
    // nothing on the timeline.
    o.pay_click(4);
    o.pay_click(-1);
    EXPECT_TRUE(fake.timeline.empty());
}

TEST_F(PanelsTest, HidingThePaytableKeepsItsLastCoinCount) {
    Options& o = shown();
    o.click("showpaytable");
    o.click("pay(3)");
    // Hiding and showing again keeps pay4, instead of the pay1 that the first show gives.
    o.click("showpaytable");
    o.click("showpaytable");
    EXPECT_EQ(ctl("paytableimage").picture(), "pay4");
    EXPECT_EQ(ctl("pay_label").caption(), "Pay with 4 Bet.");
    EXPECT_TRUE(ctl("pay(3)").checked());
}

TEST_F(PanelsTest, StatisticsShowTheTotalsAndTheReturn) {
    Options& o = options();
    g.gameplayed = 1;
    g.totalbet = 1000;
    g.coinsout = 950;
    g.totaldeals = 250;
    o.show();
    o.click("stats");
    EXPECT_EQ(state(), "statistics");
    // Totals are grouped by thousands, and the return 950 / 1000 is shown to two places and also
    // kept in g.returnpercent.
    EXPECT_EQ(ctl("bet_total").caption(), "1,000");
    EXPECT_EQ(ctl("credits_won").caption(), "950");
    EXPECT_EQ(ctl("deals_label").caption(), "250");
    EXPECT_EQ(ctl("payrate").caption(), "95.00%");
    EXPECT_EQ(g.returnpercent, "95.00%");
}

struct RegionCase {
    const char* name;
    NumberSeparators separators;
    const char* million;   // 1234567 with "#,###,###"
    const char* twoThirds;  // the return of 2/3
};

void PrintTo(const RegionCase& c, std::ostream* os) { *os << c.name; }

class StatisticsRegion : public PanelsTest, public ::testing::WithParamInterface<RegionCase> {};

// The totals and the return in the player's forms, whether Show Stats or
// the board's Change button fills them.
TEST_P(StatisticsRegion, ShowTheTotalsAndTheReturnInTheRegionsForm) {
    const RegionCase& c = GetParam();
    fake.locale.numbers = c.separators;
    Options& o = options();
    g.gameplayed = 1;
    // Bets are 3 × 1234567 and payouts 2 × 1234567, so the return is 2/3, which gives 66.666…% and
    // rounds to 66.67%.
    g.totalbet = 1234567 * 3.0;
    g.coinsout = 1234567 * 2.0;
    g.totaldeals = 1234567;
    o.show();
    o.click("stats");
    EXPECT_EQ(ctl("deals_label").caption(), c.million);
    EXPECT_EQ(ctl("payrate").caption(), c.twoThirds);
    EXPECT_EQ(g.returnpercent, c.twoThirds);

    // Blanking the captions shows that the board's Change button fills them again by itself.
    ctl("deals_label").setCaption("");
    ctl("payrate").setCaption("");
    o.hide();
    board().show();
    board().click("change_button");
    EXPECT_EQ(ctl("deals_label").caption(), c.million);
    EXPECT_EQ(ctl("payrate").caption(), c.twoThirds);
}

INSTANTIATE_TEST_SUITE_P(Options, StatisticsRegion,
                         ::testing::Values(RegionCase{"English", fake::kEnglish, "1,234,567", "66.67%"},
                                           RegionCase{"German", fake::kGerman, "1.234.567", "66,67%"},
                                           RegionCase{"French", fake::kFrench,
                                                      "1\xE2\x80\xAF" "234\xE2\x80\xAF" "567", "66,67%"}),
                         [](const ::testing::TestParamInfo<RegionCase>& info) { return info.param.name; });

TEST_F(PanelsTest, StatisticsOfANewGameSayTheReturnIsNotAvailable) {
    Options& o = options();
    // gameplayed is set but the totals stay zero, which is a new game with nothing to report yet.
    g.gameplayed = 1;
    g.returnpercent = "88.00%";
    o.show();
    o.click("stats");
    EXPECT_EQ(state(), "statistics");
    EXPECT_EQ(ctl("bet_total").caption(), "");
    EXPECT_EQ(ctl("credits_won").caption(), "");
    EXPECT_EQ(ctl("deals_label").caption(), "");
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "Return percentage not available yet.");
    EXPECT_EQ(ctl("payrate").caption(), "N/A");
    // The earlier return in g.returnpercent is kept while the panel shows N/A.
    EXPECT_EQ(g.returnpercent, "88.00%");
}

TEST_F(PanelsTest, StatisticsBeforeAnyGameAreRefused) {
    g.totalbet = 100;
    // gameplayed keeps the stored value read at load, so the totals alone do not allow statistics.
    g.coinsout = 50;  // loaded from a file in a run with no stored game
    Options& o = shown();
    ASSERT_TRUE(ctl("stats").enabled());
    o.click("showpaytable");
    ctl("cmdOK").setEnabled(false);
    o.click("stats");
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "Stats Not Available Yet\rPlease Select New, Load, or Last Game");
    EXPECT_EQ(fake.dialogs.messages[0].title, kAppTitle);
    // The refused click leaves the paytable showing and Apply off.
    EXPECT_EQ(state(), "paytable");
    EXPECT_FALSE(ctl("cmdOK").enabled());
}

}  // namespace
}  // namespace keno
