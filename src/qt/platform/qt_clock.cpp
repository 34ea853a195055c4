/*
 * Turns the system clock into the game's three readings. The steady clock gives the ticks. Each
 * date or time reading takes one fresh sample of the wall clock, split into local calendar fields
 * plus the microseconds within the second.
 */
#include "qt_clock.h"

#include <chrono>
#include <ctime>

namespace keno::qtui {

namespace {

struct LocalNow {
    std::tm tm{};
    long micros = 0;
};

LocalNow localNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    // Floored to the whole second, so `micros` is the part after it, 0 to 999999, even for times
    // before 1970.
    const auto secs = floor<seconds>(now);
    LocalNow r;
    r.micros = static_cast<long>(duration_cast<microseconds>(now - secs).count());
    const std::time_t t = system_clock::to_time_t(secs);
    localtime_r(&t, &r.tm);
    return r;
}

}  // namespace

std::int64_t daysSince1899(int year, unsigned month, unsigned day) {
    using namespace std::chrono;
    const sys_days date = year_month_day{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
    // 1899-12-30 is day 0, so 1899-12-31 gives 1 and 1900-01-01 gives 2.
    const sys_days origin = 1899y / December / 30d;
    return (date - origin).count();
}

std::int64_t QtClock::ticks() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

double QtClock::dayNumber() {
    const LocalNow now = localNow();
    // tm_year counts from 1900 and tm_mon from 0, so both are shifted to the calendar's numbering.
    return static_cast<double>(daysSince1899(now.tm.tm_year + 1900, static_cast<unsigned>(now.tm.tm_mon + 1),
                                             static_cast<unsigned>(now.tm.tm_mday)));
}

double QtClock::secondsSinceMidnight() {
    const LocalNow now = localNow();
    return now.tm.tm_hour * 3600.0 + now.tm.tm_min * 60.0 + now.tm.tm_sec + now.micros / 1e6;
}

}  // namespace keno::qtui
