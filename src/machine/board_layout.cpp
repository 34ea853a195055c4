// The game window's controls as data: the fixed controls in one table, the
// 240 spot images from the grid of tiles painted on the background.

#include <string>
#include <vector>

#include "machine/board.h"

namespace keno {
namespace {


// The window row: 641 by 479, with no border and no control box, a dark red background, key
// preview on, and the picture named "icon" as its icon.
constexpr FormRow kBoardForm{
    .name = "board",
    .caption = "Corvana Video Keno",
    .width = 641,
    .height = 479,
    .border = Border::None,
    .controlBox = false,
    .backColor = Rgb{128, 0, 0},
    .keyPreview = true,
    .icon = "icon",
};

// Rows are in stacking order, topmost first; buttons and the progress bar
// always lie above the pictures and labels.
const ControlRow kFixedControls[] = {
    {.name = "autobar", .kind = ControlKind::ProgressBar, .x = 48, .y = 16, .w = 545, .h = 17,
     .tooltip = "AutoPlay Progress Meter", .visible = false},
    {.name = "change_button", .kind = ControlKind::PictureButton, .x = 56, .y = 441, .w = 72, .h = 30,
     .tooltip = "Keno Options", .backColor = Rgb{0, 0, 0}},
    {.name = "erase_button", .kind = ControlKind::PictureButton, .x = 175, .y = 437, .w = 79, .h = 32,
     .tooltip = "Erase All Marks", .enabled = false},
    {.name = "play4_button", .kind = ControlKind::PictureButton, .x = 321, .y = 438, .w = 79, .h = 32,
     .tooltip = "Play 4 Credits", .enabled = false},
    {.name = "betone", .kind = ControlKind::PictureButton, .x = 413, .y = 440, .w = 57, .h = 29,
     .tooltip = "Bet One Credit"},
    {.name = "start_button", .kind = ControlKind::PictureButton, .x = 495, .y = 437, .w = 79, .h = 33,
     .tooltip = "Deal Numbers", .enabled = false},
    {.name = "autoplaylabel", .kind = ControlKind::Label, .x = 264, .y = 0, .w = 105, .h = 13,
     .caption = "AutoPlay Progress", .visible = false, .font = kBold825,
     .align = Align::Center, .foreColor = kWhite, .transparent = true, .autosize = true},
    {.name = "paid_label", .kind = ControlKind::Label, .x = 290, .y = 55, .w = 54, .h = 28,
     .font = {.points = 18}, .align = Align::Center, .foreColor = kWhite, .transparent = true},
    {.name = "top_display", .kind = ControlKind::Image, .x = 256, .y = 42, .w = 129, .h = 19},
    {.name = "bottom_display", .kind = ControlKind::Image, .x = 211, .y = 387, .w = 208, .h = 38},
    {.name = "coinsin_label", .kind = ControlKind::Label, .x = 131, .y = 404, .w = 22, .h = 23,
     .tooltip = "Amount Bet", .font = kBold135, .align = Align::Center,
     .foreColor = kWhite, .transparent = true},
    {.name = "credits_label", .kind = ControlKind::Label, .x = 458, .y = 405, .w = 85, .h = 18,
     .tooltip = "Amount Of Credits Left", .font = kBold12, .align = Align::Center,
     .foreColor = kWhite, .transparent = true},
    {.name = "hits_label", .kind = ControlKind::Label, .x = 506, .y = 43, .w = 29, .h = 31,
     .tooltip = "Spots Hit", .font = {.points = 24}, .align = Align::Center, .foreColor = kWhite,
     .transparent = true},
    {.name = "spots_marked", .kind = ControlKind::Label, .x = 96, .y = 45, .w = 39, .h = 33,
     .font = {.points = 24}, .foreColor = kWhite, .transparent = true},
};

}  // namespace

// Spots run in rows of ten, with row = (n - 1) / 10 and col = (n - 1) % 10. The upper four rows
// use one set of lefts and tops, and the lower four use another set lower down. For example, n =
// 37 gives row 3 and col 6, so x = 365, y = 193, w = 42, h = 29. n must lie within 1 to 80.
SpotRect spotRect(int n) {
    static constexpr int upperLeft[10] = {92, 137, 183, 229, 274, 320, 365, 411, 456, 502};
    static constexpr int upperTop[4] = {87, 122, 158, 193};
    static constexpr int lowerLeft[10] = {90, 135, 181, 228, 273, 319, 366, 411, 457, 503};
    static constexpr int lowerTop[4] = {240, 276, 314, 350};
    const int row = (n - 1) / 10;  // 0 to 7
    const int col = (n - 1) % 10;  // 0 to 9
    SpotRect r;
    r.x = row < 4 ? upperLeft[col] : lowerLeft[col];
    r.y = row < 4 ? upperTop[row] : lowerTop[row - 4];
    // The rightmost column is 45 wide in every row but the last. For example, n = 50 (row 4, col
    // 9) gives w = 45, while n = 80 (row 7) keeps 42.
    r.w = (col == 9 && row < 7) ? 45 : 42;
    r.h = 29;
    // These spots get their own heights, which replace the 29 set above.
    if (n == 74 || n == 75) r.h = 27;
    if (n == 44 || n == 45 || n == 46 || n == 55) r.h = 30;
    return r;
}

// The form row is a constant with static storage, so the reference stays valid for the whole run.
const FormRow& boardFormRow() { return kBoardForm; }

// The fixed controls come first, then 240 spot images in the order c1 to c80, h1 to h80, d1 to
// d80. Because rows are in stacking order, that order puts every fixed control above the spots,
// and the c layer above h, with h above d. Both vectors are built once on the first call, so the
// returned span stays valid.
std::span<const ControlRow> boardControlRows() {
    // The three images of each spot, one control array each, indexed by spot.
    static constexpr std::string_view kSpotArrays[3] = {"c", "h", "d"};
    // The names follow the same layer-then-spot order as the rows below, so layer * kSpots + n - 1
    // picks the name. For example, layer 1 with n = 5 gives index 85, which is "h5".
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (std::string_view prefix : kSpotArrays)
            for (int n = 1; n <= kSpots; ++n) v.push_back(std::string(prefix) + std::to_string(n));
        return v;
    }();
    static const std::vector<ControlRow> rows = [] {
        std::vector<ControlRow> v(std::begin(kFixedControls), std::end(kFixedControls));
        // c above h above d; h one pixel right; d one right and one up.
        const int dx[3] = {0, 1, 1};
        // For spot 1, at (92, 87), the h image sits at (93, 87) and the d image at (93, 86). All
        // three layers keep the spot's width and height.
        const int dy[3] = {0, 0, -1};
        for (int layer = 0; layer < 3; ++layer)
            for (int n = 1; n <= kSpots; ++n) {
                const SpotRect r = spotRect(n);
                // The array name plus an index of n lets each image be found by spot number within
                // its layer.
                v.push_back({.name = names[static_cast<std::size_t>(layer * kSpots + n - 1)],
                             .array = kSpotArrays[layer],
                             .index = n,
                             .kind = ControlKind::Image,
                             .x = r.x + dx[layer],
                             .y = r.y + dy[layer],
                             .w = r.w,
                             .h = r.h,
                             .tabStop = false});
            }
        return v;
    }();
    return rows;
}

}  // namespace keno
