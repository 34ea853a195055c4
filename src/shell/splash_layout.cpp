// The splash's controls as data. Places are in pixels in the window's client
// area; rows are in stacking order, topmost first.

#include "shell/splash.h"

namespace keno {
namespace {


constexpr FormRow kSplashForm{
    .name = "Splash",
    .width = 497,
    .height = 314,
    .border = Border::FixedDialog,
    .controlBox = false,  // with no caption: no title bar at all
    .showInTaskbar = false,
    .backColor = kBlack,
};

const ControlRow kSplashControls[] = {
    {.name = "Image1", .kind = ControlKind::Image, .x = 8, .y = 20, .w = 370, .h = 120, .picture = "maker_logo"},
    {.name = "Image2", .kind = ControlKind::Image, .x = 40, .y = 145, .w = 400, .h = 120, .picture = "title_logo"},
    // The maker's notice: two lines at the bottom left, from y 274 down, one
    // 17-pixel line each across the window's width.
    {.name = "Label1", .kind = ControlKind::Label, .x = 8, .y = 274, .w = 481, .h = 17,
     .caption = "Corvana Video Keno is freeware from the Corvana Video Keno team.", .foreColor = kWhite,
     .transparent = true},
    {.name = "Label2", .kind = ControlKind::Label, .x = 8, .y = 291, .w = 481, .h = 17,
     .caption = "Copyright (c) the Corvana Video Keno team. All rights reserved.", .foreColor = kWhite,
     .transparent = true},
    // Runs from the splash's creation.
    {.name = "Timer1", .kind = ControlKind::Timer, .interval = 3000},
};

}  // namespace

const FormRow& splashFormRow() { return kSplashForm; }

std::span<const ControlRow> splashControlRows() { return kSplashControls; }

}  // namespace keno
