// The cost and the accuracy of the game's waits with the real Qt event pump
// on the offscreen platform. A wait is the game's loop
//     end = ticks() + z;  do { pump.processEvents(end); } while (ticks() < end);
// Goals: a 1000 ms wait costs under 3% of a core; waits end less than 2 ms
// late at the 99th percentile.
//   cmake --build BUILD --target keno_wait_bench && BUILD/bench/keno_wait_bench

#include <benchmark/benchmark.h>

#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <vector>

#include "qt/platform/qt_clock.h"
#include "qt/platform/qt_event_pump.h"

namespace {

using keno::qtui::QtClock;
using keno::qtui::QtEventPump;

double processCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Waits `z` ms the game's way; returns how late it ended, in microseconds,
// against the instant the tick counter reached the end.
double wait(QtClock& clock, QtEventPump& pump, std::int64_t z) {
    const std::int64_t end = clock.ticks() + z;
    do {
        pump.processEvents(end);
    } while (clock.ticks() < end);
    const auto deadline = std::chrono::steady_clock::time_point(std::chrono::milliseconds(end));
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - deadline).count();
}

// With range(0) = 1, a 16 ms timer runs during the wait, as a repainting
// window would.
void BM_WaitCpu(benchmark::State& state) {
    QtClock clock;
    QtEventPump pump(clock);
    QTimer activity;
    int ticksHandled = 0;
    QObject::connect(&activity, &QTimer::timeout, [&ticksHandled] { ++ticksHandled; });
    if (state.range(0) == 1) activity.start(16);
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        const double c0 = processCpuSeconds(), w0 = wallSeconds();
        wait(clock, pump, 1000);
        cpu += processCpuSeconds() - c0;
        wall += wallSeconds() - w0;
    }
    state.counters["cpu_percent"] = cpu / wall * 100.0;
    state.counters["timer_events"] = ticksHandled;
}
BENCHMARK(BM_WaitCpu)->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WaitLateness(benchmark::State& state) {
    QtClock clock;
    QtEventPump pump(clock);
    std::vector<double> late;
    for (auto _ : state) late.push_back(wait(clock, pump, state.range(0)));
    std::sort(late.begin(), late.end());
    const auto at = [&late](double q) {
        return late[std::min(late.size() - 1, static_cast<std::size_t>(q * static_cast<double>(late.size())))];
    };
    state.counters["late_p50_us"] = at(0.50);
    state.counters["late_p99_us"] = at(0.99);
    state.counters["late_max_us"] = late.back();
}
BENCHMARK(BM_WaitLateness)->Arg(1)->Iterations(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WaitLateness)->Arg(10)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WaitLateness)->Arg(50)->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WaitLateness)->Arg(500)->Iterations(30)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
