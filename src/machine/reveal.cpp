// Showing a drawn number on its spot, and taking the last deal off the board.

#include <string>

#include "machine/board.h"

namespace keno {

void Board::shownumber(const Integer& n) {
    if (n < 1 || n > kSpots) return;
    Global& g = this->g();
    const Single mark = g.checks[static_cast<std::size_t>(n)];
    // The tile is set before the sound and repainted after it: the sound
    // holds the thread, so the repaint is what shows the tile once it ends.
    if (mark == checkoff) {
        Control& drawn = d(n);
        drawn.setPicture("c" + std::to_string(n));
        dealsound();
        drawn.refresh();
    } else if (mark == checkon) {
        Control& hit = h(n);
        c(n).setVisible(false);
        hit.setPicture("hit");
        ++g.hits;
        hitsound();
        hit.refresh();
    }
    // Any other mark comes only from an edited restored ticket: the spot is
    // neither drawn nor hit.
}

// No repaint: the cleared board shows at the deal's first wait.
void Board::cleardeal() {
    control("top_display").setPicture("");
    control("paid_label").setCaption("");
    g().hits = 0;
    for (int n = 1; n <= kSpots; ++n) {
        d(n).setPicture("");
        c(n).setVisible(true);
    }
}

}  // namespace keno
