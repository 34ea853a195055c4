// The hidden bonus: every key pressed in the settings window adds its key
// code to a running sum, and the key that makes the sum exactly 781 pays
// 100000 credits and restarts the game window with the new balance. Only
// Sound Off sets the sum back to 0.

#include <algorithm>

#include "common/registry.h"
#include "machine/board.h"
#include "shell/options.h"

namespace keno {

void Options::secrets(Integer& keyed) {
    // The sum stops at the ends of its range instead of wrapping round, so
    // a long run of keys can never come back to the magic sum by overflow.
    const int sum = static_cast<int>(keypressed_) + static_cast<int>(keyed);
    keypressed_ = static_cast<Integer>(std::clamp(sum, -32768, 32767));
}

void Options::onKeyDown(Integer& keyCode, Integer /*shift*/) {
    if (!visible()) return;
    secrets(keyCode);
    if (keypressed_ != kSecretSum) return;

    msgbox("You Found A Secret", MsgButtons::Ok, "DEZaze Secrets");
    if (unloaded()) return;
    Global& g = this->g();
    g.credits += kBonusCredits;
    registry().get<Board>().showCredits(true);
    g.spotsmarked = 0;
    g.gametype = gameresumed;
    control("cmdOK").setEnabled(true);
    restartBoard();
}

}  // namespace keno
