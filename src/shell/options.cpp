// The settings window's set-up, its activation, the game menu's entries that
// start games or open other windows, Apply, Cancel and Get 100 Credits.

#include "shell/options.h"

#include <array>
#include <string>

#include "common/registry.h"
#include "machine/board.h"
#include "shell/about.h"
#include "shell/autoplayform.h"
#include "shell/newgamedollars.h"
#include "shell/print2form.h"

namespace keno {

Options::Options(Registry& registry) : Form(registry, optionsFormRow(), optionsControlRows()) {}

void Options::onLoad() { form_load(); }

void Options::onActivate() { options_activate(); }

void Options::onClick(std::string_view name) {
    using Handler = void (Options::*)();
    struct Entry {
        std::string_view control;
        Handler handler;
    };
    static constexpr std::array<Entry, 16> kHandlers{{
        {"cmdOK", &Options::cmdOK_Click},
        {"cmdCancel", &Options::cmdCancel_click},
        {"moremoney", &Options::moremoney_click},
        {"newgame", &Options::newgame_click},
        {"lastgame", &Options::lastgame_click},
        {"loadgame", &Options::loadgame_click},
        {"savegame", &Options::savegame_click},
        {"printer", &Options::printer_click},
        {"exit", &Options::exit_click},
        {"automenu", &Options::automenu_click},
        {"soundon", &Options::soundon_click},
        {"soundoff", &Options::soundoff_click},
        {"showpaytable", &Options::showpaytable_click},
        {"stats", &Options::stats_click},
        {"fullscreenmode", &Options::fullscreenmode_click},
        {"aboutform", &Options::aboutform_click},
    }};
    for (const Entry& e : kHandlers)
        if (e.control == name) {
            (this->*e.handler)();
            return;
        }
    // pay(0) to pay(3): one handler with the index. The four act as one
    // group, so choosing one releases the others.
    for (Integer index = 0; index < 4; ++index) {
        const std::string button = "pay(" + std::to_string(index) + ")";
        if (name != button) continue;
        for (Integer other = 0; other < 4; ++other)
            if (other != index) control("pay(" + std::to_string(other) + ")").setChecked(false);
        pay_click(index);
        return;
    }
}

void Options::onChange(std::string_view name) {
    if (name == "HScroll1") HScroll1_change();
}

void Options::onQueryUnload(Integer& cancel, UnloadMode /*mode*/) { options_queryunload(cancel); }

void Options::form_load() {
    Global& g = this->g();
    if (g.credits < 20) control("automenu").setEnabled(false);
    setPicture("optionback");
    readlastsession();
    getoptions();
    control("cmdOK").setEnabled(false);
}

void Options::options_activate() {
    ++activations_;
    Global& g = this->g();
    control("automenu").setEnabled(g.credits > 20);
    Control& stats = control("stats");
    stats.setEnabled((g.coinsout > 0 && g.totalbet > 0) || g.gameplayed == 1);
    // Asking creates the game window, hidden, when there is none yet.
    const bool boardShown = boardVisible();
    if (unloaded()) return;
    control("printer").setEnabled(stats.enabled() || boardShown);
    Control& fullscreen = control("fullscreenmode");
    if (boardShown) fullscreen.setEnabled(true);
    if (!boardShown && g.fullmode == 0) fullscreen.setEnabled(false);
}

bool Options::boardVisible() { return registry().get<Board>().visible(); }

void Options::restartBoard() {
    if (Form* board = registry().find(Board::kName)) board->unload();
    registry().get<Board>().show();
}

void Options::cmdOK_Click() {
    HandlerScope scope(*this);
    Global& g = this->g();
    if (g.credits == 0) {
        msgbox("Please choose Load Game or New Game from the Game Menu to receive credits.", MsgButtons::Ok,
               "Keno Settings!");
        return;
    }
    g.drawdelay = control("HScroll1").value();
    registry().get<Board>().show();
    if (unloaded()) return;
    control("cmdOK").setEnabled(false);
    hide();
    control("moremoney").setVisible(false);
    if (g.morecredits == 1) {
        g.spotsmarked = 0;
        g.gametype = gameresumed;
        control("cmdOK").setEnabled(true);
        g.morecredits = 0;
        restartBoard();
    }
}

void Options::cmdCancel_click() {
    HandlerScope scope(*this);
    if (boardVisible()) {
        hide();
        return;
    }
    unload();  // asks whether to quit
}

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

void Options::newgame_click() {
    HandlerScope scope(*this);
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
    HandlerScope scope(*this);
    Global& g = this->g();
    // The stored totals and marks are read before anything else changes, so
    // a damaged store leaves the game on the board as it was.
    if (lastcreditsDamaged_ || !getchecks()) {
        msgbox("The last game could not be restored: its stored values are damaged.");
        return;
    }
    if (Form* board = registry().find(Board::kName)) board->unload();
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
