// The print window: grey bands behind its buttons, the game window printed
// as often as the player asks, and the way to the ticket window.

#include "shell/print2form.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "common/errors.h"
#include "common/registry.h"
#include "machine/board.h"
#include "shell/statsform.h"

namespace keno {

Print2Form::Print2Form(Registry& registry) : Form(registry, print2formFormRow(), print2formControlRows()) {}

int printcopies(Platform& platform, const Form& window) {
    int sent = 0;
    try {
        const std::optional<int> copies = platform.dialogs.printerCopies();
        if (!copies || *copies <= 0 || *copies > std::numeric_limits<Integer>::max()) return 0;
        // One job of all the copies: a printer that writes to a file would
        // replace each job with the next.
        if (platform.printer.printWindow(window, *copies)) sent = *copies;
    } catch (const GameError&) {
    }
    return sent;
}

// The bands are drawn once, for the window's design size; its border does
// not let the player resize it.
void Print2Form::ShadeForm(Form& Frm) {
    for (int i = 1; i <= kShadeBands; ++i) {
        const auto grey = static_cast<std::uint8_t>(256 - 4 * i);
        // Read anew for each band, as a window could change size meanwhile.
        const Single width = static_cast<Single>(Frm.row().width);
        const Single height = static_cast<Single>(Frm.row().height);
        const Single top = height * static_cast<Single>(i - 1) / kShadeBands;
        const Single bottom = height * static_cast<Single>(i) / kShadeBands;
        Frm.fillRect({0, top, width, bottom, Rgb{grey, grey, grey}});
    }
    Frm.refresh();
}

bool Print2Form::boardVisible() const {
    const Form* board = registry().find(Board::kName);
    return board != nullptr && board->visible();
}

void Print2Form::followBoard() {
    Control& button = control("printboard");
    if (boardVisible()) {
        button.setEnabled(true);
        button.setCaption("Print Keno Board");
    } else {
        button.setEnabled(false);
        button.setCaption("Display Keno Board To Print");
    }
}

void Print2Form::onLoad() {
    ShadeForm(*this);
    if (!boardVisible()) followBoard();
}

void Print2Form::onActivate() { followBoard(); }

void Print2Form::onClick(Control& control) {
    static constexpr Route<Print2Form> kClicks[] = {
        {"printboard", [](Print2Form& f, Control&) { f.printboard_click(); }},
        {"printoptions", [](Print2Form& f, Control&) { f.printoptions_click(); }},
        {"cancel", [](Print2Form& f, Control&) { f.cancel_click(); }},
    };
    route(kClicks, *this, control);
}

void Print2Form::printboard_click() { printkenoboard(); }

void Print2Form::printkenoboard() {
    if (!boardVisible()) {
        msgbox(" display keno board to print");
        return;
    }
    Form* board = registry().find(Board::kName);
    printcopies(platform(), *board);
}

void Print2Form::printoptions_click() { registry().get<StatsForm>().show(); }

void Print2Form::cancel_click() { unload(); }

}  // namespace keno
