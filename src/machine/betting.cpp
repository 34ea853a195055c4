// The betting front: Bet One, Play 4 and Start, and their ticket check.

#include "common/game_bounds.h"
#include "common/numbers.h"
#include "machine/board.h"
#include "ticket/spot_count.h"

namespace keno {

void Board::betone_click() {
    Global& g = this->g();
    g.hits = 0;
    Control& hitsLabel = control("hits_label");
    hitsLabel.setCaption("0");
    hitsLabel.refresh();
    // The first coin of a turn opens the ticket and takes the last deal off.
    if (g.coinsin == 0) {
        unlockspots();
        cleardeal();
    }
    if (g.credits == 0 || g.coinsin >= kMaxCoins) return;

    g.coinsin += 1;
    control("coinsin_label").setCaption(plainText(g.coinsin));
    g.credits -= 1;
    showCredits();

    const bool four = g.credits >= kMaxCoins;
    setButton(Button::Play4, four ? ButtonState::Lit : ButtonState::Dim);
    setButton(Button::Start, ButtonState::Lit);
    setButton(Button::Erase, ButtonState::Lit);
    if (four) button(Button::Play4).setFocus();
    control("bottom_display").setPicture("play4coins");
}

// By the marks themselves, not the clicks' running count, which a restored
// ticket can leave disagreeing with them.
bool Board::spotCheck() {
    if (playableTicket(markedSpots(g().checks))) return true;
    msgbox("Please Choose From 2-10 Spots", MsgButtons::Ok, "Dudav Aduriva");
    return false;
}

void Board::start_button_click() {
    if (!spotCheck() || unloaded()) return;
    go();
}

// Play 4 tops the bet up to four coins and charges only the coins still
// missing, so the credits and the bet together keep the turn's balance.
void Board::play4_button_click() {
    Global& g = this->g();
    const Double charge = kMaxCoins - g.coinsin;
    if (!spotCheck() || unloaded()) return;
    control("coinsin_label").setCaption(plainText(kMaxCoins));
    g.credits -= charge;
    showCredits();
    g.coinsin = kMaxCoins;
    go();
}

}  // namespace keno
