// The autoplay settings window: the counts and the proposal its load
// offers, GO's checks, the run's report, Cancel, and the one answer to
// anything that goes wrong.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "common/errors.h"
#include "common/keys.h"
#include "common/numbers.h"
#include "shell/autoplayform.h"
#include "shell/options.h"

namespace keno::testing {
namespace {

class AutoplayFormTest : public BoardTest {
protected:
    void SetUp() override {
        w.registry.get<Options>();
        g.soundflag = soundsilent;
    }

    // A game on the board with this ticket and balance, and the autoplay
    // window opened over it as the Auto Play Menu opens it.
    AutoplayForm& open(const std::vector<int>& ticket, Double credits) {
        for (int n : ticket) g.checks[static_cast<std::size_t>(n)] = checkon;
        load(gameresumed, credits);
        board().show();
        return form();
    }
    AutoplayForm& form() { return w.registry.get<AutoplayForm>(); }
    Options& options() { return w.registry.get<Options>(); }

    void enter(const std::string& deals, const std::string& bet) {
        form().control("repeattext").setText(deals);
        form().control("bettext").setText(bet);
    }
    void go() { form().click("gobutton"); }

    std::vector<std::string> messageTexts() const {
        std::vector<std::string> out;
        for (const auto& m : fake.dialogs.messages) out.push_back(m.text);
        return out;
    }
};

// --- load: the counts and the proposal

struct LoadCase {
    Double credits;
    std::vector<std::string> counts;  // with one to four coins
    std::string deals, bet;           // the proposal
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.credits << " credits"; }

class AutoplayFormLoad : public AutoplayFormTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(AutoplayFormLoad, OffersTheCountsAndARun) {
    const LoadCase& c = GetParam();
    AutoplayForm& f = open({1, 2}, c.credits);
    EXPECT_EQ(f.control("Label2").caption(), "You have " + plainText(c.credits) + " credits.");
    const char* closings[] = {" times with one bet.", " times with two bet.", " times with three bet.",
                              " times with four bet."};
    for (int coins = 1; coins <= 4; ++coins)
        EXPECT_EQ(f.control("with" + std::to_string(coins) + "bet").caption(),
                  "You can play " + c.counts[static_cast<std::size_t>(coins - 1)] + closings[coins - 1]);
    EXPECT_EQ(f.control("repeattext").text(), c.deals);
    EXPECT_EQ(f.control("bettext").text(), c.bet);
    EXPECT_FALSE(board().enabled());
    EXPECT_FALSE(options().enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Autoplay, AutoplayFormLoad,
    ::testing::Values(LoadCase{50, {"50", "24", "16", "12"}, "12", "4"},
                      // 22 / 4 - 1 = 4.5 rounds up to 5
                      LoadCase{22, {"22", "10", "6", "5"}, "5", "4"},
                      // a count that rounds to 0 is empty; below 4 credits no run is proposed
                      LoadCase{3, {"3", "1", "", "1"}, "0", "0"},
                      LoadCase{4005, {"4005", "2,002", "1,334", "1,000"}, "1,000", "4"}));

// --- GO: settings it plays

struct PlayCase {
    const char* name;
    Double credits;
    std::string deals, bet;
    int dealsPlayed, coins;
};

void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name; }

class AutoplayFormPlays : public AutoplayFormTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(AutoplayFormPlays, RunsTheDealsAndCloses) {
    const PlayCase& c = GetParam();
    open({1, 2}, c.credits);
    for (int i = 0; i < c.dealsPlayed; ++i) scriptDraw(drawAvoiding({1, 2}));
    enter(c.deals, c.bet);
    std::vector<Integer> autoplayingDuringRun;
    fake.pump.actions.push_back([&] {
        autoplayingDuringRun.push_back(g.autoplaying);
        EXPECT_FALSE(w.registry.find(AutoplayForm::kName)->visible());
        EXPECT_FALSE(options().visible());
        EXPECT_TRUE(board().enabled());
        EXPECT_TRUE(options().enabled());
        EXPECT_FALSE(ctl("change_button").enabled());
    });

    go();

    EXPECT_EQ(autoplayingDuringRun, std::vector<Integer>{1});
    EXPECT_EQ(g.totaldeals, c.dealsPlayed);
    EXPECT_EQ(g.totalbet, c.dealsPlayed * c.coins);
    EXPECT_EQ(g.credits, c.credits - c.dealsPlayed * c.coins);
    // A run that uses up the balance ends in its last deal's call for the
    // change lady, which brings up the settings window.
    const bool runsOut = g.credits == 0;
    std::vector<std::string> expected;
    if (runsOut) expected.push_back("No More Credits.\r\nThe Change Lady Has Been Called.");
    expected.push_back("You Have Lost " + patternText(c.dealsPlayed * c.coins, fake::kEnglish) + " Credits");
    EXPECT_EQ(messageTexts(), expected);
    EXPECT_EQ(g.autoplaying, 0);
    EXPECT_TRUE(ctl("change_button").enabled());
    EXPECT_FALSE(w.registry.isLoaded(AutoplayForm::kName));
    EXPECT_EQ(options().visible(), runsOut);
    EXPECT_TRUE(board().enabled());
}

// The run takes the Change button away before it shows its bet, not only
// when its first deal starts.
TEST_F(AutoplayFormTest, TheChangeButtonIsOffBeforeTheRunShowsItsBet) {
    open({1, 2}, 40);
    scriptDraw(drawAvoiding({1, 2}));
    enter("1", "2");
    fake.clearTimeline();
    go();
    const long off = at("set change_button.enabled off");
    ASSERT_GE(off, 0);
    EXPECT_LT(off, at("repaint coinsin_label"));
    EXPECT_TRUE(ctl("change_button").enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Autoplay, AutoplayFormPlays,
    ::testing::Values(PlayCase{"TheProposalAt50", 50, "12", "4", 12, 4},
                      PlayCase{"StakeEqualToTheBalance", 50, "25", "2", 25, 2},
                      PlayCase{"TheProposalAt22", 22, "5", "4", 5, 4},
                      PlayCase{"BlanksAround", 50, "  3 ", " 1", 3, 1},
                      PlayCase{"HalfABetRoundsDownToEven", 50, "3", "2.5", 3, 2},
                      PlayCase{"HalfABetRoundsUpToEven", 50, "3", "3.5", 3, 4}),
    [](const ::testing::TestParamInfo<PlayCase>& info) { return info.param.name; });

TEST_F(AutoplayFormTest, AProposalWithAThousandsSeparatorIsPlayedAsOffered) {
    open({1, 2}, 4005);
    ASSERT_EQ(form().control("repeattext").text(), "1,000");
    fake.pump.actions.push_back([&] { board().keyDown(keys::Escape); });
    go();
    EXPECT_EQ(fake.linesStartingWith("set autoplaylabel.caption").back(),
              "set autoplaylabel.caption Auto Play Progress.   2 of 1000 Boards Drawn.   Press Escape to cancel.");
    EXPECT_EQ(g.totaldeals, 1);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"You Have Lost 4 Credits"});
}

// --- the player's regional forms

struct RegionCase {
    const char* name;
    NumberSeparators separators;
    std::string proposal;  // at 4005 credits: 1000 deals of 4
    // The deals GO sets out to play for "1.000" and "1 000", and the coins a
    // deal for "2,5"; nothing where it refuses the text.
    std::optional<int> dotted, spaced, commaHalf;
};

void PrintTo(const RegionCase& c, std::ostream* os) { *os << c.name; }

class AutoplayFormRegion : public AutoplayFormTest, public ::testing::WithParamInterface<RegionCase> {
protected:
    void SetUp() override {
        AutoplayFormTest::SetUp();
        fake.locale.numbers = GetParam().separators;
    }

    // GO with these boxes at 4005 credits, the run stopped by Escape in its
    // first deal: the deals it set out to play, read from the progress line,
    // or nothing when it refused the setting.
    std::optional<int> runLength(const std::string& deals, const std::string& bet) {
        open({1, 2}, 4005);
        enter(deals, bet);
        fake.clearTimeline();
        fake.pump.actions.push_back([&] { board().keyDown(keys::Escape); });
        go();
        form().click("cancelbutton");
        fake.pump.actions.clear();
        const auto progress = fake.linesStartingWith("set autoplaylabel.caption");
        if (progress.empty()) {
            EXPECT_EQ(messageTexts().back(), AutoplayForm::kInvalidSetting);
            return std::nullopt;
        }
        const std::string& line = progress.back();
        const std::size_t of = line.find(" of ") + 4;
        return std::stoi(line.substr(of, line.find(' ', of) - of));
    }
};

TEST_P(AutoplayFormRegion, OffersItsCountsInTheRegionsForm) {
    const RegionCase& c = GetParam();
    AutoplayForm& f = open({1, 2}, 4005);
    EXPECT_EQ(f.control("with4bet").caption(), "You can play " + c.proposal + " times with four bet.");
    EXPECT_EQ(f.control("repeattext").text(), c.proposal);
    // The balance and the one-coin count stay plain.
    EXPECT_EQ(f.control("with1bet").caption(), "You can play 4005 times with one bet.");
}

TEST_P(AutoplayFormRegion, PlaysItsOwnProposalAsOffered) {
    EXPECT_EQ(runLength(GetParam().proposal, "4"), 1000);
}

TEST_P(AutoplayFormRegion, ReadsTypedDealsInTheRegionsForm) {
    EXPECT_EQ(runLength("1.000", "4"), GetParam().dotted);
    EXPECT_EQ(runLength("1 000", "4"), GetParam().spaced);
}

TEST_P(AutoplayFormRegion, ReadsADecimalCommaAsAFraction) {
    const std::optional<int> deals = runLength("1", "2,5");
    EXPECT_EQ(deals.has_value(), GetParam().commaHalf.has_value());
    if (GetParam().commaHalf) {
        EXPECT_EQ(g.totalbet, *GetParam().commaHalf);
    }
}

TEST_P(AutoplayFormRegion, ReportsLargeAmountsInTheRegionsForm) {
    open({1, 2}, 4005);
    fake.pump.actions.push_back([&] { g.credits -= 1234; });  // as if the run had lost more
    enter("1", "1");
    go();
    const std::string& thousand = GetParam().proposal;  // "1", the separator, "000"
    EXPECT_EQ(messageTexts().back(), "You Have Lost " + thousand.substr(0, thousand.size() - 3) + "235 Credits");
}

INSTANTIATE_TEST_SUITE_P(
    Autoplay, AutoplayFormRegion,
    ::testing::Values(
        // In English the comma groups whatever the size of the group, so "2,5" is 25 coins.
        RegionCase{"English", fake::kEnglish, "1,000", 1, std::nullopt, std::nullopt},
        RegionCase{"German", fake::kGerman, "1.000", 1000, std::nullopt, 2},
        RegionCase{"French", fake::kFrench, "1\xE2\x80\xAF" "000", std::nullopt, 1000, 2}),
    [](const ::testing::TestParamInfo<RegionCase>& info) { return info.param.name; });

// --- GO: settings it refuses

struct RefuseCase {
    const char* name;
    std::string deals, bet;
};

void PrintTo(const RefuseCase& c, std::ostream* os) { *os << c.name; }

class AutoplayFormRefuses : public AutoplayFormTest, public ::testing::WithParamInterface<RefuseCase> {};

TEST_P(AutoplayFormRefuses, AsksForANewSettingAndChangesNothing) {
    const RefuseCase& c = GetParam();
    AutoplayForm& f = open({1, 2}, 50);
    enter(c.deals, c.bet);
    fake.clearTimeline();

    go();

    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "This is not a Valid Setting, Please Re-enter");
    EXPECT_EQ(fake.dialogs.messages[0].title, kAppTitle);
    EXPECT_EQ(f.control("repeattext").text(), "");
    EXPECT_EQ(f.control("bettext").text(), "");
    EXPECT_GE(at("repaint autoplayform"), 0);
    EXPECT_TRUE(w.registry.isLoaded(AutoplayForm::kName));
    EXPECT_FALSE(board().enabled());
    EXPECT_FALSE(options().enabled());
    EXPECT_EQ(g.credits, 50);
    EXPECT_EQ(g.totaldeals, 0);
    EXPECT_EQ(g.autoplaying, 0);
    EXPECT_EQ(fake.pump.calls, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Autoplay, AutoplayFormRefuses,
    ::testing::Values(RefuseCase{"StakeAboveTheBalance", "13", "4"}, RefuseCase{"FiveCoins", "1", "5"},
                      RefuseCase{"NoDeals", "0", "4"}, RefuseCase{"NegativeDeals", "-2", "1"},
                      RefuseCase{"NoCoins", "3", "0"}, RefuseCase{"NegativeCoins", "3", "-1"},
                      RefuseCase{"EmptyDeals", "", "4"}, RefuseCase{"EmptyBet", "3", ""},
                      RefuseCase{"Letters", "abc", "4"}, RefuseCase{"LettersInTheBet", "4", "two"},
                      RefuseCase{"DealsBeyondTheLongRange", "3000000000", "1"},
                      RefuseCase{"StakeBeyondTheLongRange", "2000000000", "2"}),
    [](const ::testing::TestParamInfo<RefuseCase>& info) { return info.param.name; });

// --- the report

struct ReportCase {
    const char* name;
    std::vector<int> ticket;
    std::vector<std::vector<int>> draws;  // the first numbers of each deal
    std::string text, title;
};

void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

class AutoplayFormReports : public AutoplayFormTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(AutoplayFormReports, TellsWhatTheRunWonOrLost) {
    const ReportCase& c = GetParam();
    open(c.ticket, 50);
    for (const auto& first : c.draws) scriptDraw(drawAvoiding(c.ticket, first));
    enter(std::to_string(c.draws.size()), "1");
    go();
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, c.text);
    EXPECT_EQ(fake.dialogs.messages[0].title, c.title);
}

// Three spots with two hit pay 2 a coin.
INSTANTIATE_TEST_SUITE_P(
    Autoplay, AutoplayFormReports,
    ::testing::Values(ReportCase{"BrokeEven", {1, 2, 3}, {{1, 2}, {}}, "You broke even!", "Even Steven"},
                      ReportCase{"WonOne", {1, 2, 3}, {{1, 2}}, "Your Have Won 1 Credits", kAppTitle},
                      ReportCase{"LostOne", {1, 2, 3}, {{}}, "You Have Lost 1 Credits", kAppTitle}),
    [](const ::testing::TestParamInfo<ReportCase>& info) { return info.param.name; });

// --- Cancel and closing

TEST_F(AutoplayFormTest, CancelGivesBothWindowsBackAndChangesNothingElse) {
    AutoplayForm& f = open({1, 2}, 50);
    const Snapshot before = snapshot();
    f.click("cancelbutton");
    EXPECT_FALSE(w.registry.isLoaded(AutoplayForm::kName));
    EXPECT_TRUE(board().enabled());
    EXPECT_TRUE(options().enabled());
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(fake.dialogs.messages.empty());
}

TEST_F(AutoplayFormTest, EscapePressesCancel) {
    open({1, 2}, 50).keyDown(keys::Escape);
    EXPECT_FALSE(w.registry.isLoaded(AutoplayForm::kName));
    EXPECT_TRUE(board().enabled());
}

TEST_F(AutoplayFormTest, ClosedByTheSystemItGivesBothWindowsBack) {
    open({1, 2}, 50).close(UnloadMode::System);
    EXPECT_FALSE(w.registry.isLoaded(AutoplayForm::kName));
    EXPECT_TRUE(board().enabled());
    EXPECT_TRUE(options().enabled());
}

// --- coins and tickets that the run does not take as they stand

// A coin bet with Bet One and not yet dealt is the player's: it goes back to
// the balance, and the run stakes its own bet.
TEST_F(AutoplayFormTest, ACoinBetBeforeTheRunGoesBackToTheBalance) {
    open({1, 2}, 50).click("cancelbutton");
    board().click("betone");
    ASSERT_EQ(g.credits, 49);
    ASSERT_EQ(g.coinsin, 1);
    scriptDraw(drawAvoiding({1, 2}));
    enter("1", "2");
    go();
    EXPECT_EQ(g.credits, 48);
    EXPECT_EQ(g.totalbet, 2);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"You Have Lost 2 Credits"});
}

// GO pressed while a deal started on the board waits (at its third number):
// that deal's coin is staked already and stays so, and the deal is settled
// before the run replaces its numbers, so it is paid what they win. The run
// plays inside the wait and reports only its own result; every credit stays
// accounted for.
struct WaitingDealCase {
    const char* name;
    // The waiting deal, on a ticket of 1 and 2, draws `first`, then the
    // lowest numbers not in `avoid`.
    std::vector<int> avoid, first;
    Double win;
};

void PrintTo(const WaitingDealCase& c, std::ostream* os) { *os << c.name; }

class AutoplayFormBeneathADeal : public AutoplayFormTest,
                                 public ::testing::WithParamInterface<WaitingDealCase> {};

TEST_P(AutoplayFormBeneathADeal, SettlesTheWaitingDealBeforeTheRun) {
    const WaitingDealCase& c = GetParam();
    open({1, 2}, 50).click("cancelbutton");
    options().show();
    scriptDraw(drawAvoiding(c.avoid, c.first));
    scriptDraw(drawAvoiding({1, 2}));
    std::vector<Double> heldDuringRun;
    fake.pump.actions.push_back([] {});
    fake.pump.actions.push_back([] {});
    fake.pump.actions.push_back([&] {
        enter("1", "1");
        go();
    });
    // The first wait of the run's own deal.
    fake.pump.actions.push_back([&] { heldDuringRun.push_back(g.credits + g.totalbet - g.coinsout); });
    board().click("betone");
    board().click("start_button");

    EXPECT_EQ(messageTexts(), std::vector<std::string>{"You Have Lost 1 Credits"});
    EXPECT_EQ(heldDuringRun, std::vector<Double>{50});
    EXPECT_EQ(g.totaldeals, 2);
    EXPECT_EQ(g.totalbet, 2);
    EXPECT_EQ(g.coinsout, c.win);
    EXPECT_EQ(g.hopper2, c.win);
    EXPECT_EQ(g.credits, 48 + c.win);
    EXPECT_EQ(g.credits + g.totalbet, 50 + g.coinsout);
    EXPECT_EQ(caption("credits_label"), plainText(48 + c.win));
    EXPECT_EQ(g.coinsin, 0);
    EXPECT_FALSE(w.registry.isLoaded(AutoplayForm::kName));
    EXPECT_TRUE(ctl("betone").enabled());
    EXPECT_EQ(board().pointer(), Pointer::Default);
}

INSTANTIATE_TEST_SUITE_P(
    Autoplay, AutoplayFormBeneathADeal,
    ::testing::Values(WaitingDealCase{"ALosingDeal", {1, 2}, {}, 0},
                      // 1 and 2 are drawn before GO: 2 of 2 pay 12 a coin
                      WaitingDealCase{"AWinningDeal", {}, {1, 2}, 12},
                      // 2 is still to come when GO is pressed: it counts as it would have
                      WaitingDealCase{"AWinStillToBeDrawn", {}, {1, 7, 8, 2}, 12}),
    [](const ::testing::TestParamInfo<WaitingDealCase>& info) { return info.param.name; });

// GO takes only a ticket that Start takes: one outside 2 to 10 marks gets
// Start's answer before any credit moves, and the window stays open with
// the setting as entered.
class AutoplayFormTicket : public AutoplayFormTest, public ::testing::WithParamInterface<std::vector<int>> {};

TEST_P(AutoplayFormTicket, OutsideTwoToTenMarksIsRefusedAsStartRefusesIt) {
    AutoplayForm& f = open(GetParam(), 50);
    f.show();
    enter("2", "4");
    const Snapshot before = snapshot();
    go();
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "Please Choose From 2-10 Spots");
    EXPECT_EQ(fake.dialogs.messages[0].title, "Dudav Aduriva");
    EXPECT_EQ(f.control("repeattext").text(), "2") << "the setting itself was sound";
    EXPECT_EQ(f.control("bettext").text(), "4");
    EXPECT_TRUE(w.registry.isLoaded(AutoplayForm::kName));
    EXPECT_TRUE(f.visible());
    EXPECT_FALSE(board().enabled());
    EXPECT_FALSE(options().enabled());
    EXPECT_EQ(g.autoplaying, 0);
    EXPECT_EQ(g.totaldeals, 0);
    EXPECT_EQ(g.totalbet, 0);
    EXPECT_EQ(snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(Autoplay, AutoplayFormTicket,
                         ::testing::Values(std::vector<int>{}, std::vector<int>{1},
                                           std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
                         [](const ::testing::TestParamInfo<std::vector<int>>& info) {
                             return std::to_string(info.param.size()) + "Marks";
                         });

// --- errors inside the run: the run stops, the deal that failed is void,
// the board is ready for a bet, and the window goes so that the next Auto
// Play Menu opens it afresh.

TEST_F(AutoplayFormTest, AnErrorInTheRunIsAnsweredAndTheBoardIsPlayable) {
    open({1, 2}, 50);
    scriptDraw(drawAvoiding({1, 2}));  // the first deal loses; the second fails
    scriptDraw(drawAvoiding({1, 2}));
    fake.pump.actions.resize(25, [] {});
    fake.pump.actions.push_back([] { throw GameFailure("failed"); });
    enter("3", "2");

    go();

    EXPECT_EQ(messageTexts(), std::vector<std::string>{"This is not a Valid Setting, Please Re-enter"});
    EXPECT_EQ(g.autoplaying, 0);
    EXPECT_EQ(g.totaldeals, 1);
    EXPECT_EQ(g.totalbet, 2);
    EXPECT_EQ(g.credits, 48);
    EXPECT_FALSE(w.registry.isLoaded(AutoplayForm::kName));
    EXPECT_FALSE(options().visible());
    EXPECT_TRUE(board().enabled());
    EXPECT_TRUE(ctl("change_button").enabled());
    EXPECT_TRUE(ctl("betone").enabled());
    EXPECT_EQ(board().pointer(), Pointer::Default);
    EXPECT_FALSE(ctl("autobar").visible());
    EXPECT_FALSE(ctl("autoplaylabel").visible());

    // The next Auto Play Menu opens the window afresh.
    EXPECT_EQ(form().control("Label2").caption(), "You have 48 credits.");
    EXPECT_EQ(form().control("repeattext").text(), "11");
}

// Only the game's own failures are answered as a bad setting: a fault in the
// program during the run reaches the caller, and the player is told nothing.
TEST_F(AutoplayFormTest, AFaultInTheProgramDuringTheRunIsNotShownAsABadSetting) {
    open({1, 2}, 50);
    scriptDraw(drawAvoiding({1, 2}));
    scriptDraw(drawAvoiding({1, 2}));
    fake.pump.actions.resize(25, [] {});
    fake.pump.actions.push_back([] { throw std::logic_error("a fault in the program"); });
    enter("3", "2");

    EXPECT_THROW(go(), std::logic_error);
    EXPECT_TRUE(messageTexts().empty());
}

// The clicks' count of a ticket can come to disagree with its marks (an
// edited ticket): the run goes on, paid by the marks.
TEST_F(AutoplayFormTest, ARunIsPaidByTheMarksWhateverTheCountSays) {
    open({1, 2}, 50);
    scriptDraw(drawAvoiding({1, 2}));
    scriptDraw(drawAvoiding({}, {1, 2}));  // 2 of 2: 12 a coin
    scriptDraw(drawAvoiding({1, 2}));
    fake.pump.actions.resize(20, [] {});
    fake.pump.actions.push_back([this] { g.spotsmarked = 0; });
    enter("3", "2");
    go();
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Your Have Won 18 Credits"});
    EXPECT_EQ(g.credits, 50 - 6 + 24);
    EXPECT_EQ(g.totaldeals, 3);
}

}  // namespace
}  // namespace keno::testing
