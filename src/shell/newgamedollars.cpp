// The new-game notice: a click on it, or seven seconds, closes it and starts
// the game window with 50 credits.

#include "shell/newgamedollars.h"

#include "common/registry.h"
#include "machine/board.h"

namespace keno {

NewGameDollars::NewGameDollars(Registry& registry)
    : Form(registry, newgamedollarsFormRow(), newgamedollarsControlRows()) {}

void NewGameDollars::onLoad() { control("Picture1").setPicture("600coins"); }

void NewGameDollars::onClick(Control& control) {
    static constexpr Route<NewGameDollars> kClicks[] = {
        {"Image2", [](NewGameDollars& f, Control&) { f.Image2_click(); }},
    };
    route(kClicks, *this, control);
}

void NewGameDollars::onTimer(Control& control) {
    static constexpr Route<NewGameDollars> kTimers[] = {
        {"Timer1", [](NewGameDollars& f, Control&) { f.Timer1_timer(); }},
    };
    route(kTimers, *this, control);
}

void NewGameDollars::Image2_click() { startgame(); }
void NewGameDollars::Timer1_timer() { startgame(); }

// New Game left the game window unloaded, so showing it runs its load for a
// new game. The board is shown before the notice goes, so that the program
// never stands without a window on the screen; the notice goes with its
// timer, so this runs once.
void NewGameDollars::startgame() {
    if (unloaded()) return;
    opengame();
    unload();
}

void NewGameDollars::opengame() {
    g().credits = kStartingCredits;
    registry().get<Board>().show();
}

// Closed from the desktop, the notice is dismissed as a click dismisses it:
// New Game has already put the last game away, so going without the board
// would leave no window and end the program with no game at all.
void NewGameDollars::onQueryUnload(Integer& /*cancel*/, UnloadMode mode) {
    if (mode != UnloadMode::Code) opengame();
}

}  // namespace keno
