// One deal: book the bet, dim the buttons, draw 20 numbers and reveal them
// with a pause after each, pay the win, then re-arm the buttons or hand the
// player over to the settings window when the credits have run out.

#include <algorithm>
#include <array>
#include <cmath>

#include "common/game_bounds.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "machine/board.h"
#include "machine/paytable.h"
#include "shell/options.h"
#include "ticket/spot_count.h"

namespace keno {
namespace {

// A shuffle of the 80 numbers (each held as 0 to 79), drawn from a generator
// re-seeded for this deal. Every step picks among all numbers still in the
// pool, the top one included, so each order is equally likely.
std::array<Integer, kSpots> draw(RandomSource& random, double seed) {
    std::array<Integer, kSpots> numberpool{};
    std::array<Integer, kSpots> dealnumbers{};
    for (int i = 0; i < kSpots; ++i) numberpool[static_cast<std::size_t>(i)] = static_cast<Integer>(i);
    random.reseed(seed);
    for (int k = kSpots - 1; k >= 0; --k) {
        const double f = random.next();
        // A generator that strays outside [0, 1) must still not reach
        // outside the live part of the pool.
        const int r = std::clamp(static_cast<int>(std::floor(f * (k + 1))), 0, k);
        dealnumbers[static_cast<std::size_t>(kSpots - 1 - k)] = numberpool[static_cast<std::size_t>(r)];
        numberpool[static_cast<std::size_t>(r)] = numberpool[static_cast<std::size_t>(k)];
    }
    return dealnumbers;
}

}  // namespace

// From the booking of a deal's bet until the deal sets coinsin to 0, the coins
// in coinsin are spent: they are no longer the player's to keep. A deal that
// ends, however it ends, leaves no drawn numbers to be paid.
class Board::HeldBet {
public:
    explicit HeldBet(Board& board) : board_(board) { ++board_.betsHeld_; }
    ~HeldBet() { release(); }
    HeldBet(const HeldBet&) = delete;
    HeldBet& operator=(const HeldBet&) = delete;
    void release() {
        if (held_) --board_.betsHeld_;
        held_ = false;
        board_.drawn_.reset();
    }

private:
    Board& board_;
    bool held_ = true;
};

Double Board::heldCredits() const {
    const Global& g = this->g();
    return g.credits + owed_ + drawnWin() + (dealing() ? 0 : g.coinsin);
}

// The numbers already shown count the hits they made; those still to come
// count against the ticket as it stands. A spot marked after its number was
// shown is no hit, as in the reveal itself.
Double Board::drawnWin() const {
    if (!drawn_) return 0;
    const Global& g = this->g();
    int hits = g.hits;
    for (int j = std::max<int>(g.drawcount, 0); j < kRevealed; ++j)
        if (g.checks[static_cast<std::size_t>((*drawn_)[static_cast<std::size_t>(j)])] == checkon) ++hits;
    const Integer spots = markedSpots(g.checks);
    return inPaytable(spots, hits) ? g.coinsin * paytableEntry(spots - 1, hits - 1) : 0;
}

// Paid at once, with no count, hand pay or hopper: the window that would
// show them is going, or the program is ending.
void Board::settleDeal() {
    const Double win = drawnWin();
    drawn_.reset();
    Global& g = this->g();
    g.hopper2 += win;
    g.coinsout += win;
    g.credits += win;
}

Double heldCredits(Registry& registry) {
    if (const Board* board = registry.loaded<Board>()) return board->heldCredits();
    const Global& g = registry.global();
    return g.credits + g.coinsin;
}

Double drawnWin(Registry& registry) {
    const Board* board = registry.loaded<Board>();
    return board != nullptr ? board->drawnWin() : 0;
}

// New Game, Last Game, Load Game or the bonus chosen during one of a deal's
// waits: the money lands as it stands before anything replaces the game, so
// no win is lost and the next coin starts a fresh bet. The deal itself then
// stops at its wait without touching anything more.
void Board::onUnload() {
    settleDeal();
    Global& g = this->g();
    g.credits += owed_;
    owed_ = 0;
    if (dealing()) g.coinsin = 0;
}

// Play 4 below four credits keeps the dim face the deal's start gave it.
void Board::armNextTurn() {
    const bool four = g().credits >= kMaxCoins;
    setButton(Button::BetOne, ButtonState::Lit);
    if (four) setButton(Button::Play4, ButtonState::Lit);
    button(four ? Button::Play4 : Button::BetOne).setFocus();
    lockspots();
    setPointer(Pointer::Default);
}

void Board::go() {
    HandlerScope scope(*this);
    Global& g = this->g();

    setChangeEnabled(false);
    g.gameplayed = 1;
    if (g.coinsin == 0) return;
    if (g.coinsin > kMaxCoins) g.coinsin = kMaxCoins;
    g.totalbet += g.coinsin;
    HeldBet bet(*this);

    setButton(Button::Start, ButtonState::Dim);
    setButton(Button::Erase, ButtonState::Dim);
    setButton(Button::BetOne, ButtonState::Dim);
    setButton(Button::Play4, ButtonState::Dim);

    control("bottom_display").setPicture("");
    Control& spots = control("spots_marked");
    spots.setCaption(plainText(g.spotsmarked));
    spots.refresh();
    cleardeal();
    g.totaldeals += 1;

    Clock& clock = platform().clock;
    const std::array<Integer, kSpots> dealnumbers =
        draw(platform().random, clock.dayNumber() + clock.secondsSinceMidnight());

    drawn_.emplace();
    for (std::size_t j = 0; j < kRevealed; ++j) (*drawn_)[j] = static_cast<Integer>(dealnumbers[j] + 1);

    Control& hitsLabel = control("hits_label");
    g.drawcount = 0;
    for (int j = 0; j < kRevealed; ++j) {
        // Past 20 only when another deal ran to its end inside one of this
        // deal's waits, and with no numbers left when this deal was settled
        // in one: the rest of this reveal is then void.
        if (++g.drawcount > kRevealed || !drawn_) break;
        setPointer(Pointer::Hourglass);
        shownumber((*drawn_)[static_cast<std::size_t>(j)]);
        delay();
        if (unloaded()) return;
        hitsLabel.setCaption(plainText(g.hits));
        hitsLabel.refresh();
    }

    // With no numbers left, the deal was settled in one of its waits, or its
    // bet went to a deal that ran inside one: it has nothing more to pay.
    // The win is looked up by the ticket the game plays, held within the
    // table: a ticket it has no row for (more than 10 marks, reached only
    // through an edited ticket) pays nothing.
    const bool pays = drawn_.has_value();
    drawn_.reset();
    const Integer marked = markedSpots(g.checks);
    if (pays && inPaytable(marked, g.hits)) {
        findwin(g.hits, marked);
        if (unloaded()) return;
    }

    control("bottom_display").setPicture("insert_coins");
    g.coinsin = 0;
    bet.release();
    setChangeEnabled(true);

    if (g.credits >= 1) {
        armNextTurn();
        return;
    }

    setPointer(Pointer::Default);
    msgbox("No More Credits.\r\nThe Change Lady Has Been Called.", MsgButtons::Ok, "Call the Change Lady.");
    if (unloaded()) return;
    // Their dim faces stay as the deal's start left them.
    setButton(Button::Play4, ButtonState::Dim);
    setButton(Button::BetOne, ButtonState::Dim);

    Options& options = registry().get<Options>();
    options.show();
    options.offerMoreCredits();
    options.fillTotals(Options::Grouping::None);
    if (g.totalbet > 0 && g.coinsout > 0) options.returnrate();
    lockspots();
}

}  // namespace keno
