// The new-game notice's controls as data. Places are in pixels in the
// window's client area; rows are in stacking order, topmost first: the
// "600coins" strip, then the empty image that takes the click, then the
// icon and the two labels.

#include "shell/newgamedollars.h"

namespace keno {
namespace {


// The notice cannot be moved by the player; with no title bar there is
// nothing to drag it by.
constexpr FormRow kNewGameDollarsForm{
    .name = "newgamedollars",
    .width = 318,
    .height = 123,
    .border = Border::FixedDialog,
    .controlBox = false,
    .showInTaskbar = false,
    .backColor = kBlack,
};

const ControlRow kNewGameDollarsControls[] = {
    // Sizes itself to its picture, "600coins" (300 x 30), which the load
    // handler sets. It has no click handler, so a click on it does nothing.
    {.name = "Picture1", .kind = ControlKind::PictureBox, .x = 8, .y = 88, .w = 300, .h = 30, .autosize = true},
    // No picture: it only takes the click that closes the notice.
    {.name = "Image2", .kind = ControlKind::Image, .x = 1, .y = 6, .w = 316, .h = 118},
    {.name = "Image1", .kind = ControlKind::Image, .x = 16, .y = 38, .w = 32, .h = 32, .picture = "round_icon"},
    {.name = "Label2", .kind = ControlKind::Label, .x = 67, .y = 36, .w = 243, .h = 40,
     .caption = "Don't forget to save your game (credits and marks will be saved).",
     .font = kBold975, .align = Align::Center, .foreColor = kBlack, .backColor = kWhite,
     .wordWrap = true, .bordered = true},
    {.name = "Label1", .kind = ControlKind::Label, .x = 5, .y = 2, .w = 321, .h = 25,
     .caption = "You have 50 credits to start with. ", .font = {.points = 13.5, .bold = true, .italic = true},
     .align = Align::Center, .foreColor = kWhite, .backColor = kBlack},
    // Runs from the notice's creation.
    {.name = "Timer1", .kind = ControlKind::Timer, .interval = 7000},
};

}  // namespace

const FormRow& newgamedollarsFormRow() { return kNewGameDollarsForm; }

std::span<const ControlRow> newgamedollarsControlRows() { return kNewGameDollarsControls; }

}  // namespace keno
