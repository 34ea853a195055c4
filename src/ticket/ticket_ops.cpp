// Operations on the whole ticket: clearing it, locking and unlocking the
// spots, drawing a restored ticket, and the Erase button.

#include "common/numbers.h"
#include "machine/board.h"
#include "ticket/spot_count.h"

namespace keno {

// The caller shows the new count: the label is left alone here.
void Board::clearchecks() {
    Global& g = this->g();
    for (int n = 1; n <= kSpots; ++n) {
        g.checks[static_cast<std::size_t>(n)] = checkoff;
        c(n).setPicture("");
        d(n).setPicture("");
        h(n).setPicture("");
    }
    g.spotsmarked = 0;
}

void Board::lockspots() {
    for (int n = 1; n <= kSpots; ++n) c(n).setEnabled(false);
}

void Board::unlockspots() {
    for (int n = 1; n <= kSpots; ++n) c(n).setEnabled(true);
}

// Only a mark of exactly 1 is drawn and counted; any other restored value
// stays in checks as it was read. The count is added to what the caller
// left in spotsmarked.
void Board::gamesettings() {
    Global& g = this->g();
    for (int n = 1; n <= kSpots; ++n) {
        if (g.checks[static_cast<std::size_t>(n)] == checkon) {
            c(n).setPicture("check_mark");
            g.spotsmarked = spotCountStep(g.spotsmarked, +1);
        }
    }
    Control& label = control("spots_marked");
    label.setCaption(plainText(g.spotsmarked));
    label.refresh();
}

void Board::erase_button_click() {
    clearchecks();
    cleardeal();
    g().spotsmarked = 0;
    Control& label = control("spots_marked");
    label.setCaption(plainText(g().spotsmarked));
    label.refresh();
}

}  // namespace keno
