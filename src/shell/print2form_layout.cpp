// The print window's controls as data. Places are in pixels in the window's
// client area; rows are in stacking order, topmost first. The grey bands of
// the background are painted when the window is created.

#include "shell/print2form.h"

namespace keno {
namespace {

// The border is a fixed single one: the background bands are painted for
// one size of the window only.
constexpr FormRow kPrint2Form{
    .name = "print2form",
    .caption = "Bragging Board",
    .width = 169,
    .height = 111,
    .showInTaskbar = false,
    .cancelButton = "cancel",
    .icon = "icon",
};

const ControlRow kPrint2Controls[] = {
    // Its caption and state follow the game window's visibility, set at
    // creation and at every activation.
    {.name = "printboard", .kind = ControlKind::Button, .x = 8, .y = 8, .w = 153, .h = 25,
     .caption = "Print Keno Board"},
    {.name = "printoptions", .kind = ControlKind::Button, .x = 8, .y = 40, .w = 153, .h = 25,
     .caption = "Print Keno Stats"},
    {.name = "cancel", .kind = ControlKind::Button, .x = 40, .y = 80, .w = 89, .h = 25, .caption = "&CANCEL"},
    // The printer dialog that asks for the number of copies.
    {.name = "CommonDialog1", .kind = ControlKind::CommonDialog},
};

}  // namespace

const FormRow& print2formFormRow() { return kPrint2Form; }

std::span<const ControlRow> print2formControlRows() { return kPrint2Controls; }

}  // namespace keno
