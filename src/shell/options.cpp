// The settings window's set-up and its return percentage.

#include "shell/options.h"

#include "common/numbers.h"

namespace keno {

Options::Options(Registry& registry) : Form(registry, optionsFormRow(), optionsControlRows()) {}

void Options::returnrate() {
    HandlerScope scope(*this);
    Global& g = this->g();
    // Exact tests: any total that is not zero, of either sign, gives a ratio.
    if (g.coinsout != 0 && g.totalbet != 0) {
        const Double ratio = g.coinsout / g.totalbet;
        g.returnpercent = percentText(ratio);
        control("payrate").setCaption(g.returnpercent);
        return;
    }
    msgbox("Return percentage not available yet.");
    if (unloaded()) return;
    control("payrate").setCaption("N/A");
}

}  // namespace keno
