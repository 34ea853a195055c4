// The paytable lookup at the end of a deal and the count of a win into the
// credit meter, with the jackpot hand pay and the hopper refill.

#include "common/numbers.h"
#include "machine/board.h"
#include "machine/paytable.h"

namespace keno {
namespace {

// A win above this is a jackpot: the meter counts this much, the rest is
// paid by hand.
constexpr Double kJackpotLimit = 600;
// Credits paid out since the last refill above which the hopper runs empty.
constexpr Double kHopperLimit = 10000;
// Coins the attendant pours back into the hopper.
constexpr int kRefillCoins = 300;

}  // namespace

// A win booked in coinsout and hopper2 is owed to the player until it lands
// in credits at the end of its count. Should the count stop some other way,
// the owed part goes with it: an unloading of the window has already paid it
// (onUnload), and a failure leaves the deal's books to be undone by its
// caller.
class Board::OwedWin {
public:
    OwedWin(Board& board, Double amount) : board_(board), amount_(amount) { board_.owed_ += amount_; }
    ~OwedWin() {
        if (!board_.unloaded()) paid();
    }
    OwedWin(const OwedWin&) = delete;
    OwedWin& operator=(const OwedWin&) = delete;
    void paid() {
        board_.owed_ -= amount_;
        amount_ = 0;
    }

private:
    Board& board_;
    Double amount_;
};

void Board::findwin(const Integer& hits, const Integer& spots) {
    const Double entry = paytableEntry(spots - 1, hits - 1);
    const Double win = g().coinsin * entry;
    if (win > 0) {
        control("top_display").setPicture("winner_paid");
        payout(win);
    }
}

// The balance is read afresh for every credit, as the meter shows it; the
// end is fixed before the first. False when the window was unloaded during
// one of the waits.
bool Board::countUp(Double end) {
    Control& paid = control("paid_label");
    Control& meter = control("credits_label");
    for (Double i = 1; i <= end; ++i) {
        paid.setCaption(plainText(i));
        paid.refresh();
        meter.setCaption(plainText(g().credits + i));
        meter.refresh();
        moneysound();
        if (unloaded()) return false;
    }
    return true;
}

void Board::payout(const Double& win) {
    Global& g = this->g();
    const Double amount = win;
    g.hopper2 += amount;
    g.coinsout += amount;
    OwedWin owed(*this, amount);

    if (amount > kJackpotLimit && g.autoplaying == 0) {
        const Double paidbyhand = amount - kJackpotLimit;
        control("bottom_display").setPicture("jackpot");
        if (!countUp(kJackpotLimit)) return;
        control("bottom_display").setPicture("handpay");
        msgbox("Your remaining " + plainText(paidbyhand) + " credits will be paid by hand");
        if (unloaded()) return;
        Control& paid = control("paid_label");
        paid.setCaption(plainText(kJackpotLimit + paidbyhand));
        paid.refresh();
        Control& meter = control("credits_label");
        meter.setCaption(plainText(g.credits + kJackpotLimit + paidbyhand));
        meter.refresh();
        g.credits = g.credits + kJackpotLimit + paidbyhand;
        owed.paid();
        return;
    }

    if (!countUp(amount)) return;
    g.credits += amount;
    owed.paid();
    if (g.hopper2 > kHopperLimit && g.autoplaying == 0) {
        control("bottom_display").setPicture("hopperempty");
        msgbox("You Emptied The Hopper");
        if (unloaded()) return;
        msgbox("Please Wait While The Hopper is Refilled", MsgButtons::Ok, "The Attendant Has Been Called",
               MsgIcon::None, true);
        if (unloaded()) return;
        hoppersound();
        for (int coin = 0; coin < kRefillCoins; ++coin) {
            moneysound();
            if (unloaded()) return;
        }
        g.hopper2 = 0;
    }
}

}  // namespace keno
