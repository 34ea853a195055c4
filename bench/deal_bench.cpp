// One whole deal through the real Qt platform on the offscreen platform, at a
// draw delay of 50 ms with the sound off: how far the reveal's wall time lies
// above its 20 waits, and how much of a core it burns meanwhile.
//   cmake --build BUILD --target keno_deal_bench && BUILD/bench/keno_deal_bench

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>

#include "common/registry.h"
#include "machine/board.h"
#include "qt/qt_platform.h"

namespace {

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_DealReveal(benchmark::State& state) {
    const char* tmp = std::getenv("TMPDIR");
    keno::qtui::QtPlatform qt(QString::fromLocal8Bit(tmp ? tmp : "/tmp") + "/keno-bench-store");
    keno::Global g;
    keno::Registry registry(g, qt.platform);

    g.drawdelay = 50;
    g.soundflag = keno::soundsilent;
    g.gametype = keno::gamenew;
    g.credits = 1e9;
    keno::Board& board = registry.get<keno::Board>();
    board.show();

    double wallMs = 0, cpuMs = 0;
    for (auto _ : state) {
        // No spot marked: the deal reveals and pays nothing, so all of its
        // time is the reveal.
        g.coinsin = 1;
        const double cpu0 = cpuSeconds();
        const auto t0 = std::chrono::steady_clock::now();
        board.go();
        const auto t1 = std::chrono::steady_clock::now();
        const double cpu1 = cpuSeconds();
        const double wall = std::chrono::duration<double, std::milli>(t1 - t0).count();
        state.SetIterationTime(wall / 1000.0);
        wallMs += wall;
        cpuMs += (cpu1 - cpu0) * 1000.0;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["wall_ms"] = wallMs / n;
    state.counters["overhead_per_number_ms"] = (wallMs / n - 20 * 50.0) / 20;
    state.counters["cpu_percent_of_core"] = 100.0 * cpuMs / wallMs;
}
BENCHMARK(BM_DealReveal)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
