#pragma once
// The count of marked spots is a 16-bit number. A restored mark that is not
// a whole number never returns to 0, so clicks on it keep lowering the
// count; it stops at the ends of its range instead of wrapping round.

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

}  // namespace keno
