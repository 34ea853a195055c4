// The settings window's set-up, its activation, the game menu's entries that
// start games or open other windows, Apply, Cancel and Get 100 Credits.

#include "shell/options.h"

#include <string>

#include "common/registry.h"
#include "machine/board.h"
#include "shell/about.h"
#include "shell/autoplayform.h"
#include "shell/newgamedollars.h"
#include "shell/print2form.h"

namespace keno {

// The window is built from the design rows that optionsFormRow and optionsControlRows return;
// controls, captions and the background picture are filled in later by the load and activation
// handlers.
Options::Options(Registry& registry) : Form(registry, optionsFormRow(), optionsControlRows()) {}

void Options::onLoad() { form_load(); }

void Options::onActivate() { options_activate(); }

// The table pairs each control name with its handler, and route calls the one that matches the
// clicked control; the table is static, so it is built once for all Options windows.
void Options::onClick(Control& control) {
    static constexpr Route<Options> kClicks[] = {
        {"cmdOK", [](Options& o, Control&) { o.cmdOK_Click(); }},
        {"cmdCancel", [](Options& o, Control&) { o.cmdCancel_click(); }},
        {"moremoney", [](Options& o, Control&) { o.moremoney_click(); }},
        {"newgame", [](Options& o, Control&) { o.newgame_click(); }},
        {"lastgame", [](Options& o, Control&) { o.lastgame_click(); }},
        {"loadgame", [](Options& o, Control&) { o.loadgame_click(); }},
        {"savegame", [](Options& o, Control&) { o.savegame_click(); }},
        {"printer", [](Options& o, Control&) { o.printer_click(); }},
        {"exit", [](Options& o, Control&) { o.exit_click(); }},
        {"automenu", [](Options& o, Control&) { o.automenu_click(); }},
        {"soundon", [](Options& o, Control&) { o.soundon_click(); }},
        {"soundoff", [](Options& o, Control&) { o.soundoff_click(); }},
        {"showpaytable", [](Options& o, Control&) { o.showpaytable_click(); }},
        {"stats", [](Options& o, Control&) { o.stats_click(); }},
        {"fullscreenmode", [](Options& o, Control&) { o.fullscreenmode_click(); }},
        {"aboutform", [](Options& o, Control&) { o.aboutform_click(); }},
        // The four pay buttons act as one group, so choosing one releases
        // the others.
        {"pay", [](Options& o, Control& chosen) {
             // Every control sharing the chosen one's array name, other than itself, is unticked:
             // choosing pay(2) clears pay(0), pay(1) and pay(3) and leaves pay(2) ticked.
             for (const auto& c : o.controls())
                 if (c->row().array == chosen.row().array && c.get() != &chosen) c->setChecked(false);
             // The control's index in its array becomes the coin count less one; pay_click ignores
             // any index outside 0 to 3.
             o.pay_click(static_cast<Integer>(chosen.index()));
         }},
    };
    route(kClicks, *this, control);
}

void Options::onChange(Control& control) {
    static constexpr Route<Options> kChanges[] = {
        {"HScroll1", [](Options& o, Control&) { o.HScroll1_change(); }},
    };
    route(kChanges, *this, control);
}

// The unload mode is not looked at: every way of closing goes through options_queryunload, which
// decides through cancel whether the window stays.
void Options::onQueryUnload(Integer& cancel, UnloadMode /*mode*/) { options_queryunload(cancel); }

// At load, Auto Play can only be switched off here; options_activate, which runs on every
// activation, decides it again with credits > 20.
void Options::form_load() {
    Global& g = this->g();
    if (g.credits < 20) control("automenu").setEnabled(false);
    setPicture("optionback");
    // One look at the store for all that the window reads from it.
    const StoreSnapshot stored = platform().store.snapshot(kAppTitle);
    // Both readers take the same snapshot, so the last session and the options come from one
    // reading of the store.
    readlastsession(stored);
    getoptions(stored);
    // Apply starts disabled because nothing has changed yet; the preference, menu and credit
    // handlers enable it.
    control("cmdOK").setEnabled(false);
}

void Options::options_activate() {
    // fullscreenmode_click compares this count before and after hiding and showing the window, to
    // tell whether an activation came.
    ++activations_;
    Global& g = this->g();
    control("automenu").setEnabled(g.credits > 20);
    Control& stats = control("stats");
    // Stats needs a game with both totals above 0, or gameplayed at 1: coinsout 0 and totalbet 50
    // with gameplayed 0 leaves it disabled.
    stats.setEnabled((g.coinsout > 0 && g.totalbet > 0) || g.gameplayed == 1);
    // Asking creates the game window, hidden, when there is none yet.
    const bool boardShown = boardVisible();
    // Creating the game window may let a quit be answered, so nothing more is touched once this
    // window is gone.
    if (unloaded()) return;
    control("printer").setEnabled(stats.enabled() || boardShown);
    Control& fullscreen = control("fullscreenmode");
    if (boardShown) fullscreen.setEnabled(true);
    // With the game window hidden and fullmode 1, the entry is left as it was, so the full-screen
    // mode can still be switched off.
    if (!boardShown && g.fullmode == 0) fullscreen.setEnabled(false);
}

bool Options::boardVisible() { return registry().get<Board>().visible(); }

// The old game window is unloaded first, so show makes a fresh one instead of showing the existing
// one again.
void Options::restartBoard() {
    if (Form* board = registry().find(Board::kName)) board->unload();
    registry().get<Board>().show();
}

void Options::cmdOK_Click() {
    Global& g = this->g();
    // Without credits there is no game to go back to, so Apply only explains how to get some.
    if (g.credits == 0) {
        msgbox("Please choose Load Game or New Game from the Game Menu to receive credits.", MsgButtons::Ok,
               "Keno Settings!");
        return;
    }
    // The speed bar's value becomes the draw delay before the game window is shown.
    g.drawdelay = control("HScroll1").value();
    registry().get<Board>().show();
    if (unloaded()) return;
    control("cmdOK").setEnabled(false);
    hide();
    control("moremoney").setVisible(false);
    // After Get 100 Credits the game window is restarted as a resumed game with no spots marked,
    // so it starts again with the new balance; Apply stays enabled in that case.
    if (g.morecredits == 1) {
        g.spotsmarked = 0;
        g.gametype = gameresumed;
        control("cmdOK").setEnabled(true);
        g.morecredits = 0;
        restartBoard();
    }
}

// With the game window on screen Cancel only hides this window; otherwise unloading it leads to
// the quit question.
void Options::cmdCancel_click() {
    if (boardVisible()) {
        hide();
        return;
    }
    unload();  // asks whether to quit
}

// Each press adds 100 credits; the button hides once the balance reaches 200, so from 0 it can be
// pressed twice, from 150 only once.
void Options::moremoney_click() {
    Global& g = this->g();
    g.credits += 100;
    control("cmdOK").setEnabled(true);
    g.morecredits = 1;
    if (g.credits >= 200) control("moremoney").setVisible(false);
}

void Options::offerMoreCredits() {
    Control& more = control("moremoney");
    more.setVisible(true);
    more.setFocus();
}

void Options::setApplyEnabled(bool on) { control("cmdOK").setEnabled(on); }

// The game window is closed and the new game's starting credits are left to NewGameDollars; the
// five running totals are cleared after that window is shown.
void Options::newgame_click() {
    Global& g = this->g();
    if (Form* board = registry().find(Board::kName)) board->unload();
    g.gametype = gamenew;
    hide();
    registry().get<NewGameDollars>().show();
    g.coinsin = 0;
    g.totalbet = 0;
    g.coinsout = 0;
    g.hopper2 = 0;
    g.totaldeals = 0;
}

void Options::lastgame_click() {
    Global& g = this->g();
    // The stored totals and marks are read before anything else changes, so
    // a damaged store leaves the game on the board as it was.
    if (lastcreditsDamaged_ || !restorelastgame()) {
        msgbox("The last game could not be restored: its stored values are damaged.");
        return;
    }
    if (Form* board = registry().find(Board::kName)) board->unload();
    // The game window made by show below loads for this game type, with the totals and marks
    // restorelastgame has put in place.
    g.gametype = gamelast;
    g.spotsmarked = 0;
    g.coinsin = 0;
    hide();
    registry().get<Board>().show();
    if (unloaded()) return;
    control("cmdOK").setEnabled(true);
}

void Options::aboutform_click() { registry().get<About>().show(); }

void Options::automenu_click() { registry().get<AutoplayForm>().show(); }

void Options::printer_click() { registry().get<Print2Form>().show(); }

}  // namespace keno
