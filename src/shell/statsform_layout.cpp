// The ticket window's controls as data. Places are in pixels in the window's
// client area, except for the labels of the statistics frame, whose places
// are relative to the frame (statsframe). Rows are in stacking order, topmost
// first: the buttons, then the frame followed by its labels, then the
// window's own labels; the printer dialog and the one-entry menu bar last.
// The window draws persistently on its white ground.

#include "shell/statsform.h"

namespace keno {
namespace {

constexpr Rgb kBlue{0, 0, 255};

// The border is the fixed single one, like the print window's.
constexpr FormRow kStatsForm{
    .name = "statsform",
    .caption = "Keno Ticket",
    .width = 355,
    .height = 335,
    .showInTaskbar = false,
    .backColor = kWhite,
    .cancelButton = "Command2",
    .icon = "icon",
};

const ControlRow kStatsControls[] = {
    {.name = "Command1", .kind = ControlKind::Button, .x = 64, .y = 288, .w = 89, .h = 33, .caption = "&Print",
     .tooltip = "Print Stats Form"},
    {.name = "Command2", .kind = ControlKind::Button, .x = 200, .y = 288, .w = 89, .h = 33,
     .caption = "&Cancel"},

    {.name = "statsframe", .kind = ControlKind::Frame, .x = 8, .y = 72, .w = 335, .h = 178,
     .caption = "Keno Stats", .foreColor = kRed, .backColor = kWhite},
    {.name = "Label6", .kind = ControlKind::Label, .x = 29, .y = 21, .w = 132, .h = 31, .caption = "Your Return",
     .font = kBold135, .align = Align::Right, .foreColor = kBlack, .transparent = true, .parent = "statsframe"},
    // payrate sizes itself to its text; 89 x 22 holds "100.00%" at 13.5 point.
    {.name = "payrate", .kind = ControlKind::Label, .x = 208, .y = 22, .w = 89, .h = 22, .font = kBold135,
     .align = Align::Center, .foreColor = kBlue, .transparent = true, .autosize = true,
     .parent = "statsframe"},
    {.name = "Label4", .kind = ControlKind::Label, .x = 13, .y = 55, .w = 241, .h = 18,
     .caption = "Total Bet this game.=", .font = kBold12, .align = Align::Right, .foreColor = kBlack,
     .transparent = true, .parent = "statsframe"},
    // The totals keep a fixed width: a longer text is cut off at the edge.
    {.name = "bet_total", .kind = ControlKind::Label, .x = 259, .y = 56, .w = 49, .h = 16, .caption = "0",
     .font = kBold12, .foreColor = kRed, .transparent = true, .parent = "statsframe"},
    {.name = "Label5", .kind = ControlKind::Label, .x = -2, .y = 94, .w = 256, .h = 18,
     .caption = "Total Credits won this game.=", .font = kBold12, .align = Align::Right, .foreColor = kBlack,
     .transparent = true, .parent = "statsframe"},
    {.name = "credits_won", .kind = ControlKind::Label, .x = 259, .y = 95, .w = 49, .h = 16, .caption = "0",
     .font = kBold12, .foreColor = kRed, .transparent = true, .parent = "statsframe"},
    {.name = "Label2", .kind = ControlKind::Label, .x = -2, .y = 133, .w = 256, .h = 18,
     .caption = "Total Deals.=", .font = kBold12, .align = Align::Right, .foreColor = kBlack,
     .transparent = true, .parent = "statsframe"},
    {.name = "deals_label", .kind = ControlKind::Label, .x = 259, .y = 134, .w = 49, .h = 16, .caption = "0",
     .font = kBold12, .foreColor = kRed, .transparent = true, .parent = "statsframe"},

    {.name = "Label1", .kind = ControlKind::Label, .x = 8, .y = 16, .w = 137, .h = 33,
     .caption = "Players Name:", .font = kBold135, .transparent = true},
    // The player's name, set by the load handler; the label sizes itself to
    // it, so the design size is that of an empty 12-point line.
    {.name = "namelabel", .kind = ControlKind::Label, .x = 152, .y = 19, .w = 9, .h = 20,
     .font = {.points = 12, .bold = true, .italic = true}, .transparent = true, .autosize = true},

    // The printer dialog that asks for the number of copies.
    {.name = "CommonDialog1", .kind = ControlKind::CommonDialog},
    // The menu bar's only entry, a title with no entries of its own.
    {.name = "newplayer", .kind = ControlKind::Menu, .caption = "New Player"},
};

}  // namespace

const FormRow& statsformFormRow() { return kStatsForm; }

std::span<const ControlRow> statsformControlRows() { return kStatsControls; }

}  // namespace keno
