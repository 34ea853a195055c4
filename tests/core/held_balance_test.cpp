// The player's whole balance, as quitting and Save Game store it and as a
// deal cut short by its window going away leaves it: coins bet and not yet
// dealt, and a win already booked, are never lost nor counted twice.

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "common/numbers.h"
#include "options_fixture.h"
#include "shell/newgamedollars.h"
#include "shell/options.h"
#include "shell/savedgame.h"

namespace keno::testing {
namespace {

class HeldBalanceTest : public BoardTest {
protected:
    Options& options() { return w.registry.get<Options>(); }

    // A game with this ticket and these credits on the board, and the
    // settings window open beside it, as the Change button leaves them. The
    // sound is off, so that the count of a win waits, and handles events,
    // for every credit.
    Board& beside(const std::vector<int>& ticket, Double credits) {
        options();
        g.soundflag = soundsilent;
        for (int n : ticket) g.checks[static_cast<std::size_t>(n)] = checkon;
        Board& b = load(gameresumed, credits);
        b.show();
        b.click("change_button");
        EXPECT_TRUE(options().visible());
        return b;
    }

    // Runs `action` in the deal's wait number `wait` (0 for the first).
    void atWait(int wait, std::function<void()> action) {
        while (static_cast<int>(fake.pump.actions.size()) < wait) fake.pump.actions.push_back([] {});
        fake.pump.actions.push_back(std::move(action));
    }

    // Key codes summing to the bonus's 781: "KENO" twice is 602, then 'Z'
    // and 'Y' make 179.
    void typeBonus() {
        for (int round = 0; round < 2; ++round)
            for (char ch : std::string("KENO")) options().keyDown(ch);
        options().keyDown('Z');
        options().keyDown('Y');
    }

    void quit() {
        fake.dialogs.answers.push_back(MsgResult::Yes);
        options().click("exit");
        ASSERT_TRUE(fake.program.ended);
    }

    std::string saveGame() {
        const std::string path = "/games/game.ksg";
        fake.dialogs.files.push_back(path);
        options().click("savegame");
        return path;
    }

    // The file's text as the save left it.
    std::string fileText(const std::string& path) { return fake.files.contents[path]; }

    std::string stored(const std::string& key) { return fake.store.get(kAppTitle, "options", key); }
    void put(const std::string& key, const std::string& value) {
        fake.store.values[fake::FakeStore::path(kAppTitle, "options", key)] = value;
    }
};

// The credits field of a saved file, and whether the file passes the check.
std::string savedCredits(const std::string& text) {
    EXPECT_TRUE(parseSavedGame(text, Options::kSecret, Options::kCrypt).game) << text;
    return text.substr(0, text.find(','));
}

// New game, three coins bet, then Exit and Yes: the three coins are the
// player's, and the next run's Last Game brings back all 50.
TEST_F(HeldBalanceTest, QuittingWithCoinsBetStoresThemAsCredits) {
    Board& b = beside({1, 2}, 50);
    for (int i = 0; i < 3; ++i) b.click("betone");
    ASSERT_EQ(g.credits, 47);
    ASSERT_EQ(g.coinsin, 3);
    quit();
    EXPECT_EQ(stored("lastcredits"), "50");
    EXPECT_EQ(stored("totalbet"), "0");

    fake::World next;
    next.fake.store.values = fake.store.values;
    Options& o = next.registry.get<Options>();
    o.show();
    o.click("lastgame");
    EXPECT_EQ(next.g.credits, 50);
    EXPECT_EQ(next.registry.get<Board>().control("credits_label").caption(), "50");
}

TEST_F(HeldBalanceTest, SaveGameWritesCoinsBetButLeavesThemBet) {
    Board& b = beside({1, 2}, 50);
    for (int i = 0; i < 3; ++i) b.click("betone");
    const std::string path = saveGame();
    EXPECT_TRUE(fake.dialogs.messages.empty());
    EXPECT_EQ(savedCredits(fileText(path)), "50");
    // The seal of 50 credits as every saved game of 50 credits carries it.
    EXPECT_EQ(g.creditseal1, 66050);
    EXPECT_EQ(g.creditseal2, 6406850);
    EXPECT_EQ(g.credits, 47);
    EXPECT_EQ(g.coinsin, 3);
    EXPECT_EQ(b.control("coinsin_label").caption(), "3");
    EXPECT_EQ(b.control("credits_label").caption(), "47");
    EXPECT_TRUE(b.control("start_button").enabled()) << "the turn goes on";
}

// Bet One and Play 4 from 52 credits (48 left), cut at one of its waits:
// during the reveal, when the deal is settled as if it had run to its end
// (its hits so far and those still to come), or during the count of a win
// that coinsout and hopper2 already hold.
struct Cut {
    const char* name;
    std::vector<int> ticket;
    int hits;    // the first `hits` spots of the ticket come up first
    int wait;    // the wait that is cut: 0 to 19 reveal, from 20 the count
    Double win;  // the deal's win, settled or booked when the cut comes
};

void PrintTo(const Cut& c, std::ostream* os) { *os << c.name; }

const Cut kCuts[] = {
    {"RevealWithoutHits", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, 3, 0},
    {"RevealWithHitsShownAndToCome", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 5, 3, 24},  // 5 of 9: 6 a coin
    {"RevealOfAJackpot", {1, 2, 3, 4, 5, 6, 7, 8}, 8, 3, 32000},  // paid at once, none by hand
    {"Count", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 5, 20 + 5, 24},           // 5 of 9: 6 a coin
    {"JackpotCount", {1, 2, 3, 4, 5, 6, 7, 8}, 8, 20 + 100, 32000},  // 8 of 8: 8000 a coin
};

class DealCut : public HeldBalanceTest, public ::testing::WithParamInterface<Cut> {
protected:
    Board& play4Cut(std::function<void()> action) {
        const Cut& c = GetParam();
        Board& b = beside(c.ticket, 52);
        scriptDraw(drawAvoiding(c.ticket, {c.ticket.begin(), c.ticket.begin() + c.hits}));
        atWait(c.wait, std::move(action));
        b.click("betone");
        b.click("play4_button");
        return b;
    }
};

TEST_P(DealCut, QuittingStoresTheSettledBalance) {
    const Double win = GetParam().win;
    play4Cut([this] { quit(); });
    EXPECT_EQ(stored("lastcredits"), plainText(48 + win));
    EXPECT_EQ(stored("totalbet"), "4");
    EXPECT_EQ(stored("totaldeals"), "1");
    EXPECT_EQ(stored("coinsout"), plainText(win));
    EXPECT_EQ(stored("hopper2"), plainText(win));
    // The fake program goes on after its end: the deal is paid once.
    EXPECT_EQ(g.credits, 48 + win);
    EXPECT_EQ(g.coinsout, win);
}

// A program ended from outside stores, unasked, what a Yes to the quit
// question stores at the same moment of the deal.
TEST_P(DealCut, AShutdownStoresWhatAQuitStores) {
    std::map<std::string, std::string> byShutdown, byQuit;
    play4Cut([&] {
        options().storeForShutdown();
        byShutdown = fake.store.values;
        EXPECT_TRUE(fake.dialogs.messages.empty()) << "nothing is asked";
        EXPECT_FALSE(fake.program.ended) << "the platform ends the program, by the signal";
        fake.store.values.clear();
        quit();
        byQuit = fake.store.values;
    });
    EXPECT_EQ(byShutdown, byQuit);
    EXPECT_EQ(byShutdown[fake::FakeStore::path(kAppTitle, "options", "lastcredits")], plainText(48 + GetParam().win));
}

// The store refuses the quit's save and the player stays: nothing was cut,
// so the deal runs on and pays once, at its end.
TEST_P(DealCut, AQuitThatCouldNotSaveAndIsCalledOffLetsTheDealRunOn) {
    const Double win = GetParam().win;
    fake.store.failWrites = true;
    Board& b = play4Cut([this] {
        fake.dialogs.answers.push_back(MsgResult::Yes);
        fake.dialogs.answers.push_back(MsgResult::No);
        options().click("exit");
    });
    ASSERT_GE(fake.dialogs.messages.size(), 2u);
    EXPECT_EQ(fake.dialogs.messages[1].text, "Your game and settings could not be saved.\r\nQuit anyway?");
    EXPECT_FALSE(fake.program.ended);
    EXPECT_EQ(g.drawcount, 20);
    EXPECT_EQ(g.credits, 48 + win);
    EXPECT_EQ(g.coinsout, win);
    EXPECT_EQ(b.control("credits_label").caption(), plainText(48 + win));
}

TEST_P(DealCut, SaveGameWritesTheSettledBalance) {
    const Double win = GetParam().win;
    std::string path;
    play4Cut([&] { path = saveGame(); });
    EXPECT_EQ(savedCredits(fileText(path)), plainText(48 + win));
    const std::optional<SavedGame> saved = parseSavedGame(fileText(path), Options::kSecret, Options::kCrypt).game;
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->coinsout, win) << "the totals count the win the credits hold";
    EXPECT_EQ(saved->hopper2, win);
    EXPECT_EQ(saved->totalbet, 4);
    EXPECT_EQ(saved->totaldeals, 1);
}

// The bonus typed beside the deal restarts the game window: the deal's money
// lands first, the bet is spent, and the next coin starts a fresh turn.
TEST_P(DealCut, TheBonusAddsToTheSettledBalanceAndTheNextBetIsBookedOnce) {
    const Double win = GetParam().win;
    play4Cut([this] { typeBonus(); });
    EXPECT_EQ(g.credits, 48 + win + 100000);
    EXPECT_EQ(g.coinsout, win);
    EXPECT_EQ(g.hopper2, win);
    EXPECT_EQ(g.coinsin, 0);
    EXPECT_EQ(g.totalbet, 4);
    Board& b = board();
    EXPECT_EQ(b.control("credits_label").caption(), plainText(48 + win + 100000));

    b.click("betone");
    EXPECT_TRUE(b.c(10).enabled()) << "the first coin of a turn unlocks the spots";
    EXPECT_EQ(g.coinsin, 1);
    b.click("start_button");
    EXPECT_EQ(g.totalbet, 4 + 1);
    EXPECT_EQ(g.totaldeals, 2);
}

// New Game and Last Game replace the settled balance as before.
TEST_P(DealCut, NewGameStillStartsFromFifty) {
    play4Cut([this] { options().click("newgame"); });
    w.registry.get<NewGameDollars>().click("Image2");
    EXPECT_EQ(g.credits, 50);
    EXPECT_EQ(g.coinsin, 0);
    EXPECT_EQ(g.coinsout, 0);
    EXPECT_EQ(g.hopper2, 0);
}

// The last quit stored 250 credits and its totals, over the cut deal's own
// ticket.
TEST_P(DealCut, LastGameTakesTheStoredGameAlone) {
    put("previousgame", "1");
    put("lastcredits", "250");
    put("totalbet", "400");
    put("coinsout", "380");
    put("hopper2", "120");
    put("totaldeals", "100");
    for (int n = 1; n <= kSpots; ++n) put("c" + std::to_string(n), "0");
    for (int n : GetParam().ticket) put("c" + std::to_string(n), "1");
    play4Cut([this] { options().click("lastgame"); });
    EXPECT_TRUE(fake.dialogs.messages.empty());
    EXPECT_EQ(g.credits, 250);
    EXPECT_EQ(g.coinsin, 0);
    EXPECT_EQ(g.totalbet, 400);
    EXPECT_EQ(g.coinsout, 380);
    EXPECT_EQ(g.hopper2, 120);
    EXPECT_EQ(g.totaldeals, 100);
    EXPECT_EQ(board().control("credits_label").caption(), "250");
}

// A stored game too damaged to restore leaves the game on the board as it
// was: the deal beneath the refusal is not cut, and pays once, at its end.
TEST_P(DealCut, ALastGameRefusedLetsTheDealRunToItsEnd) {
    const Double win = GetParam().win;
    put("previousgame", "1");
    put("lastcredits", "250");
    put("totalbet", "four hundred");
    Board& b = play4Cut([this] { options().click("lastgame"); });
    ASSERT_FALSE(fake.dialogs.messages.empty());
    EXPECT_EQ(fake.dialogs.messages[0].text, "The last game could not be restored: its stored values are damaged.");
    ASSERT_EQ(w.registry.find(Board::kName), &b);
    EXPECT_EQ(g.drawcount, 20);
    EXPECT_EQ(g.credits, 48 + win);
    EXPECT_EQ(g.coinsout, win);
    EXPECT_EQ(g.totalbet, 4);
    EXPECT_EQ(b.control("credits_label").caption(), plainText(48 + win));
}

TEST_P(DealCut, LoadGameTakesTheFilesCreditsAlone) {
    SavedGame saved;
    saved.credits = 300;
    const CreditSeal seal = sealCredits(300, Options::kSecret, Options::kCrypt);
    saved.creditseal1 = seal.creditseal1;
    saved.creditseal2 = seal.creditseal2;
    const std::string path = "/games/other.ksg";
    ASSERT_TRUE(writeSavedGameFile(fake.files, path, saved));
    play4Cut([&] {
        fake.dialogs.files.push_back(path);
        options().click("loadgame");
    });
    EXPECT_TRUE(fake.dialogs.messages.empty());
    EXPECT_EQ(g.credits, 300);
    EXPECT_EQ(g.coinsin, 0);
    EXPECT_EQ(g.coinsout, 0);
    EXPECT_EQ(g.hopper2, 0);
    EXPECT_EQ(board().control("credits_label").caption(), "300");
}

INSTANTIATE_TEST_SUITE_P(HeldBalance, DealCut, ::testing::ValuesIn(kCuts),
                         [](const ::testing::TestParamInfo<Cut>& info) { return info.param.name; });

// A deal cut short pays only what its reveal would have paid: a spot marked
// after its number was shown is no hit there, so it is none when settled.
TEST_F(HeldBalanceTest, ASpotMarkedAfterItsNumberWasShownIsNoHitWhenSettled) {
    Board& b = beside({1, 2}, 52);
    scriptDraw(drawAvoiding({1, 2}, {50, 51, 52, 53, 1}));
    atWait(0, [&b] { b.click("c50"); });
    atWait(3, [this] { typeBonus(); });
    b.click("betone");
    b.click("play4_button");
    ASSERT_EQ(g.checks[50], checkon);
    // 1 hit of 3 pays nothing; counted as a hit, 50 would have made 2 of 3.
    EXPECT_EQ(g.coinsout, 0);
    EXPECT_EQ(g.credits, 48 + 100000);
}

// A deal that fails during its count is taken off the books by the autoplay
// run: the win it had booked is then no longer the player's either.
TEST_F(HeldBalanceTest, AWinUndoneByAFailedDealIsNotHeld) {
    const std::vector<int> ticket = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    Board& b = beside(ticket, 52);
    scriptDraw(drawAvoiding(ticket, {1, 2, 3, 4, 5}));
    atWait(20 + 5, [] { throw std::runtime_error("failed"); });
    EXPECT_THROW(b.autokeno(1, 4), std::runtime_error);
    EXPECT_EQ(g.credits, 52);
    EXPECT_EQ(g.coinsout, 0);
    EXPECT_EQ(heldCredits(w.registry), 52);
}

}  // namespace
}  // namespace keno::testing
