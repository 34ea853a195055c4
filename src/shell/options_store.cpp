// The settings store: the preferences and the last game read when the
// settings window is made, the game state read by Last Game, and the quit,
// which saves both when a game is on the board.
//
// Each of these reads the store once, whatever number of keys it needs: a
// store grown large by hand costs one read per operation, not one per key.
//
// Every key, its section, default and bounds are in settings_schema.h. A
// value edited into something the game never writes (not a number, out of
// range, a fraction where a count belongs) is never taken as it stands:
// preferences fall back to their defaults, and Last Game refuses a damaged
// game whole rather than restore part of it.

#include <array>
#include <optional>

#include "common/registry.h"
#include "machine/board.h"
#include "shell/options.h"
#include "shell/settings_schema.h"

namespace keno {

void Options::readlastsession(const StoreSnapshot& stored) {
    Global& g = this->g();
    const NumberSeparators numbers = platform().locale.separators();
    const std::optional<Double> lastcredits = readSetting(stored, numbers, settings::lastcredits);
    lastcreditsDamaged_ = !lastcredits;
    g.lastcredits = lastcredits.value_or(0);
    g.gameplayed = static_cast<Integer>(readSettingOrDefault(stored, numbers, settings::previousgame));
    if (g.gameplayed == 0) control("lastgame").setEnabled(false);
}

void Options::getoptions(const StoreSnapshot& stored) {
    Global& g = this->g();
    const NumberSeparators numbers = platform().locale.separators();

    const bool silent = readSettingOrDefault(stored, numbers, settings::sound) == soundsilent;
    control("soundon").setChecked(!silent);
    control("soundoff").setChecked(silent);
    g.soundflag = silent ? soundsilent : soundplay;

    g.drawdelay = static_cast<Long>(readSettingOrDefault(stored, numbers, settings::delay));

    Screen& screen = platform().screen;
    move((screen.width() - row().width) / 2, (screen.height() - row().height) / 2);

    // A new value runs the bar's change handler (captions, drawdelay, Apply).
    Control& bar = control("HScroll1");
    bar.setValue(static_cast<Integer>(g.drawdelay));
    bar.refresh();
    speedlabels(bar.value());
}

bool Options::restorelastgame() {
    Global& g = this->g();
    const StoreSnapshot stored = platform().store.snapshot(kAppTitle);
    const NumberSeparators numbers = platform().locale.separators();
    const std::optional<Double> totalbet = readSetting(stored, numbers, settings::totalbet);
    const std::optional<Double> coinsout = readSetting(stored, numbers, settings::coinsout);
    const std::optional<Double> hopper2 = readSetting(stored, numbers, settings::hopper2);
    const std::optional<Double> totaldeals = readSetting(stored, numbers, settings::totaldeals);
    if (!totalbet || !coinsout || !hopper2 || !totaldeals) return false;
    std::array<Single, kSpots + 1> checks{};
    for (int n = 1; n <= kSpots; ++n) {
        const std::optional<double> mark = readSetting(stored, numbers, settings::mark(n));
        if (!mark) return false;
        checks[static_cast<std::size_t>(n)] = static_cast<Single>(*mark);
    }
    // A deal cut short by the last game settles into the game it leaves,
    // before the stored totals are put over that game's; a refused last
    // game cuts nothing.
    if (Board* board = registry().loaded<Board>()) board->settleDeal();
    g.totalbet = *totalbet;
    g.coinsout = *coinsout;
    g.hopper2 = *hopper2;
    g.totaldeals = *totaldeals;
    for (int n = 1; n <= kSpots; ++n) g.checks[static_cast<std::size_t>(n)] = checks[static_cast<std::size_t>(n)];
    return true;
}

void Options::savechecks(SettingsBatch& batch) const {
    const Global& g = this->g();
    for (int n = 1; n <= kSpots; ++n) batch.put(settings::mark(n), g.checks[static_cast<std::size_t>(n)]);
}

// One write: a kill or a failure part-way leaves the last quit's game
// whole, never new marks beside old credits.
void Options::savesession() {
    const Global& g = this->g();
    SettingsBatch batch;
    batch.put(settings::sound, g.soundflag);
    batch.put(settings::delay, g.drawdelay);
    savechecks(batch);
    batch.put(settings::previousgame, g.gametype);
    // A deal cut short by the quit is stored as settled: its drawn win in
    // the credits and the totals alike.
    const Double drawn = drawnWin(registry());
    batch.put(settings::lastcredits, heldCredits(registry()));
    batch.put(settings::coinsout, g.coinsout + drawn);
    batch.put(settings::totalbet, g.totalbet);
    batch.put(settings::hopper2, g.hopper2 + drawn);
    batch.put(settings::totaldeals, g.totaldeals);
    batch.put(settings::fullmode, g.fullmode);
    batch.commit(platform().store);
}

// A quit stores only while the game window is shown. Throws StoreError.
void Options::storeOnQuit() {
    const Board* board = registry().loaded<Board>();
    if (board != nullptr && board->visible()) savesession();
}

void Options::storeForShutdown() {
    try {
        storeOnQuit();
    } catch (const StoreError&) {
    }
}

bool Options::quit() {
    if (msgbox("Are You Sure You Want To Quit?", MsgButtons::YesNo, "Corvana Video Keno!") != MsgResult::Yes)
        return false;
    if (unloaded()) return false;
    try {
        storeOnQuit();
    } catch (const StoreError&) {
        // Quitting now would lose the game without a word: the player
        // chooses, and may stay to save it to a file instead.
        const MsgResult anyway =
            msgbox("Your game and settings could not be saved.\r\nQuit anyway?", MsgButtons::YesNo,
                   "Corvana Video Keno!", MsgIcon::Exclamation);
        if (anyway != MsgResult::Yes || unloaded()) return false;
    }
    if (g().fullmode == 1) restoreDesktop();
    platform().program.end();
    return true;
}

void Options::exit_click() { quit(); }

void Options::options_queryunload(Integer& cancel) {
    // Either the player stays, or the program has ended: in neither case is
    // anything more of the window's closing to run.
    quit();
    cancel = 1;
}

}  // namespace keno
