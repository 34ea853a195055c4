// The print window and the ticket window: the grey bands, printing the game
// window and the ticket as often as the printer dialog asks, the player's
// name, the totals and the return percentage.

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/errors.h"
#include "fake/fake_platform.h"
#include "machine/board.h"
#include "shell/options.h"
#include "shell/print2form.h"
#include "shell/statsform.h"

namespace keno {
namespace {

class PrintWindowsTest : public ::testing::Test {
protected:
    // Owns the fake platform, registry and game state. g and fake bind to members of w, so they
    // must stay declared after it.
    fake::World w;
    Global& g = w.g;
    fake::FakePlatform& fake = w.fake;

    void SetUp() override { g.soundflag = soundsilent; }

    // The game window, shown or left hidden as the settings window leaves it.
    Board& board(bool shown) {
        g.gametype = gameresumed;
        g.credits = 50;
        Board& b = w.registry.get<Board>();
        if (shown) b.show();
        return b;
    }
    Print2Form& print() { return w.registry.get<Print2Form>(); }
    StatsForm& ticket() { return w.registry.get<StatsForm>(); }
    // Command2 closes and unloads the ticket, so the next ticket() creates a new one whose load
    // looks up the name again.
    void reopenTicket() {
        ticket().click("Command2");
        ASSERT_FALSE(w.registry.isLoaded(StatsForm::kName));
    }
    std::vector<std::string> messageTexts() const {
        std::vector<std::string> out;
        for (const auto& m : fake.dialogs.messages) out.push_back(m.text);
        return out;
    }
    std::string storedName() { return fake.store.get(kAppTitle, "options", "playersname"); }
    // Tells a stored empty name apart from no stored name, which storedName cannot do.
    bool nameStored() const {
        return fake.store.values.contains(fake::FakeStore::path(kAppTitle, "options", "playersname"));
    }
    // Counts the input prompts on the timeline, one for each time the name was asked.
    long inputsAsked() const { return static_cast<long>(fake.linesStartingWith("input ").size()); }
};

// --- the grey bands

class ShadeBands : public PrintWindowsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ShadeBands, SixtyFourBandsFromLightGreyToBlack) {
    Print2Form& p = print();
    Form* target = &p;
    // The ticket asks for the name when it loads, so an answer is queued before it is referenced.
    // It is shaded through the print window's ShadeForm, while the print window gets its own bands
    // without this call.
    if (std::string(GetParam()) == StatsForm::kName) {
        fake.dialogs.inputs.push_back("Ann");
        target = &ticket();
        p.ShadeForm(*target);
    }
    const auto& bands = target->drawings();
    ASSERT_EQ(bands.size(), 64u);
    const double width = target->row().width;
    const double height = target->row().height;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        // Band 0 is grey 252, and each band is 4 darker, down to band 63 at 252 - 252 = 0, which
        // is black.
        const auto grey = static_cast<std::uint8_t>(252 - 4 * i);
        EXPECT_EQ(bands[i].color, (Rgb{grey, grey, grey})) << i;
        EXPECT_EQ(bands[i].x1, 0);
        EXPECT_EQ(bands[i].x2, width);
        // The edges come from floating division, so they are checked with tolerance here.
        // Neighbouring edges are then checked for exact equality, so no gap or overlap appears.
        EXPECT_FLOAT_EQ(bands[i].y1, height * static_cast<double>(i) / 64) << i;
        EXPECT_FLOAT_EQ(bands[i].y2, height * static_cast<double>(i + 1) / 64) << i;
        if (i > 0) {
            EXPECT_EQ(bands[i].y1, bands[i - 1].y2) << "bands " << i - 1 << " and " << i << " meet";
        }
    }
    EXPECT_EQ(bands.front().y1, 0);
    EXPECT_EQ(bands.back().y2, height);
    EXPECT_EQ(bands.back().color, (Rgb{0, 0, 0}));
    EXPECT_GE(static_cast<long>(fake.linesStartingWith("repaint " + target->name()).size()), 1);
}

INSTANTIATE_TEST_SUITE_P(PrintWindows, ShadeBands, ::testing::Values(Print2Form::kName, StatsForm::kName));

// --- the print window follows the game window

TEST_F(PrintWindowsTest, PrintKenoBoardFollowsTheGameWindow) {
    Board& b = board(false);
    Print2Form& p = print();
    p.show();
    EXPECT_FALSE(p.control("printboard").enabled());
    EXPECT_EQ(p.control("printboard").caption(), "Display Keno Board To Print");

    // Showing the board alone changes nothing; the print window updates its button when it is
    // activated.
    b.show();
    p.activate();
    EXPECT_TRUE(p.control("printboard").enabled());
    EXPECT_EQ(p.control("printboard").caption(), "Print Keno Board");

    // Hiding the board and activating it, then the print window, turns the button back to its
    // prompt.
    b.hide();
    b.activate();
    p.activate();
    EXPECT_FALSE(p.control("printboard").enabled());
    EXPECT_EQ(p.control("printboard").caption(), "Display Keno Board To Print");
}

TEST_F(PrintWindowsTest, WithTheGameWindowShownPrintKenoBoardIsReady) {
    board(true);
    Print2Form& p = print();
    p.show();
    EXPECT_TRUE(p.control("printboard").enabled());
    EXPECT_EQ(p.control("printboard").caption(), "Print Keno Board");
}

// --- printing the game window

struct CopiesCase {
    const char* name;
    std::optional<int> copies;  // nullopt: the dialog is cancelled
    bool printerWorks;
    std::size_t sent;           // pages that came out
    int job;                    // pages of the one job sent, 0: no job
};

// Every copy of a request goes out in one job.
std::vector<std::pair<std::string, int>> jobsFor(const CopiesCase& c, const std::string& window) {
    if (c.job == 0) return {};
    return {{window, c.job}};
}

void PrintTo(const CopiesCase& c, std::ostream* os) { *os << c.name; }

class PrintCopies : public PrintWindowsTest, public ::testing::WithParamInterface<CopiesCase> {};

TEST_P(PrintCopies, PrintsTheGameWindowAsOftenAsAsked) {
    const CopiesCase& c = GetParam();
    board(true);
    print().show();
    // The answer the printer dialog will give; nullopt cancels it.
    fake.dialogs.copies.push_back(c.copies);
    fake.printer.ok = c.printerWorks;
    print().click("printboard");
    EXPECT_EQ(fake.printer.jobs, jobsFor(c, Board::kName));
    EXPECT_EQ(fake.printer.printed, std::vector<std::string>(c.sent, Board::kName));
    EXPECT_TRUE(fake.dialogs.messages.empty()) << "a print ends quietly";
    // Printing leaves the window loaded.
    EXPECT_TRUE(w.registry.isLoaded(Print2Form::kName));
}

TEST_P(PrintCopies, PrintsTheTicketAsOftenAsAsked) {
    const CopiesCase& c = GetParam();
    // The ticket asks for a name on load, and its totals come from these globals.
    fake.dialogs.inputs.push_back("Ann");
    g.totalbet = 100;
    g.coinsout = 95;
    ticket().show();
    fake.dialogs.copies.push_back(c.copies);
    fake.printer.ok = c.printerWorks;
    ticket().click("Command1");
    EXPECT_EQ(fake.printer.jobs, jobsFor(c, StatsForm::kName));
    EXPECT_EQ(fake.printer.printed, std::vector<std::string>(c.sent, StatsForm::kName));
    EXPECT_TRUE(fake.dialogs.messages.empty()) << "a print ends quietly";
    EXPECT_TRUE(w.registry.isLoaded(StatsForm::kName));
}

// A count of 0, a cancel or a count above what the dialog allows sends no job. A failing printer
// still receives the one 3-copy job but prints nothing.
INSTANTIATE_TEST_SUITE_P(PrintWindows, PrintCopies,
                         ::testing::Values(CopiesCase{"OneCopy", 1, true, 1, 1}, CopiesCase{"ThreeCopies", 3, true, 3, 3},
                                           CopiesCase{"Cancelled", std::nullopt, true, 0, 0},
                                           CopiesCase{"NoCopies", 0, true, 0, 0},
                                           CopiesCase{"MoreThanTheDialogAllows", 40000, true, 0, 0},
                                           // the job fails: nothing comes out
                                           CopiesCase{"PrinterFails", 3, false, 0, 3}),
                         [](const ::testing::TestParamInfo<CopiesCase>& info) { return info.param.name; });

// A printer's own failure ends the printing quietly; a fault in the program
// is not taken for one.
TEST_F(PrintWindowsTest, OnlyAPrintingFailureIsSwallowed) {
    Board& b = board(true);
    // Two dialog answers, one for each printcopies call below.
    fake.dialogs.copies = {2, 2};
    fake.printer.fault = [] { throw GameFailure("the printer went away"); };
    // A GameFailure from the printer is swallowed and the call returns 0; any other exception
    // propagates.
    EXPECT_EQ(printcopies(fake.platform, b), 0);
    fake.printer.fault = [] { throw std::logic_error("a fault in the program"); };
    EXPECT_THROW(printcopies(fake.platform, b), std::logic_error);
}

TEST_F(PrintWindowsTest, AHiddenGameWindowIsNotPrinted) {
    board(false);
    print().printkenoboard();
    // The refusal is a message with the application's title, and no printer dialog is opened.
    EXPECT_EQ(messageTexts(), std::vector<std::string>{" display keno board to print"});
    EXPECT_EQ(fake.dialogs.messages[0].title, kAppTitle);
    EXPECT_TRUE(fake.linesStartingWith("printer-dialog").empty());
    EXPECT_TRUE(fake.printer.printed.empty());
}

TEST_F(PrintWindowsTest, PrintKenoStatsOpensTheTicketBesideThePrintWindow) {
    board(true);
    fake.dialogs.inputs.push_back("Ann");
    print().show();
    print().click("printoptions");
    EXPECT_TRUE(ticket().visible());
    EXPECT_TRUE(print().visible());
    // Cancel unloads only the print window; the ticket it opened stays loaded.
    print().click("cancel");
    EXPECT_FALSE(w.registry.isLoaded(Print2Form::kName));
    EXPECT_TRUE(w.registry.isLoaded(StatsForm::kName));
}

// --- the player's name

TEST_F(PrintWindowsTest, TheFirstTicketAsksForTheNameAndLaterOnesRememberIt) {
    fake.dialogs.inputs.push_back("Ann");
    EXPECT_EQ(ticket().control("namelabel").caption(), "Ann");
    EXPECT_EQ(fake.linesStartingWith("input "), std::vector<std::string>{"input Please enter Your Name."});
    EXPECT_EQ(g.playersname, "Ann");
    EXPECT_EQ(storedName(), "Ann");

    // The reopened ticket takes the name from the store even though the global was cleared, and it
    // asks no second time.
    reopenTicket();
    g.playersname.clear();
    EXPECT_EQ(ticket().control("namelabel").caption(), "Ann");
    EXPECT_EQ(g.playersname, "Ann");
    EXPECT_EQ(inputsAsked(), 1);
}

TEST_F(PrintWindowsTest, ACancelledNameIsEmptyAndAskedForAgain) {
    fake.dialogs.inputs.push_back(std::nullopt);
    EXPECT_EQ(ticket().control("namelabel").caption(), "");
    // A cancelled prompt still stores an empty name, yet the next ticket asks again: an empty
    // stored name counts as none.
    EXPECT_TRUE(nameStored());
    EXPECT_EQ(storedName(), "");

    reopenTicket();
    fake.dialogs.inputs.push_back("Bob");
    EXPECT_EQ(ticket().control("namelabel").caption(), "Bob");
    EXPECT_EQ(inputsAsked(), 2);
}

// Stored by an earlier run, or by hand: shown as it stands, markup and all.
TEST_F(PrintWindowsTest, AStoredNameIsShownAsWrittenWithoutAsking) {
    fake.store.set(kAppTitle, "options", "playersname", "<b>Cy</b>");
    EXPECT_EQ(ticket().control("namelabel").caption(), "<b>Cy</b>");
    EXPECT_EQ(inputsAsked(), 0);
}

// The typed name, an empty answer, or a cancelled prompt.
class NewPlayer : public PrintWindowsTest, public ::testing::WithParamInterface<std::optional<std::string>> {};

TEST_P(NewPlayer, ReplacesTheStoredNameWithWhateverIsTyped) {
    fake.store.set(kAppTitle, "options", "playersname", "Ann");
    StatsForm& t = ticket();
    fake.dialogs.inputs.push_back(GetParam());
    t.click("newplayer");
    // A cancel leaves the name empty, just as an empty answer does.
    const std::string typed = GetParam().value_or("");
    EXPECT_EQ(t.control("namelabel").caption(), typed);
    EXPECT_EQ(g.playersname, typed);
    EXPECT_EQ(storedName(), typed);
}

INSTANTIATE_TEST_SUITE_P(PrintWindows, NewPlayer,
                         ::testing::Values(std::optional<std::string>("Dee"), std::optional<std::string>(""),
                                           std::optional<std::string>()));

TEST_F(PrintWindowsTest, ANameThatCannotBeStoredIsKeptForThisRun) {
    fake.store.failWrites = true;
    fake.dialogs.inputs.push_back("Ann");
    EXPECT_EQ(ticket().control("namelabel").caption(), "Ann");
    EXPECT_EQ(g.playersname, "Ann");
    // A failed write neither stops the ticket nor loses the name for this run.
    EXPECT_EQ(ticket().control("bet_total").caption(), "0") << "the rest of the ticket is filled";
}

// --- the totals and the return

struct TotalsCase {
    const char* name;
    Double totalbet, coinsout, totaldeals;
    std::string bet, won, deals, payrate;
    bool toldNotAvailable;
};

void PrintTo(const TotalsCase& c, std::ostream* os) { *os << c.name; }

class TicketTotals : public PrintWindowsTest, public ::testing::WithParamInterface<TotalsCase> {};

TEST_P(TicketTotals, ShowsThePlainTotalsAndTheReturn) {
    const TotalsCase& c = GetParam();
    fake.store.set(kAppTitle, "options", "playersname", "Ann");
    g.totalbet = c.totalbet;
    g.coinsout = c.coinsout;
    g.totaldeals = c.totaldeals;
    StatsForm& t = ticket();
    EXPECT_EQ(t.control("bet_total").caption(), c.bet);
    EXPECT_EQ(t.control("credits_won").caption(), c.won);
    EXPECT_EQ(t.control("deals_label").caption(), c.deals);
    EXPECT_EQ(t.control("payrate").caption(), c.payrate);
    EXPECT_EQ(messageTexts(), c.toldNotAvailable ? std::vector<std::string>{"Return percentage not available yet."}
                                                 : std::vector<std::string>{});
}

// Both N/A rows have nothing won, and each shows a message. 95 / 100 gives 95.00%; 6789 / 12345 =
// 0.54994 gives 54.99%. Figures are shown without separators.
INSTANTIATE_TEST_SUITE_P(
    PrintWindows, TicketTotals,
    ::testing::Values(TotalsCase{"NothingPlayed", 0, 0, 0, "0", "0", "0", "N/A", true},
                      TotalsCase{"NothingWon", 40, 0, 10, "40", "0", "10", "N/A", true},
                      TotalsCase{"NinetyFivePercent", 100, 95, 25, "100", "95", "25", "95.00%", false},
                      TotalsCase{"NoThousandsSeparator", 12345, 6789, 3086, "12345", "6789", "3086", "54.99%",
                                 false}),
    [](const ::testing::TestParamInfo<TotalsCase>& info) { return info.param.name; });

TEST_F(PrintWindowsTest, AnOpenTicketIsBroughtToTheFrontAsItIs) {
    board(true);
    fake.dialogs.inputs.push_back("Ann");
    print().show();
    print().click("printoptions");
    g.totalbet = 8;
    print().activate();
    print().click("printoptions");
    // The second click brings forward the existing ticket without refilling it: bet_total stays
    // "0" although totalbet is now 8, and no second name prompt appears.
    EXPECT_EQ(ticket().control("bet_total").caption(), "0");
    EXPECT_EQ(inputsAsked(), 1);
}

}  // namespace
}  // namespace keno
