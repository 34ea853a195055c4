// The terms dialog's controls as data. Places are in pixels in the window's
// client area; rows are in stacking order, topmost first (the buttons and the
// check box above the label).

#include "shell/frmtip.h"

namespace keno {
namespace {

constexpr FormRow kFrmTipForm{
    .name = "frmTip",
    .caption = "License Agreement.",
    .width = 432,
    .height = 263,
    .border = Border::FixedTool,
    .showInTaskbar = false,
    // Accept is both: Escape presses it, and Enter unless Do Not Accept has
    // the focus.
    .defaultButton = "cmdOK",
    .cancelButton = "cmdOK",
};

const ControlRow kFrmTipControls[] = {
    {.name = "cmdOK", .kind = ControlKind::Button, .x = 344, .y = 8, .w = 81, .h = 25, .caption = "Accept"},
    {.name = "cmdNextTip", .kind = ControlKind::Button, .x = 344, .y = 40, .w = 81, .h = 25,
     .caption = "Do Not Accept"},
    {.name = "accept", .kind = ControlKind::CheckBox, .x = 128, .y = 216, .w = 233, .h = 29,
     .caption = " I Accept These Terms.", .tooltip = "I Accept The Terms.",
     .font = {.bold = true, .italic = true}},
    // The terms text is set by the load handler; the label sizes itself to
    // it, so the design size is that of an empty bold line.
    {.name = "Label1", .kind = ControlKind::Label, .x = 176, .y = 16, .w = 9, .h = 13,
     .font = kBold825, .align = Align::Center, .autosize = true},
};

}  // namespace

const FormRow& frmTipFormRow() { return kFrmTipForm; }

std::span<const ControlRow> frmTipControlRows() { return kFrmTipControls; }

}  // namespace keno
