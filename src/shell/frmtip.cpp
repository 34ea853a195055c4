// The terms dialog: shown until the player accepts the terms once; the
// acceptance is kept in the settings store under "license".

#include "shell/frmtip.h"

#include <array>

#include "common/registry.h"
#include "shell/settings_schema.h"
#include "shell/splash.h"

namespace keno {
FrmTip::FrmTip(Registry& registry) : Form(registry, frmTipFormRow(), frmTipControlRows()) {}

void FrmTip::start(Registry& registry) {
    registry.get<FrmTip>();
    if (Form* dialog = registry.find(kName)) dialog->show();
}

std::string FrmTip::termsText() {
    static constexpr std::array<const char*, 15> kLines = {
        "Welcome To Corvana Video KENO",
        "Copyright (c) the Corvana Video Keno team.",
        "All rights reserved.",
        "",
        "This Program is Freeware.",
        "This program is not crippled",
        "or function limited in any way.",
        "",
        "By clicking below and pressing accept",
        " You agree to the terms below and understand",
        "that this program offers no warranties express or implied",
        "and will not be held liable for any loss of data.",
        "",
        "",
        "See about box for more information.",
    };
    std::string text;
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        if (i > 0) text += "\r\n";
        text += kLines[i];
    }
    return text;
}

void FrmTip::onLoad() {
    control("Label1").setCaption(termsText());
    // A value that is not a whole number in range (the store was edited by
    // hand) counts as not accepted: the terms are shown again.
    if (readSettingOrDefault(platform().store, platform().locale.separators(), settings::license) == 0) return;
    // The splash first: the program ends when its last window goes.
    registry().get<Splash>().show();
    unload();
}

void FrmTip::onClick(Control& control) {
    static constexpr Route<FrmTip> kClicks[] = {
        {"cmdOK", [](FrmTip& f, Control&) { f.cmdOK_click(); }},
        {"cmdNextTip", [](FrmTip& f, Control&) { f.cmdNextTip_click(); }},
    };
    route(kClicks, *this, control);
}

void FrmTip::cmdOK_click() {
    if (control("accept").checked()) {
        // A store that cannot be written costs only the question again at
        // the next start; the player has accepted for this run.
        try {
            SettingsBatch accepted;
            accepted.put(settings::license, 1);
            accepted.commit(platform().store);
        } catch (const StoreError&) {
        }
        registry().get<Splash>().show();
        unload();
        return;
    }
    msgbox("Please Check The I Agree Box Below, or press disagree to exit");
}

void FrmTip::cmdNextTip_click() { platform().program.end(); }

// The close box (or the system) closing the dialog declines the terms; only
// the dialog's own handing-over to the splash unloads it by code.
void FrmTip::onQueryUnload(Integer& /*cancel*/, UnloadMode mode) {
    if (mode != UnloadMode::Code) platform().program.end();
}

}  // namespace keno
