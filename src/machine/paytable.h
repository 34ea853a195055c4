#pragma once
// The credits paid per coin, by spots marked and spots hit. One table serves
// the payout and the pictures of the paytable drawn for the settings window.

#include <array>
#include <stdexcept>

#include "common/errors.h"
#include "common/game_bounds.h"

namespace keno {

// A lookup outside the table: spots marked or hits not within 1 to 10.
struct PaytableIndexError : std::out_of_range, GameError {
    using std::out_of_range::out_of_range;
    const char* what() const noexcept override { return std::out_of_range::what(); }
};

// A row for every ticket up to the most marks a ticket may hold, and a
// column for every number of hits it can make.
inline constexpr int kPaytableSize = kMaxSpots;

using PaytableRow = std::array<double, kPaytableSize>;

// Row: spots marked - 1; column: hits - 1. Fewer than 2 spots or hits pay
// nothing, so the first row and the first column are all 0.
inline constexpr std::array<PaytableRow, kPaytableSize> kPaytable{{
    // hits: 1 to 10, left to right
    {0,  0,  0,   0,   0,    0,    0,    0,    0,     0},  // 1 spot
    {0, 12,  0,   0,   0,    0,    0,    0,    0,     0},  // 2 spots
    {0,  2, 43,   0,   0,    0,    0,    0,    0,     0},  // 3 spots
    {0,  2,  3, 100,   0,    0,    0,    0,    0,     0},  // 4 spots
    {0,  0,  3,  12, 800,    0,    0,    0,    0,     0},  // 5 spots
    {0,  0,  3,   4,  95, 1500,    0,    0,    0,     0},  // 6 spots
    {0,  0,  1,   2,  25,  349, 7560,    0,    0,     0},  // 7 spots
    {0,  0,  0,   1,  12,  112, 1500, 8000,    0,     0},  // 8 spots
    {0,  0,  0,   1,   6,   54,  349, 4700, 9000,     0},  // 9 spots
    {0,  0,  0,   0,   5,   28,  140, 1000, 4700, 10000},  // 10 spots
}};

// Whether the table has an entry for this many spots marked and hit.
constexpr bool inPaytable(int spots, int hits) {
    return spots >= 1 && spots <= kPaytableSize && hits >= 1 && hits <= kPaytableSize;
}

// The entry at (spots marked - 1, hits - 1). Both indexes are checked before
// the table is read; either one outside 0 to 9 throws PaytableIndexError.
double paytableEntry(int spotsIndex, int hitsIndex);

}  // namespace keno
