// The game window's Change button: the settings window opens beside the
// game with the running totals filled in; the game window stays usable.

#include "common/registry.h"
#include "machine/board.h"
#include "shell/options.h"

namespace keno {

void Board::change_button_click() {
    const Global& g = this->g();
    Options& options = registry().get<Options>();
    options.fillTotals();
    if (g.totalbet > 0 && g.coinsout > 0) options.returnrate();
    if (options.unloaded()) return;
    options.show();
    if (options.unloaded()) return;
    options.setApplyEnabled(false);
}

}  // namespace keno
