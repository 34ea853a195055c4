// The settings window as the game's menu: what its load and activation set,
// Apply, Cancel and Get 100 Credits, New Game and Last Game, the entries
// that open other windows, and the game window's Change button.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/numbers.h"
#include "options_fixture.h"
#include "shell/about.h"
#include "shell/autoplayform.h"
#include "shell/newgamedollars.h"
#include "shell/print2form.h"

namespace keno {
namespace {

using testing::OptionsTest;

// Text Apply shows when there are no credits to play with.
constexpr const char* kNoCredits = "Please choose Load Game or New Game from the Game Menu to receive credits.";

// --- load

TEST_F(OptionsTest, LoadSetsTheBackgroundAndLeavesApplyOff) {
    store("delay", "120");  // moves the bar, whose change handler enables Apply
    // The window is made but not shown, so none of the activation's work has run yet.
    Options& o = options();
    // Background picture set by the load.
    EXPECT_EQ(o.picture(), "optionback");
    EXPECT_EQ(o.control("HScroll1").value(), 120);
    EXPECT_FALSE(o.control("cmdOK").enabled());
    EXPECT_FALSE(o.visible()) << "made, not shown";
}

// The load reads lastcredits and previousgame; any non-zero previousgame, here 2, enables Last
// Game.
TEST_F(OptionsTest, LoadReadsTheLastCreditsAndWhetherThereIsALastGame) {
    store("lastcredits", "1234");
    store("previousgame", "2");
    Options& o = options();
    EXPECT_EQ(g.lastcredits, 1234);
    EXPECT_EQ(g.gameplayed, 2);
    EXPECT_TRUE(o.control("lastgame").enabled());
}

// Last Game's state is fixed at load time. A deal later in the run does not enable it on
// reactivation.
TEST_F(OptionsTest, NoStoredGameDisablesLastGameForTheRun) {
    Options& o = shown();
    EXPECT_EQ(g.gameplayed, 0);
    EXPECT_FALSE(o.control("lastgame").enabled());
    g.gameplayed = 1;  // a deal later in the run
    o.hide();
    // Showing the game window in between makes the second show a fresh activation of the settings
    // window.
    board().show();
    o.show();
    EXPECT_FALSE(o.control("lastgame").enabled());
}

// Auto Play stays off after the load even with 500 credits; only the first show turns it on.
TEST_F(OptionsTest, AutoPlayStaysOffUntilTheFirstActivation) {
    g.credits = 500;
    Options& o = options();
    EXPECT_FALSE(o.control("automenu").enabled());
    o.show();
    EXPECT_TRUE(o.control("automenu").enabled());
}

// --- activation

struct ActivationCase {
    // Case name, also used as the gtest test name.
    std::string name;
    Double credits, coinsout, totalbet;
    // Stored-game marker read at load: 1, 2 or 3 in the cases, 0 for none.
    Integer gameplayed;
    // Whether the game window is shown before the settings window is activated.
    bool boardShown;
    Integer fullmode;
    // Expected enabled state of Auto Play, Stats, Print and Full Screen after activation.
    bool autoplay, stats, print, fullscreen;
};

// Names the case in failure output.
void PrintTo(const ActivationCase& c, std::ostream* os) { *os << c.name; }

class OptionsActivation : public OptionsTest, public ::testing::WithParamInterface<ActivationCase> {};

// Builds the game state after the load, then lets one activation set the four entries from it.
TEST_P(OptionsActivation, SetsTheEntriesFromTheGameState) {
    const ActivationCase& c = GetParam();
    g.fullmode = c.fullmode;
    Options& o = options();
    if (c.fullmode == 1) {  // as the splash leaves it
        o.control("fullscreenmode").setEnabled(true);
        o.control("fullscreenmode").setChecked(true);
    }
    // Set after the window is made, so only the activation sees these values.
    g.credits = c.credits;
    g.coinsout = c.coinsout;
    g.totalbet = c.totalbet;
    g.gameplayed = c.gameplayed;
    if (c.boardShown) {
        // A resumed game type before showing the game window, as a started game would have.
        g.gametype = gameresumed;
        board().show();
    }
    // This show is the activation under test.
    o.show();
    EXPECT_TRUE(boardLoaded()) << "asking whether the game window shows makes one";
    EXPECT_EQ(o.control("automenu").enabled(), c.autoplay);
    EXPECT_EQ(o.control("stats").enabled(), c.stats);
    EXPECT_EQ(o.control("printer").enabled(), c.print);
    EXPECT_EQ(o.control("fullscreenmode").enabled(), c.fullscreen);
}

// Traced through the cases: Auto Play needs more than 20 credits (20 gives off, 21 gives on).
// Stats is on for stored game 1 or when both totals are non-zero. Print is on in those cases or
// with the game shown. Full Screen is on with the game shown or full mode set.
INSTANTIATE_TEST_SUITE_P(
    Options, OptionsActivation,
    ::testing::Values(
        //                name            credits out bet played board full  auto  stats print full
        ActivationCase{"FirstStart", 0, 0, 0, 0, false, 0, false, false, false, false},
        ActivationCase{"Twenty", 20, 0, 0, 0, true, 0, false, false, true, true},
        ActivationCase{"TwentyOne", 21, 0, 0, 0, true, 0, true, false, true, true},
        ActivationCase{"StoredGameOne", 0, 0, 0, 1, false, 0, false, true, true, false},
        ActivationCase{"StoredGameTwo", 0, 0, 0, 2, false, 0, false, false, false, false},
        ActivationCase{"StoredGameThree", 0, 0, 0, 3, false, 0, false, false, false, false},
        ActivationCase{"BothTotals", 0, 5, 8, 3, false, 0, false, true, true, false},
        ActivationCase{"OnlyBet", 30, 0, 8, 3, true, 0, true, false, true, true},
        ActivationCase{"FullModeAtStart", 0, 0, 0, 0, false, 1, false, false, false, true}),
    [](const ::testing::TestParamInfo<ActivationCase>& info) { return info.param.name; });

// Full Screen is on while the game window is shown. With the game window hidden and the mode off,
// the next activation turns it off.
TEST_F(OptionsTest, FullScreenEntryGoesOffWithTheGameWindowGoneAndTheModeOff) {
    Board& b = playing();
    Options& o = options();
    o.show();
    EXPECT_TRUE(o.control("fullscreenmode").enabled());
    o.hide();
    b.hide();
    // The show and hide give a different window the activation before the settings window comes
    // back.
    b.show();  // another window became active in between
    b.hide();
    o.show();
    EXPECT_FALSE(o.control("fullscreenmode").enabled());
}

// --- Apply

TEST_F(OptionsTest, ApplyWithNoCreditsOnlyRefuses) {
    // With no credits, Apply only shows the notice. The speed is not taken, and the game window
    // does not appear.
    Options& o = shown();
    o.control("HScroll1").setValue(300);
    // Set after the bar moved, so any copying of the bar by Apply would overwrite 77.
    g.drawdelay = 77;
    // Clears the fake's timeline so only Apply's effects are checked.
    fake.clearTimeline();
    o.click("cmdOK");
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, kNoCredits);
    EXPECT_EQ(fake.dialogs.messages[0].title, "Keno Settings!");
    EXPECT_EQ(fake.dialogs.messages[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(g.drawdelay, 77) << "the speed is not taken";
    EXPECT_TRUE(o.visible());
    // Apply stays on after the refusal, so it can be pressed again.
    EXPECT_TRUE(o.control("cmdOK").enabled());
    EXPECT_FALSE(board().visible());
}

TEST_F(OptionsTest, ApplyTakesTheSpeedAndHandsOverToTheGame) {
    // One credit is enough for Apply to hand over to the game.
    Board& b = playing(1);
    // Marks this game window so sameBoard() can tell whether Apply made a new one.
    tag(b);
    Options& o = options();
    o.show();
    o.control("HScroll1").setValue(200);
    // Apply must take 200 from the bar, overwriting this 5.
    g.drawdelay = 5;
    o.control("moremoney").setVisible(true);  // as the end of a deal leaves it, but without pressing it
    o.click("cmdOK");
    EXPECT_TRUE(fake.dialogs.messages.empty());
    EXPECT_EQ(g.drawdelay, 200);
    EXPECT_TRUE(b.visible());
    EXPECT_FALSE(o.visible());
    EXPECT_FALSE(o.control("cmdOK").enabled());
    // Apply also hides the Get 100 Credits button.
    EXPECT_FALSE(o.control("moremoney").visible());
    EXPECT_TRUE(sameBoard()) << "no reload without Get 100 Credits";
}

// Get 100 Credits adds 100 credits and sets morecredits. The next Apply then reloads the game
// window with them.
TEST_F(OptionsTest, GetHundredCreditsThenApplyRestartsTheGameWithThem) {
    tag(playing(0));
    // Marks set before the reload; the new game window must show them and recount them.
    g.checks[7] = checkon;
    g.checks[9] = checkon;
    g.spotsmarked = 2;
    Options& o = options();
    o.show();
    o.control("moremoney").setVisible(true);

    o.click("moremoney");
    // Credits go from 0 to 100.
    EXPECT_EQ(g.credits, 100);
    EXPECT_EQ(g.morecredits, 1);
    EXPECT_TRUE(o.control("moremoney").visible());
    EXPECT_TRUE(o.control("cmdOK").enabled());

    // Because morecredits is set, Apply reloads the game window and clears morecredits to 0.
    o.click("cmdOK");
    EXPECT_FALSE(sameBoard());
    Board& b = board();
    EXPECT_TRUE(b.visible());
    EXPECT_EQ(g.gametype, gameresumed);
    EXPECT_EQ(g.morecredits, 0);
    EXPECT_EQ(g.spotsmarked, 2) << "counted afresh from the marks by the game window's load";
    EXPECT_EQ(b.control("credits_label").caption(), "100");
    // The reloaded window draws the check mark for spot 7 from the marks in memory.
    EXPECT_EQ(b.c(7).picture(), "check_mark");
    EXPECT_FALSE(o.visible());
    EXPECT_TRUE(o.control("cmdOK").enabled()) << "stays on after the reload";
    EXPECT_FALSE(o.control("moremoney").visible());
}

// Each press adds 100, so two presses give 200; the second press also hides the button.
TEST_F(OptionsTest, SecondPressGivesTwoHundredAndHidesTheButton) {
    playing(0);
    Options& o = options();
    o.show();
    o.control("moremoney").setVisible(true);
    o.click("moremoney");
    o.click("moremoney");
    EXPECT_EQ(g.credits, 200);
    EXPECT_FALSE(o.control("moremoney").visible());
}

// Cancel keeps the credits and the morecredits flag. A later Apply, after any setting turns Apply
// back on, still reloads the game with them.
TEST_F(OptionsTest, CancelAfterGetHundredCreditsKeepsThemForTheNextApply) {
    Board& b = playing(0);
    tag(b);
    Options& o = options();
    o.show();
    o.control("moremoney").setVisible(true);
    o.click("moremoney");
    o.click("cmdCancel");
    EXPECT_FALSE(o.visible());
    EXPECT_TRUE(sameBoard()) << "the game window is left as it was";
    // The flag survives Cancel.
    EXPECT_EQ(g.morecredits, 1);
    b.click("change_button");
    ASSERT_FALSE(o.control("cmdOK").enabled()) << "Change hands the window over with Apply off";
    o.click("soundon");  // any setting turns it on again
    o.click("cmdOK");
    EXPECT_FALSE(sameBoard());
    // The reload after Cancel shows the 100 credits.
    EXPECT_EQ(board().control("credits_label").caption(), "100");
}

// --- Cancel

TEST_F(OptionsTest, CancelWithTheGameShownOnlyHides) {
    // With a game shown, Cancel hides the window without asking anything.
    playing();
    Options& o = options();
    o.show();
    // Key code 27 is Escape.
    o.keyDown(27);  // Escape presses Cancel
    EXPECT_FALSE(o.visible());
    EXPECT_TRUE(fake.dialogs.messages.empty());
    EXPECT_FALSE(fake.program.ended);
}

// With no game, Cancel asks the quit question instead of hiding. With no answer queued, the
// program keeps running and the window stays loaded and shown.
TEST_F(OptionsTest, CancelWithoutAGameAsksWhetherToQuit) {
    Options& o = shown();
    o.click("cmdCancel");
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "Are You Sure You Want To Quit?");
    EXPECT_FALSE(fake.program.ended);
    EXPECT_TRUE(o.visible());
    EXPECT_FALSE(o.unloaded());
}

// --- New Game

TEST_F(OptionsTest, NewGameResetsTheTotalsAndShowsTheNotice) {
    // New Game unloads the game window, zeroes the five totals and shows the New Game notice. It
    // leaves the credits, the marked count and Apply as they were.
    tag(playing(33));
    g.coinsin = 3;
    g.totalbet = 40;
    g.coinsout = 30;
    g.hopper2 = 20;
    g.totaldeals = 10;
    g.spotsmarked = 4;
    Options& o = options();
    o.show();
    // Saved before the click so Apply's state can be compared afterwards.
    const bool applyBefore = o.control("cmdOK").enabled();
    o.click("newgame");
    EXPECT_FALSE(sameBoard());
    // The game window is unloaded, not merely hidden.
    EXPECT_FALSE(boardLoaded());
    EXPECT_EQ(g.gametype, gamenew);
    EXPECT_FALSE(o.visible());
    // Asserted before get<>() so the check sees the window the click loaded.
    ASSERT_TRUE(w.registry.isLoaded(NewGameDollars::kName));
    EXPECT_TRUE(w.registry.get<NewGameDollars>().visible());
    // coinsin is converted so all five totals fit one Double vector.
    EXPECT_EQ((std::vector<Double>{double(g.coinsin), g.totalbet, g.coinsout, g.hopper2, g.totaldeals}),
              (std::vector<Double>{0, 0, 0, 0, 0}));
    EXPECT_EQ(g.credits, 33) << "the notice sets the 50 credits";
    EXPECT_EQ(g.spotsmarked, 4);
    EXPECT_EQ(o.control("cmdOK").enabled(), applyBefore);
}

// --- Last Game

class LastGameTest : public OptionsTest {
protected:
    // The store as a quit with a game on the board leaves it.
    void storeLastGame(std::vector<int> marks, Double credits = 250) {
        store("previousgame", "1");
        // Credits are written as plain text; the default is 250.
        store("lastcredits", plainText(credits));
        store("totalbet", "400");
        store("coinsout", "380");
        store("hopper2", "120");
        store("totaldeals", "100");
        // Every spot is first written as "0", so no mark key is missing from the store.
        for (int n = 1; n <= kSpots; ++n) store("c" + std::to_string(n), "0", "Options");
        // Runs after the zeroing loop, so these marks overwrite the "0" values.
        for (int n : marks) store("c" + std::to_string(n), "1", "Options");
    }
};

// Last Game replaces the run's state with the stored game: credits, totals and marks. It also
// zeroes coinsin and recounts the marked spots.
TEST_F(LastGameTest, RestoresTheCreditsTotalsAndMarks) {
    storeLastGame({3, 33, 80});
    Options& o = shown();
    // Run values that the restore must overwrite or reset.
    g.coinsin = 2;
    g.spotsmarked = 7;
    g.checks[5] = checkon;  // a mark of the run, not of the stored game
    o.click("lastgame");
    Board& b = board();
    EXPECT_TRUE(b.visible());
    EXPECT_FALSE(o.visible());
    EXPECT_EQ(g.gametype, gamelast);
    EXPECT_EQ(g.credits, 250);
    EXPECT_EQ(g.coinsin, 0);
    EXPECT_EQ((std::vector<Double>{g.totalbet, g.coinsout, g.hopper2, g.totaldeals}),
              (std::vector<Double>{400, 380, 120, 100}));
    // Spot 5, marked in the run, must come back off; only 3, 33 and 80 are on.
    for (int n = 1; n <= kSpots; ++n)
        EXPECT_EQ(g.checks[static_cast<std::size_t>(n)], (n == 3 || n == 33 || n == 80) ? checkon : checkoff) << n;
    // Recounted from the three restored marks, replacing the 7.
    EXPECT_EQ(g.spotsmarked, 3);
    EXPECT_EQ(b.control("credits_label").caption(), "250");
    EXPECT_EQ(b.c(33).picture(), "check_mark");
    // Apply is on after Last Game.
    EXPECT_TRUE(o.control("cmdOK").enabled());
}

// Each Last Game reads the store again, so a second one undoes the changes made in between.
TEST_F(LastGameTest, TwiceInARunRestoresTheSameState) {
    storeLastGame({10, 20});
    Options& o = shown();
    o.click("lastgame");
    g.credits = 3;
    g.totalbet = 999;
    g.checks[10] = checkoff;
    g.checks[11] = checkon;
    o.show();
    o.click("lastgame");
    EXPECT_EQ(g.credits, 250);
    EXPECT_EQ(g.totalbet, 400);
    EXPECT_EQ(g.checks[10], checkon);
    EXPECT_EQ(g.checks[11], checkoff);
    EXPECT_EQ(g.spotsmarked, 2);
}

// One key to overwrite, its section, and the damaged text written there.
struct DamagedCase {
    std::string key, section, value;
};

// Names the case as key=value.
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.key << "=" << c.value; }

class LastGameDamaged : public LastGameTest, public ::testing::WithParamInterface<DamagedCase> {};

// One damaged key makes Last Game refuse with a message. The game in play keeps its window,
// credits, totals and marks.
TEST_P(LastGameDamaged, IsRefusedWithoutTouchingTheGameInPlay) {
    storeLastGame({1, 2});
    // Written after storeLastGame, so this value replaces the good one.
    store(GetParam().key, GetParam().value, GetParam().section);
    // Tagged so sameBoard() can confirm the game window was not reloaded.
    tag(playing(60));
    g.totalbet = 8;
    g.checks[50] = checkon;
    Options& o = options();
    o.show();
    // previousgame "1" keeps the entry enabled, so the click really attempts the restore.
    ASSERT_TRUE(o.control("lastgame").enabled());
    o.click("lastgame");
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "The last game could not be restored: its stored values are damaged.");
    EXPECT_TRUE(sameBoard());
    EXPECT_EQ(g.credits, 60);
    EXPECT_EQ(g.totalbet, 8);
    EXPECT_EQ(g.checks[50], checkon);
    // Stored mark 1 must not leak into the game in play.
    EXPECT_EQ(g.checks[1], checkoff);
    EXPECT_TRUE(o.visible());
}

// Cases: text, a negative amount, trailing characters, a fraction where a whole number is needed,
// nan, a value too large for a double, and mark values other than "0" and "1".
INSTANTIATE_TEST_SUITE_P(
    Options, LastGameDamaged,
    ::testing::Values(DamagedCase{"lastcredits", "options", "lots"}, DamagedCase{"lastcredits", "options", "-5"},
                      DamagedCase{"totalbet", "options", "12x"}, DamagedCase{"coinsout", "options", "3.5"},
                      DamagedCase{"hopper2", "options", "nan"}, DamagedCase{"totaldeals", "options", "1e999"},
                      DamagedCase{"c17", "Options", "2"}, DamagedCase{"c80", "Options", "yes"}));

// Stored amounts count only while one credit more or less still changes
// them: up to 999,999,999,999,999 they are taken, from 10^15 on the last game
// reads as damaged and nothing changes.
struct AmountCase {
    // Amount key and its stored text.
    std::string key, value;
    // Whether the value should be restored rather than refused.
    bool taken;
};

void PrintTo(const AmountCase& c, std::ostream* os) { *os << c.key << "=" << c.value; }

class LastGameAmount : public LastGameTest, public ::testing::WithParamInterface<AmountCase> {
protected:
    // Where Last Game puts the key's value.
    Double restored(const std::string& key) const {
        if (key == "lastcredits") return g.credits;
        if (key == "coinsout") return g.coinsout;
        if (key == "totalbet") return g.totalbet;
        if (key == "hopper2") return g.hopper2;
        return g.totaldeals;
    }
};

// Either the value is restored exactly, or the whole restore is refused and the running game is
// unchanged.
TEST_P(LastGameAmount, IsTakenOnlyWhileEveryCreditCounts) {
    const AmountCase& c = GetParam();
    storeLastGame({1, 2});
    // Overwrites storeLastGame's value for this one key.
    store(c.key, c.value);
    tag(playing(60));
    g.totalbet = 8;
    Options& o = options();
    o.show();
    o.click("lastgame");
    if (c.taken) {
        EXPECT_TRUE(fake.dialogs.messages.empty());
        // Every accepted case stores 999999999999999, so one constant covers them all.
        EXPECT_EQ(restored(c.key), 999999999999999.0);
        EXPECT_EQ(g.gametype, gamelast);
        // Nothing below applies to a restored case.
        return;
    }
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "The last game could not be restored: its stored values are damaged.");
    EXPECT_TRUE(sameBoard());
    EXPECT_EQ(g.credits, 60);
    // The game in play keeps its bet of 8 and the zero totals it started with.
    EXPECT_EQ((std::vector<Double>{g.totalbet, g.coinsout, g.hopper2, g.totaldeals}),
              (std::vector<Double>{8, 0, 0, 0}));
    EXPECT_EQ(g.checks[1], checkoff);
    EXPECT_TRUE(o.visible());
}

// Five keys times four values makes 20 cases: the largest accepted amount, 10^15 and 10^17 in
// digits, and 10^17 in exponent form.
std::vector<AmountCase> amountCases() {
    std::vector<AmountCase> out;
    for (const char* key : {"lastcredits", "coinsout", "totalbet", "hopper2", "totaldeals"}) {
        out.push_back({key, "999999999999999", true});
        out.push_back({key, "1000000000000000", false});
        out.push_back({key, "100000000000000000", false});
        out.push_back({key, "1e17", false});
    }
    return out;
}

// ValuesIn takes the cases from the vector amountCases() builds.
INSTANTIATE_TEST_SUITE_P(Options, LastGameAmount, ::testing::ValuesIn(amountCases()));

// --- the entries that open windows

TEST_F(OptionsTest, EntriesOpenTheirWindows) {
    g.credits = 100;
    Options& o = shown();
    o.click("aboutform");
    EXPECT_TRUE(w.registry.isLoaded(About::kName));
    EXPECT_TRUE(w.registry.get<About>().visible());
    // Shows the settings window again after About opened, so Auto Play is clicked from it.
    o.show();
    ASSERT_TRUE(o.control("automenu").enabled());
    o.click("automenu");
    EXPECT_TRUE(w.registry.isLoaded(AutoplayForm::kName));
    EXPECT_TRUE(w.registry.get<AutoplayForm>().visible());
}

// With a game shown, Print is enabled and opens the print window.
TEST_F(OptionsTest, PrintOpensTheBraggingBoard) {
    playing();
    Options& o = options();
    o.show();
    ASSERT_TRUE(o.control("printer").enabled());
    o.click("printer");
    EXPECT_TRUE(w.registry.isLoaded(Print2Form::kName));
    EXPECT_TRUE(w.registry.get<Print2Form>().visible());
}

// --- the game window's Change button

TEST_F(OptionsTest, ChangeButtonShowsTheSettingsWithTheTotals) {
    Board& b = playing();
    Options& o = options();
    // Turned on first, so the check below shows that Change turns it off.
    o.control("cmdOK").setEnabled(true);
    g.totalbet = 1234567;
    g.coinsout = 950;
    g.totaldeals = 0;
    b.click("change_button");
    EXPECT_TRUE(o.visible());
    EXPECT_EQ(w.registry.active(), &o);
    // Amounts are shown with digit grouping, for example 1234567 as "1,234,567".
    EXPECT_EQ(o.control("bet_total").caption(), "1,234,567");
    EXPECT_EQ(o.control("credits_won").caption(), "950");
    // A total of 0 is shown as empty text.
    EXPECT_EQ(o.control("deals_label").caption(), "");
    // The pay rate is coinsout divided by totalbet, formatted as a percentage with English
    // separators.
    EXPECT_EQ(o.control("payrate").caption(), percentText(950.0 / 1234567, fake::kEnglish));
    EXPECT_FALSE(o.control("cmdOK").enabled());
    EXPECT_TRUE(b.visible());
    EXPECT_TRUE(b.enabled());
    EXPECT_TRUE(fake.dialogs.messages.empty());
}

// With no bet, the earlier percentage text is kept and no notice appears. The zero bet total is
// shown empty.
TEST_F(OptionsTest, ChangeButtonWithNoBetKeepsTheEarlierPercentage) {
    Board& b = playing();
    Options& o = options();
    o.control("payrate").setCaption("12.50%");
    g.totalbet = 0;
    g.coinsout = 0;
    // Cleared so that only Change's repaints are in the timeline.
    fake.clearTimeline();
    b.click("change_button");
    EXPECT_EQ(o.control("payrate").caption(), "12.50%");
    EXPECT_EQ(o.control("bet_total").caption(), "");
    EXPECT_TRUE(fake.dialogs.messages.empty()) << "no return-percentage notice";
    // Each total is repainted at once, in order.
    const auto repaints = fake.linesStartingWith("repaint ");
    // The three totals are repainted in exactly this order and no others.
    EXPECT_EQ(repaints, (std::vector<std::string>{"repaint bet_total", "repaint credits_won", "repaint deals_label"}));
}

}  // namespace
}  // namespace keno

namespace keno {
namespace {

// The settings window left open beside the game takes its entries during a
// deal's waits; a new game chosen there ends the deal under way cleanly.
TEST_F(OptionsTest, NewGameDuringADealEndsThatDeal) {
    // The settings window is opened beside the game, and New Game is chosen while the deal waits.
    Board& b = playing(20);
    Options& o = options();
    b.click("change_button");
    ASSERT_TRUE(o.visible());
    // Bets one coin and marks spots 1 to 4 before the deal.
    b.click("betone");
    for (int n = 1; n <= 4; ++n) b.click("c" + std::to_string(n));
    // The fake message pump runs this click at the deal's first wait.
    fake.pump.actions.push_back([&] { o.click("newgame"); });
    fake.clearTimeline();
    b.click("start_button");
    // New Game unloads the game window even with a deal under way.
    EXPECT_FALSE(boardLoaded());
    EXPECT_EQ(g.gametype, gamenew);
    // The totals are zeroed, even though the deal had started.
    EXPECT_EQ(g.totalbet, 0);
    EXPECT_EQ(g.totaldeals, 0);
    EXPECT_EQ(g.coinsin, 0);
    // Exactly one "events" entry shows the deal went no further than its first wait.
    EXPECT_EQ(count("events"), 1) << "the deal stopped at its first wait";
    EXPECT_TRUE(w.registry.get<NewGameDollars>().visible());
}

// A quit answered during a deal's wait saves the state of that moment, with
// the deal paid as if it had run to its end.
TEST_F(OptionsTest, QuitDuringADealSavesTheMomentsState) {
    // A quit answered during the deal's first wait saves that moment's state, with the deal paid
    // as if it had finished.
    Board& b = playing(20);
    Options& o = options();
    b.click("change_button");
    // Two coins bet, so the deal charges 2 of the 20 credits.
    b.click("betone");
    b.click("betone");
    for (int n = 1; n <= 4; ++n) b.click("c" + std::to_string(n));
    fake.dialogs.answers.push_back(MsgResult::Yes);
    // The pump presses Exit at the deal's first wait; the queued Yes answers the quit question.
    fake.pump.actions.push_back([&] { o.click("exit"); });
    b.click("start_button");
    EXPECT_TRUE(fake.program.ended);
    // Saved credits are 20 − 2 plus the deal's pay; for example, a pay of 5 would save "23".
    EXPECT_EQ(stored("lastcredits"), plainText(18 + g.coinsout)) << "two coins were charged for the deal";
    EXPECT_EQ(stored("coinsout"), plainText(g.coinsout));
    EXPECT_EQ(stored("totalbet"), "2");
    // The interrupted deal counts as one deal.
    EXPECT_EQ(stored("totaldeals"), "1");
    EXPECT_EQ(stored("c4", "Options"), "1");
}

}  // namespace
}  // namespace keno
