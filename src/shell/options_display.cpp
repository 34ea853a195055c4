// The preferences that take effect at once: the full-screen mode, the
// drawing speed with its captions, and the sound.

#include "common/registry.h"
#include "machine/board.h"
#include "shell/display_mode.h"
#include "shell/options.h"

namespace keno {
namespace {

constexpr Single kFullWidth = 640;
constexpr Single kFullHeight = 480;

struct SpeedBand {
    int atLeast;
    const char* above;  // Label1
    const char* below;  // Label3
};

// Tried in order; the first band whose bound the value reaches names it.
constexpr SpeedBand kSpeedBands[] = {
    {90, "I'm waiting for a drink speed!", "Super Turtle Slow"},
    {65, "Feeling pretty good just had a drink Speed!", "Slow-Medium"},
    {30, "I Just got a free roll of nickels speed!", "Medium"},
    {10, "I Just hit for 600 credits. Bring it on!", "Medium-Fast"},
};
constexpr SpeedBand kFastestBand{0, "Hurry UP!,  We're late for our flight!", "I think the above says it all!"};

}  // namespace

void Options::ChangeRes(Single& iWidth, Single& iHeight) { keno::ChangeRes(platform(), iWidth, iHeight); }

void Options::restoreDesktop() {
    Global& g = this->g();
    // Where the start-up size is unknown or the display refuses it, the
    // port still knows the size it measured at start.
    if (!keno::ChangeRes(platform(), g.screenwidth, g.screenheight)) platform().display.restoreMode();
}

void Options::fullscreenmode_click() {
    Global& g = this->g();
    Control& entry = control("fullscreenmode");
    if (!entry.checked()) {
        g.fullmode = 1;
        Single width = kFullWidth;
        Single height = kFullHeight;
        ChangeRes(width, height);
        entry.setChecked(true);
    } else {
        g.fullmode = 0;
        restoreDesktop();
        entry.setChecked(false);
        Board& board = registry().get<Board>();
        if (board.visible()) {
            board.hide();
            board.show();
        }
    }
    if (unloaded()) return;
    // Hidden and shown again so that the activation sets the menu entries
    // anew; the window may still count as the active one, in which case no
    // activation would come by itself.
    const int before = activations_;
    hide();
    show();
    if (unloaded()) return;
    if (activations_ == before) options_activate();
    control("cmdOK").setEnabled(true);
}

void Options::markFullScreen() {
    Control& entry = control("fullscreenmode");
    entry.setEnabled(true);
    entry.setChecked(true);
}

void Options::HScroll1_change() {
    Control& bar = control("HScroll1");
    speedlabels(bar.value());
    g().drawdelay = bar.value();
    control("cmdOK").setEnabled(true);
}

void Options::speedlabels(int value) {
    const SpeedBand* band = &kFastestBand;
    for (const SpeedBand& b : kSpeedBands)
        if (value >= b.atLeast) {
            band = &b;
            break;
        }
    Control& above = control("Label1");
    above.setCaption(band->above);
    control("Label3").setCaption(band->below);
    above.refresh();
}

void Options::soundon_click() {
    g().soundflag = soundplay;
    control("soundoff").setChecked(false);
    control("soundon").setChecked(true);
    control("cmdOK").setEnabled(true);
}

void Options::soundoff_click() {
    g().soundflag = soundsilent;
    control("soundoff").setChecked(true);
    control("soundon").setChecked(false);
    control("cmdOK").setEnabled(true);
    keypressed_ = 0;
}

}  // namespace keno
