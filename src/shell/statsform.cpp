// The ticket window: the player's name (kept in the settings store), the
// running totals as plain numbers and the return percentage.

#include "shell/statsform.h"

#include <optional>
#include <string>

#include "common/numbers.h"
#include "common/registry.h"
#include "shell/options.h"
#include "shell/print2form.h"
#include "shell/settings_schema.h"

namespace keno {
StatsForm::StatsForm(Registry& registry) : Form(registry, statsformFormRow(), statsformControlRows()) {}

void StatsForm::askname() {
    Global& g = this->g();
    // The dialog can let other code run, so the window may already be unloaded when it returns;
    // nothing is then written to the controls or the store.
    const std::optional<std::string> typed = platform().dialogs.inputBox(kNamePrompt, "");
    if (unloaded()) return;
    // A dialog closed without an answer yields no value; the name then becomes empty and is still
    // shown and stored.
    g.playersname = typed.value_or("");
    control("namelabel").setCaption(g.playersname);
    // A store that cannot be written keeps the name for this run only.
    try {
        SettingsBatch name;
        name.put(settings::playersname, g.playersname);
        name.commit(platform().store);
    } catch (const StoreError&) {
    }
}

void StatsForm::onLoad() {
    Global& g = this->g();
    // An empty stored name, or one never stored, makes the window ask for it.
    g.playersname = readTextSetting(platform().store, settings::playersname);
    if (!g.playersname.empty())
        control("namelabel").setCaption(g.playersname);
    else
        askname();
    // The name dialog inside askname may have unloaded this window.
    if (unloaded()) return;
    control("bet_total").setCaption(plainText(g.totalbet));
    control("credits_won").setCaption(plainText(g.coinsout));
    control("deals_label").setCaption(plainText(g.totaldeals));
    Options& options = registry().get<Options>();
    options.returnrate();
    // returnrate runs before payrate is read; if it left this window or the settings window
    // unloaded, the percentage is not shown.
    if (unloaded() || options.unloaded()) return;
    control("payrate").setCaption(options.payrate());
}

void StatsForm::onClick(Control& control) {
    // The table is built once; route gets it, this window and the clicked control.
    static constexpr Route<StatsForm> kClicks[] = {
        {"Command1", [](StatsForm& f, Control&) { f.Command1_click(); }},
        {"Command2", [](StatsForm& f, Control&) { f.Command2_click(); }},
        {"newplayer", [](StatsForm& f, Control&) { f.newplayer_click(); }},
    };
    route(kClicks, *this, control);
}

void StatsForm::Command1_click() {
    printcopies(platform(), *this);
}

void StatsForm::Command2_click() { unload(); }

void StatsForm::newplayer_click() { askname(); }

}  // namespace keno
