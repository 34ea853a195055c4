// The settings store: the preferences and the last game read when the
// settings window is made, the game state read by Last Game, and the quit,
// which saves both when a game is on the board.
//
// Every value is a text under the application "Corvana Video Keno" and the
// one section "options", spelled "Options" for some keys; the store compares
// names without case, so both spellings meet. A missing key reads as 0.
// A value edited into something the game never writes (not a number, out of
// range, a fraction where a count belongs) is never taken as it stands:
// preferences fall back to their defaults, and Last Game refuses a damaged
// game whole rather than restore part of it.

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "common/numbers.h"
#include "common/registry.h"
#include "machine/board.h"
#include "shell/options.h"
#include "shell/savedgame.h"

namespace keno {
namespace {

constexpr std::string_view kLower = "options";
constexpr std::string_view kUpper = "Options";

constexpr Long kDefaultDelay = 50;
constexpr Long kSlowest = 500;
constexpr Long kFastest = 1;

bool isBlankText(std::string_view s) { return s.find_first_not_of(" \t") == std::string_view::npos; }

// A whole-number key: 0 when missing; nullopt when it is not a number or
// lies outside T.
template <class T>
std::optional<T> readWhole(const Platform& platform, std::string_view section, std::string_view key) {
    const std::string text = platform.store.get(kAppTitle, section, key);
    if (isBlankText(text)) return T{0};
    const std::optional<double> v = parseWholeNumber(text, platform.locale.separators());
    if (!v || *v < std::numeric_limits<T>::min() || *v > std::numeric_limits<T>::max()) return std::nullopt;
    return static_cast<T>(*v);
}

// A count of credits or deals: 0 when missing; nullopt unless it is a
// whole number of 0 or more.
std::optional<Double> readCount(SettingsStore& store, std::string_view key) {
    const std::string text = store.get(kAppTitle, kLower, key);
    if (isBlankText(text)) return 0.0;
    const std::optional<double> v = parseNumberText(text);
    if (!v || *v < 0 || std::floor(*v) != *v) return std::nullopt;
    return *v;
}

// A mark: 0 when missing; nullopt unless it is 1 or 0.
std::optional<Single> readMark(SettingsStore& store, int n) {
    const std::string text = store.get(kAppTitle, kUpper, "c" + std::to_string(n));
    if (isBlankText(text)) return checkoff;
    const std::optional<double> v = parseNumberText(text);
    if (!v || (*v != checkon && *v != checkoff)) return std::nullopt;
    return static_cast<Single>(*v);
}

}  // namespace

void Options::readlastsession() {
    Global& g = this->g();
    SettingsStore& store = platform().store;
    const std::optional<Double> lastcredits = readCount(store, "lastcredits");
    lastcreditsDamaged_ = !lastcredits;
    g.lastcredits = lastcredits.value_or(0);
    g.gameplayed = readWhole<Integer>(platform(), kLower, "previousgame").value_or(0);
    if (g.gameplayed == 0) control("lastgame").setEnabled(false);
}

void Options::getoptions() {
    Global& g = this->g();

    // Only 0 and 1 mean anything; any other stored value would silence the
    // game while On stays checked, so it reads as the default, sound on.
    const std::optional<Integer> sound = readWhole<Integer>(platform(), kUpper, "sound");
    const bool silent = sound && *sound == soundsilent;
    control("soundon").setChecked(!silent);
    control("soundoff").setChecked(silent);
    g.soundflag = silent ? soundsilent : soundplay;

    // 0 (also a missing key) and anything outside the speed bar give the
    // default pause.
    const Long delay = readWhole<Long>(platform(), kLower, "delay").value_or(0);
    g.drawdelay = (delay >= kFastest && delay <= kSlowest) ? delay : kDefaultDelay;

    Screen& screen = platform().screen;
    move((screen.width() - row().width) / 2, (screen.height() - row().height) / 2);

    // A new value runs the bar's change handler (captions, drawdelay, Apply).
    Control& bar = control("HScroll1");
    bar.setValue(static_cast<Integer>(g.drawdelay));
    bar.refresh();
    speedlabels(bar.value());
}

bool Options::getchecks() {
    Global& g = this->g();
    SettingsStore& store = platform().store;
    const std::optional<Double> totalbet = readCount(store, "totalbet");
    const std::optional<Double> coinsout = readCount(store, "coinsout");
    const std::optional<Double> hopper2 = readCount(store, "hopper2");
    const std::optional<Double> totaldeals = readCount(store, "totaldeals");
    if (!totalbet || !coinsout || !hopper2 || !totaldeals) return false;
    std::array<Single, kSpots + 1> checks{};
    for (int n = 1; n <= kSpots; ++n) {
        const std::optional<Single> mark = readMark(store, n);
        if (!mark) return false;
        checks[static_cast<std::size_t>(n)] = *mark;
    }
    g.totalbet = *totalbet;
    g.coinsout = *coinsout;
    g.hopper2 = *hopper2;
    g.totaldeals = *totaldeals;
    for (int n = 1; n <= kSpots; ++n) g.checks[static_cast<std::size_t>(n)] = checks[static_cast<std::size_t>(n)];
    return true;
}

void Options::savechecks() {
    const Global& g = this->g();
    SettingsStore& store = platform().store;
    for (int n = 1; n <= kSpots; ++n)
        store.set(kAppTitle, kUpper, "c" + std::to_string(n), plainText(g.checks[static_cast<std::size_t>(n)]));
}

void Options::savesession() {
    const Global& g = this->g();
    SettingsStore& store = platform().store;
    store.set(kAppTitle, kUpper, "sound", plainText(g.soundflag));
    store.set(kAppTitle, kLower, "delay", plainText(g.drawdelay));
    savechecks();
    store.set(kAppTitle, kLower, "previousgame", plainText(g.gametype));
    store.set(kAppTitle, kLower, "lastcredits", plainText(heldCredits(registry())));
    store.set(kAppTitle, kLower, "coinsout", plainText(g.coinsout));
    store.set(kAppTitle, kLower, "totalbet", plainText(g.totalbet));
    store.set(kAppTitle, kLower, "hopper2", plainText(g.hopper2));
    store.set(kAppTitle, kLower, "totaldeals", plainText(g.totaldeals));
    store.set(kAppTitle, kLower, "fullmode", plainText(g.fullmode));
}

bool Options::quit() {
    HandlerScope scope(*this);
    if (msgbox("Are You Sure You Want To Quit?", MsgButtons::YesNo, "Corvana Video Keno!") != MsgResult::Yes)
        return false;
    if (unloaded()) return false;
    const Form* board = registry().find(Board::kName);
    if (board != nullptr && board->visible()) {
        try {
            savesession();
        } catch (const StoreError&) {
            // Quitting now would lose the game without a word: the player
            // chooses, and may stay to save it to a file instead.
            const MsgResult anyway =
                msgbox("Your game and settings could not be saved.\r\nQuit anyway?", MsgButtons::YesNo,
                       "Corvana Video Keno!", MsgIcon::Exclamation);
            if (anyway != MsgResult::Yes || unloaded()) return false;
        }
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
