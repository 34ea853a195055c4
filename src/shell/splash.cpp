// The splash: resets the play settings, measures the desktop, restores the
// full-screen mode of the last run, and after three seconds hands over to the
// settings window with a shake.

#include "shell/splash.h"

#include <cmath>

#include "common/registry.h"
#include "shell/options.h"
#include "shell/settings_schema.h"

namespace keno {
Splash::Splash(Registry& registry) : Form(registry, splashFormRow(), splashControlRows()) {}

void Splash::ChangeRes(Single& iWidth, Single& iHeight) { keno::ChangeRes(platform(), iWidth, iHeight); }

void Splash::onLoad() {
    Global& g = this->g();
    g.autoplaying = 0;
    g.drawdelay = 50;
    // Measured before any switch of this run: the size the display goes back
    // to when the full-screen mode ends or the program quits.
    g.screenwidth = static_cast<Single>(platform().screen.width());
    g.screenheight = static_cast<Single>(platform().screen.height());
    // An edited value that is not a whole number in range reads as 0: the
    // desktop as it is.
    g.fullmode = static_cast<Integer>(readSettingOrDefault(platform().store, platform().locale.separators(), settings::fullmode));
    if (g.fullmode == 1) {
        Single width = 640, height = 480;
        ChangeRes(width, height);
        // The first reference creates the settings window, whose load runs
        // here, after the switch.
        registry().get<Options>().markFullScreen();
    }
}

void Splash::onTimer(Control& control) {
    static constexpr Route<Splash> kTimers[] = {
        {"Timer1", [](Splash& s, Control&) { s.Timer1_timer(); }},
    };
    route(kTimers, *this, control);
}

void Splash::Timer1_timer() {
    registry().get<Options>().show();
    if (unloaded()) return;
    formcircle(*this, 40);
    unload();
}

// Closed from the desktop before its time, the splash hands over at once:
// going with its timer, it would leave no window and end the program.
void Splash::onQueryUnload(Integer& /*cancel*/, UnloadMode mode) {
    if (mode != UnloadMode::Code) registry().get<Options>().show();
}

std::vector<TwipOffset> formcirclePath(Integer Size) {
    std::vector<TwipOffset> steps;
    if (Size <= 0) return steps;
    steps.reserve(static_cast<std::size_t>(Size) * 4);
    TwipOffset at;
    for (int pass = 1; pass <= 4; ++pass) {
        for (int n = Size - 1; n >= 0; --n) {
            const Integer rest = static_cast<Integer>(Size - n);
            const Single along = static_cast<Single>(n);
            switch (pass) {
                case 1: at.left -= along; at.top += rest; break;
                case 2: at.left += rest; at.top += along; break;
                case 3: at.left += along; at.top -= rest; break;
                default: at.left -= rest; at.top -= along; break;
            }
            steps.push_back(at);
        }
    }
    return steps;
}

// The path is walked in twips from the starting place, so the window comes
// back exactly where it began; each step lands on the nearest whole pixel.
void Splash::formcircle(Form& Frm, const Integer& Size) {
    const int left = Frm.left();
    const int top = Frm.top();
    for (const TwipOffset& at : formcirclePath(Size)) {
        Frm.move(left + static_cast<int>(std::lround(at.left / kTwipsPerPixel)),
                 top + static_cast<int>(std::lround(at.top / kTwipsPerPixel)));
    }
}

}  // namespace keno
