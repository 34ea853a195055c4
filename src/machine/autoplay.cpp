// The autoplay loop: a run of deals at a fixed bet, each charged and dealt in
// turn, with the progress shown across the top of the window. Escape during
// a deal's waits ends the run before its next deal.

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "common/game_bounds.h"
#include "common/numbers.h"
#include "machine/board.h"

namespace keno {
namespace {

// What a deal books. A deal that fails part-way is taken off the books, so
// the player pays nothing for a deal that never finished.
struct Books {
    Double credits, totalbet, totaldeals, coinsout, hopper2;
};

Books booksOf(const Global& g) { return {g.credits, g.totalbet, g.totaldeals, g.coinsout, g.hopper2}; }

void restoreBooks(Global& g, const Books& b) {
    g.credits = b.credits;
    g.totalbet = b.totalbet;
    g.totaldeals = b.totaldeals;
    g.coinsout = b.coinsout;
    g.hopper2 = b.hopper2;
    g.coinsin = 0;
}

std::string progressText(std::int64_t deal, Long deals) {
    return "Auto Play Progress.   " + std::to_string(deal) + " of " + std::to_string(deals) +
           " Boards Drawn.   Press Escape to cancel.";
}

}  // namespace

// The failed deal had dimmed every bet button, Start and Erase before it could
// fail, and its books are back at the balance before its charge, so at least
// its bet is left: it ends as a deal with credits left ends.
void Board::rearm() {
    control("bottom_display").setPicture("insert_coins");
    // Unlike a deal's own end: the books were put back under the meter.
    showCredits();
    setChangeEnabled(true);
    armNextTurn();
}

// A bet outside 1 to 4 coins is refused before anything changes: none would
// stake, or go would stake 4 while the run charged more, or a negative bet
// would pay the player for every deal.
void Board::autokeno(const Long& x, const Long& y) {
    if (y < kMinCoins || y > kMaxCoins) throw std::invalid_argument("an autoplay bet is 1 to 4 coins");
    Global& g = this->g();
    const Long deals = x;  // the bound is taken once, here
    const Integer coins = static_cast<Integer>(y);

    Control& bar = control("autobar");
    Control& label = control("autoplaylabel");
    bar.setVisible(true);
    label.setVisible(true);
    // A run of no deals still gets a bar with a range to show.
    bar.setRange(0, std::max<Long>(deals, 1));
    Control& coinsLabel = control("coinsin_label");
    coinsLabel.setCaption(plainText(y));
    coinsLabel.refresh();
    g.cancelauto = 0;

    const auto endRun = [&] {
        g.cancelauto = 0;
        bar.setVisible(false);
        label.setVisible(false);
    };

    for (std::int64_t deal = 1; deal <= deals; ++deal) {
        label.setCaption(progressText(deal, deals));
        if (g.cancelauto == 1) break;
        // Only a caller that skipped the stake check gets here short of
        // credits: the run stops rather than run the balance below zero.
        if (g.credits < coins) break;
        const Books before = booksOf(g);
        try {
            g.coinsin = coins;
            bar.setValue(static_cast<int>(deal));
            g.credits -= g.coinsin;
            showCredits();
            go();
        } catch (...) {
            restoreBooks(g, before);
            if (!unloaded()) {
                rearm();
                endRun();
            }
            throw;
        }
        if (unloaded()) {
            g.cancelauto = 0;
            return;
        }
    }
    endRun();
}

}  // namespace keno
