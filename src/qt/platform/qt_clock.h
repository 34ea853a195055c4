#pragma once
// The game's clock on the C++ standard clocks: a monotonic millisecond
// counter for the waits, and the local date and time of day for the draw's
// seed.

#include <cstdint>

#include "common/ports.h"

namespace keno::qtui {

class QtClock final : public keno::Clock {
public:
    // Milliseconds of std::chrono::steady_clock since its epoch. The count is
    // 64-bit, so no wait ever sees it wrap.
    std::int64_t ticks() override;
    // Whole days from 30 December 1899 to today's local date (day 0), the
    // origin the game's date arithmetic was written for.
    double dayNumber() override;
    // Local wall-clock time since midnight, microseconds included.
    double secondsSinceMidnight() override;
};

// Days from 1899-12-30 to the given proleptic Gregorian date.
std::int64_t daysSince1899(int year, unsigned month, unsigned day);

}  // namespace keno::qtui
