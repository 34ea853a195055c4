// The autoplay settings window's controls as data. Places are in pixels in
// the window's client area. Rows are in stacking order, topmost first, and
// the focusable controls among them in the order Tab visits them: the two
// boxes, GO, Cancel; then the labels, the fixed text above the balance line
// where the two overlap.
//
// The window's text is bold "MS Sans Serif" 8.25 point; every control without
// a font of its own carries it. Its labels are white on the window's black.

#include "shell/autoplayform.h"

namespace keno {
namespace {


constexpr FontSpec kWindowFont = kBold825;

constexpr FormRow kAutoplayForm{
    .name = "autoplayform",
    .caption = "AutoPlay Settings  (lazy day keno)",
    .width = 271,
    .height = 347,
    .controlBox = false,
    .showInTaskbar = false,
    .backColor = kBlack,
    .defaultButton = "gobutton",
    .cancelButton = "cancelbutton",
};

const ControlRow kAutoplayControls[] = {
    {.name = "repeattext", .kind = ControlKind::TextBox, .x = 152, .y = 184, .w = 97, .h = 24,
     .tooltip = "Enter Number of Deals", .font = kBold975, .align = Align::Right},
    {.name = "bettext", .kind = ControlKind::TextBox, .x = 152, .y = 224, .w = 33, .h = 23,
     .tooltip = "Enter Amount of Bet.", .font = kBold975, .align = Align::Right},
    {.name = "gobutton", .kind = ControlKind::Button, .x = 48, .y = 304, .w = 73, .h = 25, .caption = "GO",
     .font = kWindowFont},
    {.name = "cancelbutton", .kind = ControlKind::Button, .x = 152, .y = 304, .w = 73, .h = 25,
     .caption = "&Cancel", .font = kWindowFont},

    {.name = "Label3", .kind = ControlKind::Label, .x = 8, .y = 24, .w = 249, .h = 33,
     .caption = "Autoplay will not accept settings that exceed your current amount of credits.",
     .font = kWindowFont, .align = Align::Center, .foreColor = kWhite, .backColor = kBlack, .wordWrap = true},
    // The balance line; its text is set by the load handler.
    {.name = "Label2", .kind = ControlKind::Label, .x = 16, .y = 8, .w = 233, .h = 25, .caption = " ",
     .font = kBold975, .align = Align::Center, .foreColor = kWhite, .backColor = kBlack},
    // The four count lines size themselves to the text the load handler
    // sets, about the middle of the window, so that a long count still fits.
    {.name = "with1bet", .kind = ControlKind::Label, .x = 116, .y = 64, .w = 38, .h = 13, .font = kWindowFont,
     .align = Align::Center, .foreColor = kWhite, .backColor = kBlack, .autosize = true},
    {.name = "with2bet", .kind = ControlKind::Label, .x = 116, .y = 88, .w = 38, .h = 13, .font = kWindowFont,
     .align = Align::Center, .foreColor = kWhite, .backColor = kBlack, .autosize = true},
    {.name = "with3bet", .kind = ControlKind::Label, .x = 116, .y = 112, .w = 38, .h = 13, .font = kWindowFont,
     .align = Align::Center, .foreColor = kWhite, .backColor = kBlack, .autosize = true},
    {.name = "with4bet", .kind = ControlKind::Label, .x = 116, .y = 136, .w = 38, .h = 13, .font = kWindowFont,
     .align = Align::Center, .foreColor = kWhite, .backColor = kBlack, .autosize = true},
    // Narrower than designed, so that its words wrap before the box beside it
    // in this machine's slightly wider font.
    {.name = "Label1", .kind = ControlKind::Label, .x = 24, .y = 184, .w = 124, .h = 33,
     .caption = "Enter the number of times to repeat.", .font = kWindowFont, .foreColor = kWhite,
     .backColor = kBlack, .wordWrap = true},
    {.name = "Label4", .kind = ControlKind::Label, .x = 24, .y = 224, .w = 137, .h = 33,
     .caption = "Enter Amount to bet.", .font = kWindowFont, .foreColor = kWhite, .backColor = kBlack,
     .wordWrap = true},
};

}  // namespace

const FormRow& autoplayformFormRow() { return kAutoplayForm; }

std::span<const ControlRow> autoplayformControlRows() { return kAutoplayControls; }

}  // namespace keno
