// The settings store: the preferences read when the settings window is
// made, and the quit question with what a quit saves.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "options_fixture.h"

namespace keno {
namespace {

using testing::OptionsTest;

// Exact text of the quit question; the quit tests compare the first dialog's text against it.
constexpr const char* kQuit = "Are You Sure You Want To Quit?";

// --- reading the preferences

struct SoundCase {
    // Raw text written under "sound" in the "Options" section before the window is made. An empty
    // value means the key is not written at all.
    std::string stored;
    // Flag the load should leave. It also decides which of the two sound entries must end up
    // checked.
    Integer soundflag;
};

class StoredSound : public OptionsTest, public ::testing::WithParamInterface<SoundCase> {};

// Makes the window over the seeded store, then checks the flag and both check marks against the
// one expected value, so exactly one entry is checked.
TEST_P(StoredSound, SetsTheFlagAndItsCheckMarks) {
    // The empty case skips the write, reproducing a store with no sound key rather than one
    // holding an empty value.
    if (!GetParam().stored.empty()) store("sound", GetParam().stored, "Options");
    Options& o = options();
    EXPECT_EQ(g.soundflag, GetParam().soundflag);
    EXPECT_EQ(o.control("soundon").checked(), GetParam().soundflag == soundplay);
    EXPECT_EQ(o.control("soundoff").checked(), GetParam().soundflag == soundsilent);
}

// Anything but 0 and 1 would silence the game with On checked: such a
// value reads as sound on.
INSTANTIATE_TEST_SUITE_P(Options, StoredSound,
                         ::testing::Values(SoundCase{"", soundplay}, SoundCase{"0", soundplay},
                                           SoundCase{"1", soundsilent}, SoundCase{" 1 ", soundsilent},
                                           SoundCase{"2", soundplay}, SoundCase{"-1", soundplay},
                                           SoundCase{"loud", soundplay}, SoundCase{"70000", soundplay}));

// One stored delay and the delay the load should settle on.
struct DelayCase {
    std::string stored;
    Long drawdelay;
};

class StoredDelay : public OptionsTest, public ::testing::WithParamInterface<DelayCase> {};

// Besides the delay, checks that the bar shows the same value, that Apply is off after the load,
// and that both labels got text.
TEST_P(StoredDelay, SetsTheSpeedBarAndTheDelay) {
    if (!GetParam().stored.empty()) store("delay", GetParam().stored);
    Options& o = options();
    EXPECT_EQ(g.drawdelay, GetParam().drawdelay);
    // The bar and the delay must agree. For example, "120" gives 120 on both, and "501" gives 50
    // on both.
    EXPECT_EQ(o.control("HScroll1").value(), GetParam().drawdelay);
    // Apply must be off even when the load moved the bar, whose change handler would otherwise
    // leave Apply on.
    EXPECT_FALSE(o.control("cmdOK").enabled());
    EXPECT_FALSE(o.control("Label1").caption().empty());
    EXPECT_FALSE(o.control("Label3").caption().empty());
}

// 0 and anything outside the bar's range 1 to 500 give 50.
INSTANTIATE_TEST_SUITE_P(Options, StoredDelay,
                         ::testing::Values(DelayCase{"", 50}, DelayCase{"0", 50}, DelayCase{"1", 1},
                                           DelayCase{"120", 120}, DelayCase{"500", 500}, DelayCase{"501", 50},
                                           DelayCase{"-3", 50}, DelayCase{"fast", 50},
                                           DelayCase{"99999999999", 50}, DelayCase{"64.5", 64},
                                           DelayCase{"65.5", 66}));

// A whole-number key is read in the player's forms; what the store itself
// wrote reads the same in every region.
struct RegionDelayCase {
    // Region label, used only to name the case in failure output.
    const char* name;
    // Separators installed in the fake locale before the window's load reads the key.
    NumberSeparators separators;
    std::string stored;
    // Delay expected after the region's reading, with the 50 fallback for values off the bar.
    Long drawdelay;
};

// Lets gtest name each case by region and quoted stored text, so " 120 " shows its spaces in
// failure messages.
void PrintTo(const RegionDelayCase& c, std::ostream* os) { *os << c.name << " \"" << c.stored << '"'; }

class StoredDelayInRegion : public OptionsTest, public ::testing::WithParamInterface<RegionDelayCase> {};

// Only the delay is checked; the bar and labels are covered by StoredDelay.
TEST_P(StoredDelayInRegion, ReadsTheKeyInTheRegionsForm) {
    // Must come before options(), since the load reads the key in the locale in force when the
    // window is made.
    fake.locale.numbers = GetParam().separators;
    store("delay", GetParam().stored);
    options();
    EXPECT_EQ(g.drawdelay, GetParam().drawdelay);
}

// Worked cases: English reads "2,5" as 25 because the comma groups digits. German reads it as 2.5,
// which gives 2, while "3,5" gives 4, matching "64.5" giving 64 and "65.5" giving 66 in English.
// German "64.5" is 645, which is past 500 and falls back to 50.
INSTANTIATE_TEST_SUITE_P(
    Options, StoredDelayInRegion,
    ::testing::Values(RegionDelayCase{"English", fake::kEnglish, "2,5", 25},
                      RegionDelayCase{"German", fake::kGerman, "2,5", 2},
                      RegionDelayCase{"German", fake::kGerman, "3,5", 4},
                      RegionDelayCase{"French", fake::kFrench, "2,5", 2},
                      RegionDelayCase{"English", fake::kEnglish, "64.5", 64},
                      RegionDelayCase{"German", fake::kGerman, "64.5", 50},  // 645: beyond the bar
                      RegionDelayCase{"French", fake::kFrench, "64.5", 50},  // not a number there
                      RegionDelayCase{"German", fake::kGerman, "120", 120},
                      RegionDelayCase{"French", fake::kFrench, " 120 ", 120}));

// A stored 1 is the bar's own starting value, so the load writes nothing to the bar. Label3's text
// must still be set on that path.
TEST_F(OptionsTest, AStoredDelayOfOneLeavesTheBarAloneButStillNamesTheSpeed) {
    store("delay", "1");
    Options& o = options();
    // The fake logs each control write as a timeline line; no "set HScroll1.value" line means the
    // bar was never written.
    EXPECT_TRUE(fake.linesStartingWith("set HScroll1.value").empty()) << "the bar already stood at 1";
    EXPECT_EQ(o.control("Label3").caption(), "I think the above says it all!");
    EXPECT_EQ(g.drawdelay, 1);
}

// With an empty store, shown() must give the defaults: sound on, delay 50, no Last Game, and zero
// totals, without any message.
TEST_F(OptionsTest, AFirstRunStartsWithTheDefaults) {
    Options& o = shown();
    EXPECT_EQ(g.soundflag, soundplay);
    EXPECT_TRUE(o.control("soundon").checked());
    EXPECT_EQ(g.drawdelay, 50);
    EXPECT_FALSE(o.control("lastgame").enabled());
    EXPECT_EQ(g.lastcredits, 0);
    EXPECT_EQ(g.totalbet, 0);
    EXPECT_TRUE(fake.dialogs.messages.empty());
}

// A store grown large costs one read per operation, not one per key: the
// window's load takes four keys, Last Game eighty-four, and the quit's save
// reads nothing at all before its one write.
TEST_F(OptionsTest, EachOperationReadsTheStoreOnce) {
    // Seeds the keys that the load and Last Game read. The mark key "c7" goes in the "Options"
    // section, like every mark key in these tests.
    store("previousgame", "1");
    store("lastcredits", "90");
    store("totaldeals", "12");
    store("c7", "1", "Options");
    Options& o = options();
    // `reads` counts whole-store reads, so 1 means the load's keys came from a single read.
    EXPECT_EQ(fake.store.reads, 1) << "the window's load";

    // Resetting the counter makes each operation's reads count on its own.
    fake.store.reads = 0;
    o.click("lastgame");
    EXPECT_EQ(fake.store.reads, 1) << "Last Game";
    // These values prove Last Game used the data from its one read.
    EXPECT_EQ(g.totaldeals, 12);
    EXPECT_EQ(g.checks[7], checkon);

    fake.store.reads = 0;
    // Queued answers are consumed in the order questions are asked; this Yes answers the quit
    // question.
    fake.dialogs.answers.push_back(MsgResult::Yes);
    o.click("exit");
    ASSERT_TRUE(fake.program.ended);
    // The save writes from memory, so it needs no read; `commits` then counts its single write.
    EXPECT_EQ(fake.store.reads, 0) << "the quit's save";
    EXPECT_EQ(fake.store.commits, 1);
}

// With integer division: (800 − 443) / 2 = 178 for the left edge and (600 − 338) / 2 = 131 for the
// top.
TEST_F(OptionsTest, TheWindowIsCentredOnTheScreen) {
    fake.screen.w = 800;
    fake.screen.h = 600;
    Options& o = options();
    EXPECT_EQ(o.left(), (800 - 443) / 2);
    EXPECT_EQ(o.top(), (600 - 338) / 2);
}

// An unreadable previousgame counts as no stored game: gameplayed is 0 and Last Game stays off,
// with no error shown.
TEST_F(OptionsTest, ADamagedPreviousGameMeansNoLastGame) {
    store("previousgame", "x");
    Options& o = options();
    EXPECT_EQ(g.gameplayed, 0);
    EXPECT_FALSE(o.control("lastgame").enabled());
}

// --- quitting

using QuitTest = OptionsTest;

TEST_F(QuitTest, NoChangesNothing) {
    // A game is under way, yet a No must still save nothing.
    playing();
    Options& o = options();
    o.show();
    // Snapshots the store so storeUnchanged() can later confirm nothing was written.
    remember();
    answer(MsgResult::No);
    o.click("exit");
    // Exactly one question, with its text, title and Yes/No buttons all checked.
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    const MessageSpec& m = fake.dialogs.messages[0];
    EXPECT_EQ(m.text, kQuit);
    EXPECT_EQ(m.title, "Corvana Video Keno!");
    EXPECT_EQ(m.buttons, MsgButtons::YesNo);
    EXPECT_FALSE(fake.program.ended);
    EXPECT_TRUE(storeUnchanged());
    // The window stays shown and the program keeps running after No.
    EXPECT_TRUE(o.visible());
}

TEST_F(QuitTest, YesWithTheGameShownSavesEverything) {
    // The stored 200 must be replaced by the in-memory 35, showing the save writes current values,
    // not what was read.
    store("delay", "200");
    // Credits of 321 come back as lastcredits "321".
    Board& b = playing(321);
    ASSERT_TRUE(b.visible());
    g.soundflag = soundsilent;
    g.drawdelay = 35;
    // With gametype gamelast the save writes previousgame "2". Games started by playing() save "1"
    // in the other tests.
    g.gametype = gamelast;
    g.coinsout = 77;
    g.totalbet = 90;
    g.hopper2 = 12;
    g.totaldeals = 45;
    g.fullmode = 1;
    // This size must be the last display change made by the quit.
    g.screenwidth = 1280;
    g.screenheight = 1024;
    g.checks[4] = checkon;
    g.checks[80] = checkon;
    Options& o = options();
    o.show();
    answer(MsgResult::Yes);
    o.click("exit");
    EXPECT_TRUE(fake.program.ended);

    // Sound "1" is the silent flag, the same text the load maps to soundsilent.
    std::map<std::string, std::string> expected{
        {"sound", "1"},       {"delay", "35"},     {"previousgame", "2"}, {"lastcredits", "321"},
        {"coinsout", "77"},   {"totalbet", "90"},  {"hopper2", "12"},     {"totaldeals", "45"},
        {"fullmode", "1"}};
    // Every spot from 1 to kSpots is written, with "1" only for the two marked spots.
    for (int n = 1; n <= kSpots; ++n) expected["c" + std::to_string(n)] = (n == 4 || n == 80) ? "1" : "0";
    for (const auto& [key, value] : expected) EXPECT_EQ(stored(key), value) << key;
    // Equal sizes mean the quit wrote these keys and nothing else.
    EXPECT_EQ(fake.store.values.size(), expected.size()) << "nothing else is written";
    EXPECT_EQ(fake.store.commits, 1) << "one write: a kill part-way leaves no mix of two games";
    // Asserted first so that back() below has an element to read.
    ASSERT_FALSE(fake.display.changes.empty());
    EXPECT_EQ(fake.display.changes.back(), (std::pair<int, int>{1280, 1024}));
}

// Before any game, a Yes saves none of the changed settings, but the display still goes back to
// its saved size once.
TEST_F(QuitTest, YesBeforeAnyGameSavesNothingButStillRestoresTheDisplay) {
    store("sound", "0", "Options");
    g.fullmode = 1;
    g.screenwidth = 1024;
    g.screenheight = 768;
    Options& o = shown();
    o.click("soundoff");
    o.control("HScroll1").setValue(400);
    // The snapshot is taken after the in-window changes, so only the quit's writes could alter the
    // store.
    remember();
    answer(MsgResult::Yes);
    o.click("exit");
    EXPECT_TRUE(fake.program.ended);
    EXPECT_TRUE(storeUnchanged());
    // Exactly one change, to 1024×768.
    EXPECT_EQ(fake.display.changes, (std::vector<std::pair<int, int>>{{1024, 768}}));
}

// With fullmode left off, the quit neither changes the display size nor restores it.
TEST_F(QuitTest, NoDisplayChangeWhenTheModeIsOff) {
    Options& o = shown();
    answer(MsgResult::Yes);
    o.click("exit");
    EXPECT_TRUE(fake.program.ended);
    EXPECT_TRUE(fake.display.changes.empty());
    EXPECT_EQ(fake.display.restores, 0);
}

TEST_F(QuitTest, AnUnknownDesktopSizeStillGoesBackToTheStartSize) {
    // fullmode is set, but no width or height is stored for the save to use.
    g.fullmode = 1;  // the start-up size was never measured
    Options& o = shown();
    answer(MsgResult::Yes);
    o.click("exit");
    // With no size known, the quit uses the single restore call instead of a size change.
    EXPECT_EQ(fake.display.restores, 1);
}

// The close box asks the same question as Exit. Its No cancels the unload, and its Yes quits and
// saves.
TEST_F(QuitTest, TheCloseBoxAsksEvenWithAGameOnTheBoard) {
    playing(80);
    Options& o = options();
    o.show();
    remember();
    answer(MsgResult::No);
    o.close();
    // After No the window is neither unloaded nor hidden.
    EXPECT_FALSE(o.unloaded());
    EXPECT_TRUE(o.visible());
    EXPECT_TRUE(storeUnchanged());
    EXPECT_FALSE(fake.program.ended);

    answer(MsgResult::Yes);
    o.close();
    EXPECT_TRUE(fake.program.ended);
    EXPECT_EQ(stored("lastcredits"), "80");
    EXPECT_EQ(stored("previousgame"), "1");
    // One question from each of the two closings, so a closing never asks twice.
    EXPECT_EQ(fake.dialogs.messages.size(), 2u) << "one question per closing";
}

// A failed write asks a second question. Answering No keeps the program running with the window
// shown.
TEST_F(QuitTest, AStoreThatCannotBeWrittenLetsThePlayerStay) {
    playing();
    Options& o = options();
    o.show();
    fake.store.failWrites = true;
    // The first Yes answers the quit question; the No below answers the failure question.
    answer(MsgResult::Yes);
    answer(MsgResult::No);
    o.click("exit");
    ASSERT_EQ(fake.dialogs.messages.size(), 2u);
    // The second question's text and Yes/No buttons.
    EXPECT_EQ(fake.dialogs.messages[1].text, "Your game and settings could not be saved.\r\nQuit anyway?");
    EXPECT_EQ(fake.dialogs.messages[1].buttons, MsgButtons::YesNo);
    EXPECT_FALSE(fake.program.ended);
    EXPECT_TRUE(o.visible());

    // Once the store works again the quit saves.
    fake.store.failWrites = false;
    // This time the write succeeds, so only the quit question is asked and this single Yes
    // suffices.
    answer(MsgResult::Yes);
    o.click("exit");
    EXPECT_TRUE(fake.program.ended);
    // The credits the playing() helper left, now saved.
    EXPECT_EQ(stored("lastcredits"), "50");
}

// Answering Yes to the failure question quits anyway, and the display is still restored to the
// saved size.
TEST_F(QuitTest, AStoreThatCannotBeWrittenStillLetsThePlayerQuit) {
    playing();
    g.fullmode = 1;
    g.screenwidth = 1024;
    g.screenheight = 768;
    Options& o = options();
    o.show();
    fake.store.failWrites = true;
    answer(MsgResult::Yes);
    // The second Yes answers "Quit anyway?".
    answer(MsgResult::Yes);
    o.close();
    EXPECT_TRUE(fake.program.ended);
    EXPECT_EQ(fake.display.changes.back(), (std::pair<int, int>{1024, 768}));
}

// --- stored when the program is ended from outside

TEST_F(QuitTest, AShutdownBeforeAnyGameStoresNothing) {
    // With no game, the shutdown path writes nothing, commits nothing and asks nothing, even
    // though a setting was changed.
    Options& o = shown();
    o.click("soundoff");
    remember();
    // Called directly, as the platform's end signal would call it.
    o.storeForShutdown();
    EXPECT_TRUE(storeUnchanged());
    EXPECT_EQ(fake.store.commits, 0);
    EXPECT_TRUE(fake.dialogs.messages.empty());
}

// With a game shown, the shutdown path saves without any question, in one commit.
TEST_F(QuitTest, AShutdownWithTheGameShownStoresItUnasked) {
    playing(73);
    g.totaldeals = 4;
    g.checks[9] = checkon;
    options().storeForShutdown();
    EXPECT_EQ(stored("lastcredits"), "73");
    EXPECT_EQ(stored("previousgame"), "1");
    EXPECT_EQ(stored("totaldeals"), "4");
    // Mark keys are read back from the "Options" section.
    EXPECT_EQ(stored("c9", "Options"), "1");
    EXPECT_EQ(fake.store.commits, 1);
    EXPECT_TRUE(fake.dialogs.messages.empty());
    // storeForShutdown only stores; ending the program is left to the caller.
    EXPECT_FALSE(fake.program.ended) << "the platform ends the program, by the signal";
}

// A failed write on shutdown must neither throw nor ask anything, and must leave the store as it
// was.
TEST_F(QuitTest, AShutdownWhoseStoreCannotBeWrittenAsksNothing) {
    playing();
    fake.store.failWrites = true;
    remember();
    // A throw here would escape during the platform's shutdown, so none is allowed.
    EXPECT_NO_THROW(options().storeForShutdown());
    EXPECT_TRUE(storeUnchanged());
    EXPECT_TRUE(fake.dialogs.messages.empty());
}

// What one run saves, the next run's Last Game brings back.
TEST(QuitAndReturn, LastGameInTheNextRunRestoresTheQuitGame) {
    // Declared outside the inner scope so the saved values outlive the first world.
    std::map<std::string, std::string> saved;
    {
        // First run: the game state is set in memory, the game window is shown, and the quit is
        // answered Yes.
        fake::World w;
        Options& o = w.registry.get<Options>();
        o.show();
        // A resumed game is saved with previousgame set, which is what enables Last Game in the
        // next run.
        w.g.gametype = gameresumed;
        w.g.credits = 140;
        w.g.totalbet = 60;
        w.g.coinsout = 44;
        w.g.hopper2 = 44;
        w.g.totaldeals = 15;
        w.g.checks[12] = checkon;
        w.g.checks[13] = checkon;
        // The game window must be shown for the quit to save the game.
        w.registry.get<Board>().show();
        o.click("soundoff");
        // The bar is moved to 75 without Apply; the next run still comes back with 75.
        o.control("HScroll1").setValue(75);
        w.fake.dialogs.answers.push_back(MsgResult::Yes);
        o.click("exit");
        ASSERT_TRUE(w.fake.program.ended);
        // Copies the store before the first world is destroyed.
        saved = w.fake.store.values;
    }
    fake::World w;
    // Must come before get<Options>(), because the window's load reads the store.
    w.fake.store.values = saved;
    Options& o = w.registry.get<Options>();
    o.show();
    EXPECT_EQ(w.g.soundflag, soundsilent);
    EXPECT_TRUE(o.control("soundoff").checked());
    EXPECT_EQ(w.g.drawdelay, 75);
    EXPECT_EQ(o.control("HScroll1").value(), 75);
    ASSERT_TRUE(o.control("lastgame").enabled());
    o.click("lastgame");
    EXPECT_EQ(w.g.credits, 140);
    // Comparing as vectors reports all four totals in one failure message.
    EXPECT_EQ((std::vector<Double>{w.g.totalbet, w.g.coinsout, w.g.hopper2, w.g.totaldeals}),
              (std::vector<Double>{60, 44, 44, 15}));
    // Recounted from the two restored marks, 12 and 13.
    EXPECT_EQ(w.g.spotsmarked, 2);
    EXPECT_EQ(w.g.checks[12], checkon);
    // The game window shows the restored credits.
    EXPECT_EQ(w.registry.get<Board>().control("credits_label").caption(), "140");
}

}  // namespace
}  // namespace keno
