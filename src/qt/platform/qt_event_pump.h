#pragma once
// Window events for the game's waits. A wait is a loop on the tick counter
// that calls processEvents() on every turn; a pump that only polled would
// burn a whole core for the length of every wait, so this one sleeps in the
// event dispatcher until an event comes or the wait is almost over, and
// leaves the last millisecond to the caller's loop, which the coarse wake-up
// of a sleeping thread could otherwise overshoot.

#include <QObject>
#include <cstdint>

#include "common/ports.h"

namespace keno::qtui {

class QtEventPump final : public keno::EventPump {
public:
    // `clock` gives the ticks that deadlines are counted in.
    explicit QtEventPump(keno::Clock& clock, std::int64_t spinMs = 1);

    // Handles the pending events. When none are pending and `deadline` is
    // more than the spin margin away, blocks until an event arrives or until
    // the margin before the deadline, then handles what came.
    void processEvents(std::int64_t deadline) override;

private:
    keno::Clock& m_clock;
    std::int64_t m_spinMs;
    // Owns the wake-up timers; a plain QObject ignores their events, which is
    // all a wake-up needs.
    QObject m_waker;
};

}  // namespace keno::qtui
