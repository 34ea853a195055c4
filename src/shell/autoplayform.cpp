// The autoplay settings window: the counts the balance allows, a proposed
// run, GO with its checks, and the report of what the run won or lost.

#include "shell/autoplayform.h"

#include <cstdint>
#include <limits>
#include <string>

#include "common/errors.h"
#include "common/game_bounds.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "machine/board.h"
#include "shell/options.h"

namespace keno {
namespace {

// A box's text as a Long; anything else is an error for GO's error path.
Long toLong(std::string_view text, const NumberSeparators& locale) {
    const std::optional<double> value = parseWholeNumber(text, locale);
    if (!value) throw GameFailure("not a whole number");
    if (*value < std::numeric_limits<Long>::min() || *value > std::numeric_limits<Long>::max())
        throw GameFailure("outside the Long range");
    return static_cast<Long>(*value);
}

// Deals possible with `coins` a deal: one fewer than the balance allows, so
// that the proposal leaves a little over.
std::string countLine(Double credits, int coins, const char* closing, const NumberSeparators& locale) {
    const Double count = credits >= coins ? credits / coins - 1 : credits / coins;
    return "You can play " + patternText(count, locale) + closing;
}

void setEnabledIfLoaded(Registry& registry, std::string_view name, bool on) {
    if (Form* form = registry.find(name)) form->setEnabled(on);
}

}  // namespace

AutoplayForm::AutoplayForm(Registry& registry) : Form(registry, autoplayformFormRow(), autoplayformControlRows()) {}

void AutoplayForm::onLoad() {
    const Double credits = g().credits;
    const NumberSeparators locale = platform().locale.separators();
    control("bettext").setText("0");
    control("repeattext").setText("0");
    // The player deals with this window alone while its settings are shown.
    setEnabledIfLoaded(registry(), Options::kName, false);
    setEnabledIfLoaded(registry(), Board::kName, false);
    control("Label2").setCaption("You have " + plainText(credits) + " credits.");
    control("with1bet").setCaption("You can play " + plainText(credits) + " times with one bet.");
    control("with2bet").setCaption(countLine(credits, 2, " times with two bet.", locale));
    control("with3bet").setCaption(countLine(credits, 3, " times with three bet.", locale));
    control("with4bet").setCaption(countLine(credits, 4, " times with four bet.", locale));
    // The proposal bets the most a deal takes.
    if (credits >= kMaxCoins) {
        control("repeattext").setText(patternText(credits / kMaxCoins - 1, locale));
        control("bettext").setText(plainText(kMaxCoins));
    }
}

void AutoplayForm::onClick(Control& control) {
    static constexpr Route<AutoplayForm> kClicks[] = {
        {"gobutton", [](AutoplayForm& f, Control&) { f.gobutton_click(); }},
        {"cancelbutton", [](AutoplayForm& f, Control&) { f.cancelbutton_click(); }},
    };
    route(kClicks, *this, control);
}

// However the window goes, the windows it disabled take input again.
void AutoplayForm::onUnload() {
    setEnabledIfLoaded(registry(), Board::kName, true);
    setEnabledIfLoaded(registry(), Options::kName, true);
}

void AutoplayForm::refuse() {
    msgbox(kInvalidSetting);
    if (unloaded()) return;
    control("repeattext").setText("");
    control("bettext").setText("");
    refresh();
}

void AutoplayForm::gobutton_click() {
    Global& g = this->g();
    bool running = false;
    const NumberSeparators locale = platform().locale.separators();
    try {
        const Long deals = toLong(control("repeattext").text(), locale);
        const Long bet = toLong(control("bettext").text(), locale);
        const std::int64_t stake = std::int64_t{deals} * bet;
        if (stake < std::numeric_limits<Long>::min() || stake > std::numeric_limits<Long>::max())
            throw GameFailure("the stake is outside the Long range");

        Board& board = registry().get<Board>();
        // A deal started on the board may be waiting beneath this window; its
        // bet is staked already. Otherwise coins in coinsin were bet with Bet
        // One and not dealt: they are the player's, and go back before the
        // run stakes its own bet.
        const Double pending = board.dealing() ? 0 : g.coinsin;

        // Fewer than one deal or coin plays nothing, and a negative bet would
        // pay the player for every deal.
        if (stake > g.credits + pending || bet > kMaxCoins || deals < 1 || bet < kMinCoins) return refuse();
        // A run is dealt as Start deals, so it takes only a ticket that Start
        // takes: one that no paytable row pays would lose every bet. The
        // setting itself was sound, so the boxes keep it.
        if (!board.spotCheck()) return;

        Options& options = registry().get<Options>();
        hide();
        options.hide();
        board.setEnabled(true);
        options.setEnabled(true);
        if (pending > 0) {
            g.credits += pending;
            g.coinsin = 0;
            board.showCredits();
        }
        // The run's deals replace the waiting deal's numbers, so that deal is
        // settled first, as every other road that cuts a deal settles it: its
        // drawn win is the player's, and not part of what the run won.
        if (board.dealing()) {
            board.settleDeal();
            board.showCredits();
        }
        const Double balance = g.credits;
        g.autoplaying = 1;
        board.setChangeEnabled(false);
        running = true;

        board.autokeno(deals, bet);

        const Double difference = g.credits - balance;
        if (difference == 0)
            msgbox("You broke even!", MsgButtons::Ok, "Even Steven");
        else if (difference > 0)
            msgbox("Your Have Won " + patternText(difference, locale) + " Credits");
        else
            msgbox("You Have Lost " + patternText(-difference, locale) + " Credits");
        g.autoplaying = 0;
        if (!board.unloaded()) board.setChangeEnabled(true);
        unload();
    } catch (const GameError&) {
        g.autoplaying = 0;
        if (!running) return refuse();
        // The run stopped part-way; the board has been brought back to
        // where the player can bet again. This window's settings are spent,
        // so it goes, and the next Auto Play Menu opens it afresh.
        msgbox(kInvalidSetting);
        if (Board* board = registry().loaded<Board>()) board->setChangeEnabled(true);
        unload();
    }
}

// The unload handler gives the other windows their input back.
void AutoplayForm::cancelbutton_click() { unload(); }

}  // namespace keno
