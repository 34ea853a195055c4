#pragma once
// Counting the ticket. The count that clicks keep in spotsmarked is a 16-bit
// number. A restored mark that is not a whole number never returns to 0, so
// clicks on it keep lowering that count; it stops at the ends of its range
// instead of wrapping round.

#include <array>
#include <cstdint>
#include <limits>

#include "common/global.h"

namespace keno {

constexpr Integer spotCountStep(Integer count, int step) {
    const int next = count + step;
    if (next < std::numeric_limits<Integer>::min()) return std::numeric_limits<Integer>::min();
    if (next > std::numeric_limits<Integer>::max()) return std::numeric_limits<Integer>::max();
    return static_cast<Integer>(next);
}

// The ticket the game plays: the spots whose mark is exactly 1. On a
// restored ticket with other marks, or with more than 10, the clicks' running
// count drifts away from it (the label shows that count); the check before a
// deal, the paytable lookup and the settling of a deal cut short use this
// one.
inline Integer markedSpots(const std::array<Single, kSpots + 1>& checks) {
    Integer count = 0;
    for (int n = 1; n <= kSpots; ++n)
        if (checks[static_cast<std::size_t>(n)] == checkon) ++count;
    return count;
}

}  // namespace keno
