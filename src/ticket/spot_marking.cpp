// A click on a spot: toggles its mark, keeps the count in step and refuses
// an eleventh mark.

#include "common/game_bounds.h"
#include "common/numbers.h"
#include "machine/board.h"
#include "ticket/spot_count.h"

namespace keno {

void Board::spot_click(int n) {
    if (n < 1 || n > kSpots) return;
    Global& g = this->g();
    Single& mark = g.checks[static_cast<std::size_t>(n)];
    Control& spot = c(n);
    Control& label = control("spots_marked");

    // Whatever lay beneath the spot from a deal goes, so that an unmarked
    // spot shows the board's own number tile.
    d(n).setPicture("");
    h(n).setPicture("");

    // Only exactly 0 is unmarked; any other value, also one restored from an
    // edited file, is taken down by one.
    const bool marking = mark == checkoff;
    if (marking) {
        spot.setPicture("check_mark");
        mark = mark + 1.0f;
        g.spotsmarked = spotCountStep(g.spotsmarked, +1);
    } else {
        spot.setPicture("");
        mark = mark - 1.0f;
        g.spotsmarked = spotCountStep(g.spotsmarked, -1);
    }
    label.setCaption(plainText(g.spotsmarked));
    label.refresh();
    checksound();

    // Only a new mark can take the ticket past the limit. A ticket restored
    // with more marks is thinned by clicks one mark at a time, the count
    // following it down, until it is one the game can play.
    if (marking && g.spotsmarked > kMaxSpots) {
        spot.setPicture("");
        g.spotsmarked = spotCountStep(g.spotsmarked, -1);
        mark = checkoff;
        msgbox("No more than 10 spots allowed please.", MsgButtons::Ok,
               n == 1 ? "Spot Marked Monitor" : "Dudav Aduriva");
        if (unloaded()) return;
        label.setCaption(plainText(g.spotsmarked));
        label.refresh();
    }
}

}  // namespace keno
