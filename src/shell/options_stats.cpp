// The two panels of the settings window's upper area, the paytable and the
// statistics, which share their place: showing one hides the other. And the
// return percentage, which the game window and the ticket window ask for too.

#include <array>
#include <string>

#include "common/numbers.h"
#include "shell/options.h"

namespace keno {
namespace {

// The six controls of the paytable panel, shown and hidden together; statsframe is not among them,
// so it is handled by name where the panels swap.
constexpr std::array<const char*, 6> kPaytableParts = {"paytableimage", "pay(0)", "pay(1)",
                                                       "pay(2)",        "pay(3)", "pay_label"};

}  // namespace

void Options::clicksound() {
    if (g().soundflag == soundplay) platform().sound.playSync("deal.wav");
}

// The index counts coins from 0: index 2 sets the caption "Pay with 3 Bet." and the picture
// "pay3". Any index outside 0 to 3 changes nothing.
void Options::pay_click(Integer index) {
    if (index < 0 || index > 3) return;
    const std::string coins = std::to_string(index + 1);
    clicksound();
    control("pay_label").setCaption("Pay with " + coins + " Bet.");
    control("paytableimage").setPicture("pay" + coins);
}

void Options::hidepaytable() {
    for (const char* name : kPaytableParts) control(name).setVisible(false);
}

void Options::displaypaytable() {
    // Both panels share one place, so the statistics frame is hidden first; its menu tick is
    // cleared by the caller.
    control("statsframe").setVisible(false);
    for (const char* name : kPaytableParts) control(name).setVisible(true);
}

// Toggles the paytable; an open statistics panel is closed and unticked first, so at most one
// panel shows.
void Options::showpaytable_click() {
    Control& stats = control("stats");
    if (stats.checked()) {
        control("statsframe").setVisible(false);
        stats.setChecked(false);
    }
    Control& entry = control("showpaytable");
    if (entry.checked()) {
        hidepaytable();
        entry.setChecked(false);
    } else {
        displaypaytable();
        entry.setChecked(true);
    }
    control("cmdOK").setEnabled(true);
}

// With no game played the panel is refused. Otherwise an open paytable is swapped for the
// statistics, an unticked Stats opens them, and a ticked one closes them.
void Options::stats_click() {
    if (g().gameplayed == 0) {
        msgbox("Stats Not Available Yet\rPlease Select New, Load, or Last Game");
        return;
    }
    Control& paytable = control("showpaytable");
    Control& stats = control("stats");
    if (paytable.checked()) {
        hidepaytable();
        paytable.setChecked(false);
        showStatistics();
    } else if (!stats.checked()) {
        showStatistics();
    } else {
        control("statsframe").setVisible(false);
        stats.setChecked(false);
    }
    // showStatistics may show returnrate's message box, during which the window can be unloaded.
    if (unloaded()) return;
    control("cmdOK").setEnabled(true);
}

// Each label is repainted as soon as its caption is set, so the totals show at once.
void Options::fillTotals(Grouping grouping) {
    const Global& g = this->g();
    const NumberSeparators locale = platform().locale.separators();
    const auto fill = [this, &locale, grouping](const char* name, Double value) {
        Control& label = control(name);
        label.setCaption(grouping == Grouping::Thousands ? patternText(value, locale) : plainText(value));
        label.refresh();
    };
    fill("bet_total", g.totalbet);
    fill("credits_won", g.coinsout);
    fill("deals_label", g.totaldeals);
}

void Options::showStatistics() {
    control("stats").setChecked(true);
    control("statsframe").setVisible(true);
    fillTotals();
    returnrate();
}

void Options::returnrate() {
    Global& g = this->g();
    // Exact tests: any total that is not zero, of either sign, gives a ratio.
    if (g.coinsout != 0 && g.totalbet != 0) {
        // coinsout 45 and totalbet 50 give a ratio of 0.9, which percentText formats with the
        // locale's separators.
        const Double ratio = g.coinsout / g.totalbet;
        g.returnpercent = percentText(ratio, platform().locale.separators());
        control("payrate").setCaption(g.returnpercent);
        return;
    }
    msgbox("Return percentage not available yet.");
    // The message box can be answered after the window has gone, so the label is only set if it is
    // still there.
    if (unloaded()) return;
    control("payrate").setCaption("N/A");
}

// The reference is to the label's own caption, so it holds whatever returnrate last set there, the
// percentage or "N/A".
const std::string& Options::payrate() const { return control("payrate").caption(); }

}  // namespace keno
