// The settings window's controls and menus as data.
//
// Places are in pixels in the window's client area, except for the labels of
// the statistics frame, whose places are relative to the frame (statsframe).
// Rows are in stacking order, topmost first: the buttons, the speed bar, the
// statistics frame (its labels follow it), the paytable picture and the four
// coin buttons lie above the labels. The file dialog and the menus, which
// have no place in the client area, come last; each menu title comes before
// its entries, and the entries name their title (or submenu) as parent.

#include "shell/options.h"

namespace keno {
namespace {

constexpr Rgb kGreen{0, 128, 0};
constexpr Rgb kLightCyan{192, 255, 255};

constexpr FormRow kOptionsForm{
    .name = "options",
    .caption = "Keno Settings",
    .width = 443,
    .height = 338,
    // The background bitmap "optionback" (443 x 338) is set by the load
    // handler and kept as a persistent image; none at design time.
    .keyPreview = true,
    .cancelButton = "cmdCancel",
};

const ControlRow kOptionsControls[] = {
    // --- buttons along the bottom edge
    {.name = "moremoney", .kind = ControlKind::Button, .x = 129, .y = 312, .w = 113, .h = 25,
     .caption = "Get 100 Credits", .visible = false, .backColor = kGreen, .graphical = true},
    {.name = "cmdOK", .kind = ControlKind::Button, .x = 264, .y = 312, .w = 73, .h = 25, .caption = "Apply",
     .enabled = false},
    {.name = "cmdCancel", .kind = ControlKind::Button, .x = 344, .y = 312, .w = 73, .h = 25,
     .caption = "Cancel"},

    // --- the speed bar: 500 (slowest) at the left end, 1 (fastest) at the right
    {.name = "HScroll1", .kind = ControlKind::ScrollBar, .x = 121, .y = 264, .w = 265, .h = 14, .min = 500,
     .max = 1, .value = 1, .largeChange = 50},

    // --- the statistics panel; its labels are placed relative to the frame
    {.name = "statsframe", .kind = ControlKind::Frame, .x = 84, .y = 29, .w = 335, .h = 178,
     .caption = "Keno Stats", .visible = false, .foreColor = kRed, .backColor = kBlack},
    {.name = "Label6", .kind = ControlKind::Label, .x = 29, .y = 21, .w = 132, .h = 31, .caption = "Your Return",
     .font = kBold135, .align = Align::Right, .foreColor = kWhite, .transparent = true, .parent = "statsframe"},
    // payrate sizes itself to its text; 89 x 22 holds "100.00%" at 13.5 point.
    {.name = "payrate", .kind = ControlKind::Label, .x = 208, .y = 22, .w = 89, .h = 22, .font = kBold135,
     .align = Align::Center, .foreColor = kLightCyan, .transparent = true, .autosize = true,
     .parent = "statsframe"},
    {.name = "Label4", .kind = ControlKind::Label, .x = 13, .y = 55, .w = 241, .h = 26,
     .caption = "Total Bet this game.=", .font = kBold12, .align = Align::Right, .foreColor = kWhite,
     .transparent = true, .parent = "statsframe"},
    // The three totals size themselves to their text; 9 x 16 holds "0".
    {.name = "bet_total", .kind = ControlKind::Label, .x = 258, .y = 58, .w = 9, .h = 16, .caption = "0",
     .font = kBold975, .foreColor = kRed, .transparent = true, .autosize = true, .parent = "statsframe"},
    {.name = "Label5", .kind = ControlKind::Label, .x = -2, .y = 94, .w = 256, .h = 27,
     .caption = "Total Credits won this game.=", .font = kBold12, .align = Align::Right, .foreColor = kWhite,
     .transparent = true, .parent = "statsframe"},
    {.name = "credits_won", .kind = ControlKind::Label, .x = 258, .y = 97, .w = 9, .h = 16, .caption = "0",
     .font = kBold975, .foreColor = kRed, .transparent = true, .autosize = true, .parent = "statsframe"},
    {.name = "Label2", .kind = ControlKind::Label, .x = -2, .y = 133, .w = 256, .h = 18,
     .caption = "Total Deals.=", .font = kBold12, .align = Align::Right, .foreColor = kWhite,
     .transparent = true, .parent = "statsframe"},
    {.name = "deals_label", .kind = ControlKind::Label, .x = 258, .y = 136, .w = 9, .h = 16, .caption = "0",
     .font = kBold975, .foreColor = kRed, .transparent = true, .autosize = true, .parent = "statsframe"},

    // --- the paytable panel: the picture (the 360 x 190 bitmap inside a
    // two-pixel border), the coin buttons and the title
    {.name = "paytableimage", .kind = ControlKind::PictureBox, .x = 72, .y = 19, .w = 364, .h = 194,
     .visible = false, .backColor = kBlack, .autosize = true, .picture = "pay1", .bordered = true},
    {.name = "pay(0)", .array = "pay", .index = 0, .kind = ControlKind::OptionButton, .x = 10, .y = 39, .w = 57, .h = 25, .caption = "1 BET",
     .visible = false, .checked = true, .graphical = true},
    {.name = "pay(1)", .array = "pay", .index = 1, .kind = ControlKind::OptionButton, .x = 10, .y = 71, .w = 57, .h = 25, .caption = "2 BET",
     .visible = false, .graphical = true},
    {.name = "pay(2)", .array = "pay", .index = 2, .kind = ControlKind::OptionButton, .x = 10, .y = 103, .w = 57, .h = 25,
     .caption = "3 BET", .visible = false, .graphical = true},
    {.name = "pay(3)", .array = "pay", .index = 3, .kind = ControlKind::OptionButton, .x = 10, .y = 135, .w = 57, .h = 25,
     .caption = "4 BET", .visible = false, .graphical = true},
    {.name = "pay_label", .kind = ControlKind::Label, .x = 128, .y = -4, .w = 217, .h = 25,
     .caption = "Keno Paytable", .visible = false, .font = {.family = "Times New Roman", .points = 14.25, .bold = true},
     .align = Align::Center, .foreColor = kWhite, .transparent = true},

    // --- the speed captions in the SET THE SPEED panel of the background
    {.name = "Label1", .kind = ControlKind::Label, .x = 80, .y = 251, .w = 342, .h = 13, .font = kBold825,
     .align = Align::Center, .transparent = true},
    {.name = "Label3", .kind = ControlKind::Label, .x = 85, .y = 279, .w = 342, .h = 21, .font = kBold975,
     .align = Align::Center, .transparent = true},

    // --- the file dialog of Load Game and Save Game
    {.name = "dialog", .kind = ControlKind::CommonDialog},

    // --- menus
    {.name = "gamemenu", .kind = ControlKind::Menu, .caption = "&Game Menu"},
    {.name = "lastgame", .kind = ControlKind::Menu, .caption = "L&ast Game", .parent = "gamemenu"},
    {.name = "line2", .kind = ControlKind::MenuSeparator, .caption = "-", .parent = "gamemenu"},
    {.name = "newgame", .kind = ControlKind::Menu, .caption = "&New Game", .parent = "gamemenu"},
    {.name = "loadgame", .kind = ControlKind::Menu, .caption = "&Load Game", .parent = "gamemenu"},
    {.name = "savegame", .kind = ControlKind::Menu, .caption = "&Save Game", .parent = "gamemenu"},
    {.name = "line", .kind = ControlKind::MenuSeparator, .caption = "-", .parent = "gamemenu"},
    {.name = "printer", .kind = ControlKind::Menu, .caption = "&Print", .enabled = false, .parent = "gamemenu"},
    {.name = "line6", .kind = ControlKind::MenuSeparator, .caption = "-", .parent = "gamemenu"},
    {.name = "exit", .kind = ControlKind::Menu, .caption = "&Exit", .parent = "gamemenu"},

    {.name = "options", .kind = ControlKind::Menu, .caption = "&Options"},
    {.name = "automenu", .kind = ControlKind::Menu, .caption = "A&uto Play Menu", .enabled = false,
     .parent = "options"},
    {.name = "line7", .kind = ControlKind::MenuSeparator, .caption = "-", .parent = "options"},
    {.name = "sound", .kind = ControlKind::Menu, .caption = "&Sound", .parent = "options"},
    {.name = "soundon", .kind = ControlKind::Menu, .caption = "&On", .parent = "sound", .checked = true},
    {.name = "soundoff", .kind = ControlKind::Menu, .caption = "O&ff", .parent = "sound"},
    {.name = "line3", .kind = ControlKind::MenuSeparator, .caption = "-", .parent = "options"},
    {.name = "showpaytable", .kind = ControlKind::Menu, .caption = "Show &Paytable", .parent = "options"},
    {.name = "stats", .kind = ControlKind::Menu, .caption = "Show S&tats", .enabled = false, .parent = "options"},
    {.name = "line10", .kind = ControlKind::MenuSeparator, .caption = "-", .parent = "options"},
    {.name = "fullscreenmode", .kind = ControlKind::Menu, .caption = "&Full Screen Mode", .enabled = false,
     .parent = "options"},

    {.name = "aboutkeno", .kind = ControlKind::Menu, .caption = "&About"},
    {.name = "aboutform", .kind = ControlKind::Menu, .caption = "Keno Info", .parent = "aboutkeno"},
};

}  // namespace

const FormRow& optionsFormRow() { return kOptionsForm; }

std::span<const ControlRow> optionsControlRows() { return kOptionsControls; }

}  // namespace keno
