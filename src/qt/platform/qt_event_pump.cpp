#include "qt_event_pump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>
#include <climits>

namespace keno::qtui {

QtEventPump::QtEventPump(keno::Clock& clock, std::int64_t spinMs) : m_clock(clock), m_spinMs(spinMs) {}

void QtEventPump::processEvents(std::int64_t deadline) {
    const std::int64_t sleepMs = deadline - m_clock.ticks() - m_spinMs;
    if (sleepMs <= 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    // Each call has its own timer, so a wait nested inside an event handled
    // here (a deal started from a click during a wait) cannot cancel the
    // wake-up of the wait around it.
    const int id = m_waker.startTimer(static_cast<int>(std::min<std::int64_t>(sleepMs, INT_MAX)), Qt::PreciseTimer);
    if (id == 0) {
        // No timer to wake us (no event dispatcher on this thread): never block.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    m_waker.killTimer(id);
}

}  // namespace keno::qtui
