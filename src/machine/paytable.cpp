/*
 * Looks up the credits per coin at zero-based spots and hits indexes, and throws
 * PaytableIndexError naming both indexes when either lies outside the table.
 */
#include "machine/paytable.h"

#include <string>

namespace keno {

double paytableEntry(int spotsIndex, int hitsIndex) {
    const auto inside = [](int i) { return i >= 0 && i < kPaytableSize; };
    if (!inside(spotsIndex) || !inside(hitsIndex))
        throw PaytableIndexError("paytable has no entry at (" + std::to_string(spotsIndex) + ", " +
                                 std::to_string(hitsIndex) + ")");
    return kPaytable[static_cast<std::size_t>(spotsIndex)][static_cast<std::size_t>(hitsIndex)];
}

}  // namespace keno
