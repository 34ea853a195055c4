// Save Game and Load Game from the settings window: a saved game comes back
// whole, and a file that is not one changes nothing.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "options_fixture.h"
#include "shell/savedgame.h"

namespace keno {
namespace {

// Tests drive Save Game and Load Game through the settings window on the fake platform, where each
// click takes the next queued dialog answer: a path, or nullopt for Cancel. The fake files hold
// texts by path and fail writes to refused paths. inPlay sets up a game through the fixture and
// shows the window again, and save and load queue a path and click. A file splits into comma
// fields with fieldsOfFile and is rebuilt with join, so one field can be damaged at a time: field
// 0 holds credits, 1 and 2 the check values, 3 to 82 spots 1 to 80, and 83 to 86 the totals. State
// snapshots what a refused load must leave unchanged.
constexpr const char* kInvalid = "This is not a valid saved game";
constexpr const char* kFilter = "Text (*.ksg)|*.ksg";

// Fields back into one line.
std::string join(const std::vector<std::string>& f) {
    std::string s;
    // The first field gets no comma and every later one gets one, and a line break ends the text:
    // {"a","b"} becomes "a,b\r\n".
    for (std::size_t i = 0; i < f.size(); ++i) s += (i ? "," : "") + f[i];
    return s + "\r\n";
}

class SavedGameWindowTest : public testing::OptionsTest {
protected:
    // Saved games live in the fake platform's files, by path.
    static std::string file(const std::string& name) { return "/games/" + name; }
    // operator[] inserts an empty entry for a path never written, so an unknown path reads as "".
    std::string readAll(const std::string& path) { return fake.files.contents[path]; }
    void writeAll(const std::string& path, const std::string& text) { fake.files.contents[path] = text; }

    // A game in play: credits, marks and totals.
    Board& inPlay(Double credits, std::vector<int> marks, Double totalbet = 120, Double coinsout = 96,
                  Double hopper2 = 50, Double totaldeals = 30) {
        Board& b = playing(credits);  // a new game clears the ticket
        // Spots are indexed by their own number, 1 to 80, as the loop over kSpots below also
        // shows.
        for (int n : marks) g.checks[static_cast<std::size_t>(n)] = checkon;
        g.totalbet = totalbet;
        g.coinsout = coinsout;
        g.hopper2 = hopper2;
        g.totaldeals = totaldeals;
        // playing hides the settings window, so it is shown again here; the later tests expect it
        // to stay visible after a save.
        options().show();
        return b;
    }
    void save(const std::string& path) {
        // Queues the path the next file dialog returns; pushing std::nullopt instead stands for
        // Cancel.
        fake.dialogs.files.push_back(path);
        options().click("savegame");
    }
    void load(const std::string& path) {
        fake.dialogs.files.push_back(path);
        options().click("loadgame");
    }
    // What Load Game may change, as one comparable value.
    struct State {
        Double credits, seal1, seal2, totalbet, coinsout, hopper2, totaldeals;
        std::vector<Single> checks;
        Integer gametype, coinsin, spotsmarked;
        // The defaulted comparison checks every member, and the marks element by element, so one
        // changed spot makes two states unequal.
        friend bool operator==(const State&, const State&) = default;
    };
    State state() const {
        // The marks are copied into a vector so the snapshot keeps them as they were, even if
        // g.checks changes later.
        return {g.credits, g.creditseal1, g.creditseal2, g.totalbet, g.coinsout, g.hopper2, g.totaldeals,
                std::vector<Single>(g.checks.begin(), g.checks.end()), g.gametype, g.coinsin, g.spotsmarked};
    }
    std::vector<std::string> fieldsOfFile(const std::string& path) {
        std::string text = readAll(path);
        // Starting with one empty field gives text without commas a field of its own, so "" yields
        // {""}. Only commas split fields and CR and LF are dropped, so the closing line break adds
        // no field.
        std::vector<std::string> out(1);
        for (char ch : text) {
            if (ch == ',') out.emplace_back();
            else if (ch != '\r' && ch != '\n') out.back().push_back(ch);
        }
        return out;
    }
};

TEST_F(SavedGameWindowTest, SaveWritesTheGameAndSealsItsCredits) {
    inPlay(50, {1, 80}, 0, 0, 0, 0);
    const std::string path = file("mine.ksg");
    Options& o = options();
    // Apply is disabled first so that the check below shows Save Game turned it on.
    o.control("cmdOK").setEnabled(false);
    save(path);
    EXPECT_EQ(fake.dialogs.filters, (std::vector<std::string>{kFilter}));
    EXPECT_TRUE(o.control("cmdOK").enabled());
    // The check values come from the credits alone: with 50 credits the first is 50 × kSecret and
    // the second is that times kCrypt.
    EXPECT_EQ(g.creditseal1, 50.0 * Options::kSecret);
    EXPECT_EQ(g.creditseal2, 50.0 * Options::kSecret * Options::kCrypt);
    // The file holds exactly the text the format functions build from the game state.
    EXPECT_EQ(readAll(path), formatSavedGame(savedGameFrom(g)));
    EXPECT_TRUE(fake.dialogs.messages.empty());
    EXPECT_TRUE(o.visible()) << "the game goes on";
}

TEST_F(SavedGameWindowTest, WhatIsSavedLoadsBackWhole) {
    // The tag lets sameBoard tell whether Load Game replaced this board window with a new one.
    tag(inPlay(437, {2, 11, 47, 80}, 1200, 1130, 400, 310));
    const std::string path = file("round.ksg");
    save(path);
    const State saved = state();

    // The game moves on, then the file is loaded.
    g.credits = 3;
    g.totalbet = 9999;
    g.checks[2] = checkoff;
    g.checks[5] = checkon;
    g.coinsin = 2;
    Options& o = options();
    o.control("cmdOK").setEnabled(false);
    load(path);

    EXPECT_TRUE(fake.dialogs.messages.empty());
    EXPECT_EQ(g.credits, saved.credits);
    EXPECT_EQ((std::vector<Double>{g.totalbet, g.coinsout, g.hopper2, g.totaldeals}),
              (std::vector<Double>{1200, 1130, 400, 310}));
    EXPECT_EQ(std::vector<Single>(g.checks.begin(), g.checks.end()), saved.checks);
    EXPECT_EQ(g.creditseal1, saved.seal1);
    EXPECT_EQ(g.gametype, gameresumed);
    EXPECT_EQ(g.coinsin, 0);
    EXPECT_EQ(g.spotsmarked, 4) << "counted afresh by the game window's load";
    // The board window is started afresh, and that new window's load recounts the four marks.
    EXPECT_FALSE(sameBoard());
    Board& b = board();
    EXPECT_TRUE(b.visible());
    EXPECT_EQ(b.control("credits_label").caption(), "437");
    EXPECT_EQ(b.c(47).picture(), "check_mark");
    EXPECT_FALSE(o.visible());
    EXPECT_TRUE(o.control("cmdOK").enabled());
}

// A game as the program saves it today, written out: credits 1234, its two
// check values, marks on spots 3, 17, 42 and 80, and the four totals.
// Players keep such files; a change to the check constants or to the format
// would leave every one of them unloadable.
constexpr const char* kSavedToday =
    "1234,1630114,158121058,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
    "0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
    "0,1,2310,1544,620,715\r\n";

TEST_F(SavedGameWindowTest, AGameSavedTodayLoadsAndIsSavedTheSameWay) {
    const std::string path = file("today.ksg");
    // The file is written before the game starts, so nothing from this run produced it.
    writeAll(path, kSavedToday);
    inPlay(7, {5});
    load(path);
    ASSERT_TRUE(fake.dialogs.messages.empty()) << fake.dialogs.messages[0].text;
    EXPECT_EQ(g.credits, 1234);
    std::vector<int> marked;
    for (int n = 1; n <= kSpots; ++n)
        if (g.checks[static_cast<std::size_t>(n)] == checkon) marked.push_back(n);
    EXPECT_EQ(marked, (std::vector<int>{3, 17, 42, 80}));
    EXPECT_EQ((std::vector<Double>{g.totalbet, g.coinsout, g.hopper2, g.totaldeals}),
              (std::vector<Double>{2310, 1544, 620, 715}));
    EXPECT_EQ(g.gametype, gameresumed);

    const std::string again = file("again.ksg");
    options().show();
    save(again);
    // Saving again after the load must give back the same text byte for byte, so the format
    // round-trips.
    EXPECT_EQ(readAll(again), kSavedToday);
}

TEST_F(SavedGameWindowTest, AFileSpreadOverLinesLoadsLikeOneLine) {
    inPlay(60, {7});
    const std::string path = file("lines.ksg");
    save(path);
    const auto f = fieldsOfFile(path);
    std::string spread;
    // A line break replaces the comma after every seventh field (i % 7 == 6). With 87 fields the
    // text then ends in a comma after the last one, and the load must still accept it.
    for (std::size_t i = 0; i < f.size(); ++i) spread += f[i] + (i % 7 == 6 ? "\r\n" : ",");
    writeAll(path, spread);
    g.credits = 1;
    load(path);
    EXPECT_TRUE(fake.dialogs.messages.empty());
    EXPECT_EQ(g.credits, 60);
    EXPECT_EQ(g.checks[7], checkon);
}

// Each way a file can fail to be a saved game: the player is told, and the
// game in play stays exactly as it was.
struct Damage {
    std::string name;
    std::function<std::string(std::vector<std::string>)> edit;
    std::string message;
};

// Lets gtest name a failing case by its name rather than by its bytes.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class SavedGameDamaged : public SavedGameWindowTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(SavedGameDamaged, ChangesNothing) {
    tag(inPlay(90, {3, 4}));
    const std::string path = file("bad.ksg");
    save(path);
    // The damage is applied to a real saved file, so each case differs from a valid game by that
    // one edit only.
    writeAll(path, GetParam().edit(fieldsOfFile(path)));
    g.credits = 70;  // played on since the save
    g.checks[4] = checkoff;
    g.coinsin = 1;
    const State before = state();
    Options& o = options();
    // Apply is disabled so the check at the end shows a refused file leaves it off.
    o.control("cmdOK").setEnabled(false);
    load(path);
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, GetParam().message);
    EXPECT_EQ(fake.dialogs.messages[0].title, kAppTitle);
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(sameBoard());
    EXPECT_TRUE(o.visible());
    EXPECT_FALSE(o.control("cmdOK").enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Options, SavedGameDamaged,
    ::testing::Values(
        Damage{"CreditsRaised",
               [](std::vector<std::string> f) {
                   f[0] = "90000";
                   return join(f);
               },
               kInvalid},
        Damage{"SealChanged",
               [](std::vector<std::string> f) {
                   f[2] = "1";
                   return join(f);
               },
               kInvalid},
        Damage{"Only86Values",
               [](std::vector<std::string> f) {
                   f.pop_back();
                   return join(f);
               },
               kInvalid},
        Damage{"TextInATotal",
               [](std::vector<std::string> f) {
                   // Field 85 holds hopper2.
                   f[85] = "lots";
                   return join(f);
               },
               kInvalid},
        Damage{"MarkOfTwo",
               [](std::vector<std::string> f) {
                   f[20] = "2";
                   return join(f);
               },
               kInvalid},
        Damage{"Empty", [](std::vector<std::string>) { return std::string(); }, kInvalid}),
    [](const ::testing::TestParamInfo<Damage>& info) { return info.param.name; });

// Amounts in a file count only while one credit more or less still changes
// them: up to 999,999,999,999,999 they are taken, from 10^15 on the file is
// not a valid saved game and nothing changes. Credits that large come with
// their matching check values, so only the bound refuses them. (Credits at
// the bound itself cannot carry a seal in 15 significant digits, so the
// taken rows are the totals'.)
struct FileAmount {
    std::size_t field;  // 0 credits, 83 to 86 the totals
    std::string text;
    bool taken;
};

void PrintTo(const FileAmount& c, std::ostream* os) { *os << "field " << c.field << "=" << c.text; }

class SavedGameAmount : public SavedGameWindowTest, public ::testing::WithParamInterface<FileAmount> {
protected:
    // Maps a field to the global it loads into; fields 86 and above fall to totaldeals.
    Double loaded(std::size_t field) const {
        switch (field) {
        case 0: return g.credits;
        case 83: return g.totalbet;
        case 84: return g.coinsout;
        case 85: return g.hopper2;
        default: return g.totaldeals;
        }
    }
};

TEST_P(SavedGameAmount, IsTakenOnlyWhileEveryCreditCounts) {
    const FileAmount& c = GetParam();
    tag(inPlay(90, {3, 4}));
    const std::string path = file("large.ksg");
    save(path);
    auto f = fieldsOfFile(path);
    f[c.field] = c.text;
    // For credits the check values are recomputed from the new amount, so a refusal can only come
    // from the size of the number.
    if (c.field == 0) {
        // The first seal is credits × kSecret and the second is that times kCrypt, as the first
        // save test checks.
        const CreditSeal seal = sealCredits(*parseNumberText(c.text), Options::kSecret, Options::kCrypt);
        f[1] = savedNumberText(seal.creditseal1);
        f[2] = savedNumberText(seal.creditseal2);
    }
    writeAll(path, join(f));
    g.credits = 70;
    const State before = state();
    load(path);
    if (c.taken) {
        EXPECT_TRUE(fake.dialogs.messages.empty());
        EXPECT_EQ(loaded(c.field), *parseNumberText(c.text));
        EXPECT_EQ(g.gametype, gameresumed);
        return;
    }
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, kInvalid);
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(sameBoard());
    EXPECT_TRUE(options().visible());
}

std::vector<FileAmount> fileAmounts() {
    // Credits are only tried above the bound. Each total is tried one below 10^15, at 10^15, and
    // in exponent form, which makes fourteen cases in all.
    std::vector<FileAmount> out = {{0, "1000000000000000", false}, {0, "1e17", false}};
    for (std::size_t field : {83u, 84u, 85u, 86u}) {
        out.push_back({field, "999999999999999", true});
        out.push_back({field, "1000000000000000", false});
        out.push_back({field, "1E+17", false});
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Options, SavedGameAmount, ::testing::ValuesIn(fileAmounts()));

TEST_F(SavedGameWindowTest, AChangedMarkOrTotalStillLoads) {
    inPlay(90, {3});
    const std::string path = file("edited.ksg");
    save(path);
    auto f = fieldsOfFile(path);
    // Only the credits carry check values, so a hand-changed mark or total still loads.
    f[3 + 9] = "1";  // spot 10
    f[86] = "5000";
    writeAll(path, join(f));
    load(path);
    EXPECT_TRUE(fake.dialogs.messages.empty());
    EXPECT_EQ(g.checks[10], checkon);
    EXPECT_EQ(g.totaldeals, 5000);
    EXPECT_EQ(g.gametype, gameresumed);
}

TEST_F(SavedGameWindowTest, AfterARefusedFileSavingAndLoadingStillWork) {
    inPlay(90, {3});
    const std::string bad = file("bad.ksg");
    // Three fields make an invalid file, so this load is refused with one message.
    writeAll(bad, "1,2,3\r\n");
    load(bad);
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    const std::string good = file("good.ksg");
    save(good);
    g.credits = 5;
    load(good);
    // The message count is still one, so the later save and load went through without a new
    // complaint.
    EXPECT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(g.credits, 90);
}

TEST_F(SavedGameWindowTest, CancellingEitherDialogReadsAndWritesNothing) {
    inPlay(80, {1});
    Options& o = options();
    // These values are set so the check below can show that Save Game sealed the credits again.
    g.creditseal1 = 1;
    g.creditseal2 = 2;
    o.control("cmdOK").setEnabled(false);
    fake.dialogs.files.push_back(std::nullopt);
    o.click("savegame");
    EXPECT_TRUE(o.control("cmdOK").enabled()) << "Save Game enables Apply first";
    // The seal is redone before the dialog, even though the dialog is then cancelled.
    EXPECT_EQ(g.creditseal1, 80.0 * Options::kSecret) << "and seals the credits before the dialog";
    o.control("cmdOK").setEnabled(false);
    const State before = state();
    fake.dialogs.files.push_back(std::nullopt);
    o.click("loadgame");
    EXPECT_EQ(state(), before);
    EXPECT_FALSE(o.control("cmdOK").enabled());
    EXPECT_TRUE(fake.files.contents.empty());
    // limits stays empty when the fake files were never asked to read.
    EXPECT_TRUE(fake.files.limits.empty()) << "nothing was read";
    EXPECT_TRUE(fake.dialogs.messages.empty());
    // Both dialogs opened with the saved-game filter even though both were cancelled.
    EXPECT_EQ(fake.dialogs.filters, (std::vector<std::string>{kFilter, kFilter}));
}

TEST_F(SavedGameWindowTest, AFileThatCannotBeReadIsToldAndChangesNothing) {
    inPlay(80, {1});
    const State before = state();
    const std::string path = file("gone.ksg");
    // The path was never written, so reading it fails.
    load(path);
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "The saved game " + path + " could not be read.");
    EXPECT_EQ(state(), before);
}

TEST_F(SavedGameWindowTest, ASaveThatFailsIsToldAndWritesNothing) {
    inPlay(80, {1});
    const std::string path = file("no-folder/game.ksg");
    // A refused path makes the fake file write fail.
    fake.files.refused.insert(path);
    save(path);
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "The game could not be saved to " + path + ".");
    EXPECT_TRUE(fake.files.contents.empty());
}

TEST_F(SavedGameWindowTest, AFileThatCannotBeReplacedIsToldAndKept) {
    inPlay(80, {1});
    const std::string path = file("locked.ksg");
    // The older file already exists, so a failed replace must keep its text.
    writeAll(path, "an older game");
    fake.files.refused.insert(path);
    save(path);
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "The game could not be saved to " + path + ".");
    EXPECT_EQ(readAll(path), "an older game");
    EXPECT_EQ(fake.files.contents.size(), 1u) << "nothing else is written";
}

// A game saved on Save Game's very first use, before any credits, holds no
// credits: its load ends without a word and the game in play goes on.
TEST_F(SavedGameWindowTest, AGameSavedWithNoCreditsChangesNothing) {
    inPlay(0, {8, 9}, 40, 0, 0, 10);
    const std::string path = file("broke.ksg");
    save(path);
    ASSERT_EQ(fieldsOfFile(path)[0], "0");
    // A second game replaces the zero-credit one before that file is loaded.
    tag(inPlay(30, {2}, 1, 2, 3, 4));
    Options& o = options();
    o.control("cmdOK").setEnabled(false);
    const State before = state();
    // Clearing the timeline lets the last check see every control change the load makes.
    fake.clearTimeline();
    load(path);
    EXPECT_TRUE(fake.dialogs.messages.empty());
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(sameBoard());
    EXPECT_TRUE(board().visible());
    EXPECT_TRUE(o.visible());
    EXPECT_FALSE(o.control("cmdOK").enabled());
    EXPECT_EQ(fake.linesStartingWith("set "), std::vector<std::string>{}) << "nothing is shown";
}

// A file ending in a long run of blanks is still a saved game: only its
// start is read.
TEST_F(SavedGameWindowTest, AGameFollowedByManyBlanksLoads) {
    inPlay(60, {7});
    const std::string path = file("padded.ksg");
    save(path);
    // 70 × 1024 = 71,680 spaces follow the game and must not stop the load.
    writeAll(path, readAll(path) + std::string(70 * 1024, ' ') + "\r\n");
    g.credits = 1;
    load(path);
    EXPECT_TRUE(fake.dialogs.messages.empty());
    EXPECT_EQ(g.credits, 60);
    EXPECT_EQ(g.gametype, gameresumed);
}

TEST_F(SavedGameWindowTest, AGameTooLargeForTheFileIsNotSaved) {
    inPlay(123456789012, {1});
    save(file("big.ksg"));
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "This game is too large to be saved to a file.");
    // The game is refused before the file dialog opens, since no filter was recorded.
    EXPECT_TRUE(fake.dialogs.filters.empty()) << "no dialog";
    EXPECT_TRUE(fake.files.contents.empty());
}

}  // namespace
}  // namespace keno
