// The clock and the event pump that the game's waits are built on. How
// little CPU a wait costs and how closely it ends are measured in bench/;
// these check what a wait does.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QTime>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <thread>

#include "qt/platform/qt_clock.h"
#include "qt/platform/qt_event_pump.h"

namespace {

using keno::qtui::QtClock;
using keno::qtui::QtEventPump;
using namespace std::chrono_literals;

// Generous: these are behaviour checks on a machine that may be busy.
constexpr std::int64_t kSlackMs = 400;

TEST(Clock, TicksCountMilliseconds) {
    QtClock clock;
    const auto t0 = clock.ticks();
    std::this_thread::sleep_for(50ms);
    const auto t1 = clock.ticks();
    EXPECT_GE(t1 - t0, 50);
    EXPECT_LT(t1 - t0, 50 + kSlackMs);
}

TEST(Clock, DayNumbersCountFrom30December1899) {
    struct Day {
        int y;
        unsigned m, d;
        std::int64_t number;
    };
    for (const Day& day : {Day{1899, 12, 30, 0}, Day{1900, 1, 1, 2}, Day{1900, 3, 1, 61}, Day{2000, 1, 1, 36526},
                           Day{2024, 2, 29, 45351}, Day{2038, 1, 19, 50424}}) {
        SCOPED_TRACE(std::to_string(day.y) + "-" + std::to_string(day.m) + "-" + std::to_string(day.d));
        EXPECT_EQ(keno::qtui::daysSince1899(day.y, day.m, day.d), day.number);
    }
}

TEST(Clock, TodayAndTheTimeOfDayAreLocal) {
    QtClock clock;
    const QTime qtBefore = QTime::currentTime();
    const double seconds = clock.secondsSinceMidnight();
    const double day = clock.dayNumber();
    const QDate qtDay = QDate::currentDate();
    if (qtBefore.hour() == 23 && qtBefore.minute() == 59) GTEST_SKIP() << "too close to midnight";
    EXPECT_EQ(day, static_cast<double>(QDate(1899, 12, 30).daysTo(qtDay)));
    EXPECT_NEAR(seconds, qtBefore.msecsSinceStartOfDay() / 1000.0, 1.0);

    // Sub-second resolution: readings a few milliseconds apart differ.
    const double a = clock.secondsSinceMidnight();
    std::this_thread::sleep_for(3ms);
    const double b = clock.secondsSinceMidnight();
    EXPECT_GT(b, a);
    EXPECT_LT(b - a, 1.0);
}

class Pump : public ::testing::Test {
protected:
    // The game's wait loop.
    void wait(std::int64_t ms) {
        const std::int64_t end = clock.ticks() + ms;
        do {
            pump.processEvents(end);
        } while (clock.ticks() < end);
    }

    QtClock clock;
    QtEventPump pump{clock};
};

TEST_F(Pump, PendingEventsAreHandledEvenWhenTheDeadlineHasPassed) {
    int handled = 0;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&handled] { ++handled; }, Qt::QueuedConnection);
    const auto start = clock.ticks();
    pump.processEvents(start - 10);
    EXPECT_EQ(handled, 1);
    EXPECT_LT(clock.ticks() - start, kSlackMs);
}

TEST_F(Pump, AnEventEndsTheBlockLongBeforeTheDeadline) {
    bool fired = false;
    QTimer::singleShot(30, [&fired] { fired = true; });
    const auto start = clock.ticks();
    // Returns after each batch of events, so the caller's loop sees the clock.
    while (!fired && clock.ticks() - start < 5000) pump.processEvents(start + 10'000);
    EXPECT_TRUE(fired);
    EXPECT_LT(clock.ticks() - start, 30 + kSlackMs);
}

TEST_F(Pump, AWaitEndsAtItsDeadline) {
    for (const std::int64_t ms : {0, 1, 20, 150}) {
        SCOPED_TRACE(ms);
        const auto start = clock.ticks();
        wait(ms);
        const auto took = clock.ticks() - start;
        EXPECT_GE(took, ms);
        EXPECT_LT(took, ms + kSlackMs);
    }
}

// A click during a deal's wait can start a wait of its own (the count of a
// win); the outer wait must still end on time, not later and not sooner.
TEST_F(Pump, AWaitInsideAnEventLeavesTheOuterWaitIntact) {
    std::int64_t innerTook = -1;
    QTimer::singleShot(20, [this, &innerTook] {
        const auto s = clock.ticks();
        wait(60);
        innerTook = clock.ticks() - s;
    });
    const auto start = clock.ticks();
    wait(200);
    const auto took = clock.ticks() - start;
    EXPECT_GE(innerTook, 60);
    EXPECT_GE(took, 200);
    EXPECT_LT(took, 200 + kSlackMs);
}

}  // namespace
