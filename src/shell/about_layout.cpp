// The about box's controls as data. Places are in pixels in the window's
// client area; rows are in stacking order, topmost first: the empty image
// that takes the closing click lies above everything else.

#include "shell/about.h"

namespace keno {
namespace {

constexpr Rgb kNavy{0, 0, 128};

constexpr FormRow kAboutForm{
    .name = "about",
    .caption = "About Keno",
    .width = 560,
    .height = 316,
    .border = Border::FixedTool,
    .showInTaskbar = false,
    .backColor = kBlack,
};

const ControlRow kAboutControls[] = {
    // No picture: it covers all but a few pixels at the edges and takes the
    // click that closes the box.
    {.name = "Image2", .kind = ControlKind::Image, .x = 1, .y = 4, .w = 556, .h = 308},
    {.name = "Label4", .kind = ControlKind::Label, .x = 18, .y = 212, .w = 541, .h = 43,
     .caption = "Yes, this game is freeware and is not crippled or function limited in any way.  Yes it has "
                "secret codes.  Yes I would like feedback VIA E-mail (see below).  ",
     .font = {.family = "System", .points = 9.75, .bold = true}, .align = Align::Center, .foreColor = kWhite,
     .transparent = true, .wordWrap = true},
    // A line: x, y, w, h hold its two ends.
    {.name = "Line1", .kind = ControlKind::Line, .x = 31, .y = 194, .w = 540, .h = 194, .foreColor = kNavy,
     .borderWidth = 5},
    {.name = "Label3", .kind = ControlKind::Label, .x = 28, .y = 131, .w = 523, .h = 53,
     .caption = "The rules are very simple.  Bet 1 to 4 coins. Mark 2-10 spots.  Press Start.  I could go into "
                "probabilities, percantage of payback and a bunch of other boring stuff but why bother?    "
                "It's all luck anyway.   Just enjoy!",
     .font = {.points = 9.75}, .align = Align::Center, .foreColor = kWhite, .backColor = kBlack,
     .wordWrap = true},
    // The maker's notice at the top right and the contact notice at the
    // bottom, white on the black window.
    {.name = "Label2", .kind = ControlKind::Label, .x = 383, .y = 5, .w = 179, .h = 34,
     .caption = "Corvana Video Keno, freeware by the Corvana Video Keno team.", .foreColor = kWhite,
     .transparent = true, .wordWrap = true},
    {.name = "Label1", .kind = ControlKind::Label, .x = 21, .y = 262, .w = 521, .h = 55,
     .caption = "Feedback and questions: keno@corvana.example", .font = kBold12,
     .align = Align::Center, .foreColor = kWhite, .transparent = true, .wordWrap = true},
    // The maker's logo, the same picture as the splash's.
    {.name = "Image1", .kind = ControlKind::Image, .x = 0, .y = 0, .w = 370, .h = 120, .picture = "maker_logo"},
};

}  // namespace

const FormRow& aboutFormRow() { return kAboutForm; }

std::span<const ControlRow> aboutControlRows() { return kAboutControls; }

}  // namespace keno
