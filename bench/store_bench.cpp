// The quit's save through the real settings store on disk: the settings
// window's savesession, all 89 values, with a new game each time.
// Goal: under 10 ms, one replacement of the store file per save.
// And Last Game and the quit's save on a store grown to 40 MB by hand: each
// reads the file once, so the time is that of one read and parse.
//   cmake --build BUILD --target keno_store_bench && BUILD/bench/keno_store_bench

#include <benchmark/benchmark.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <string>

#include "common/registry.h"
#include "qt/qt_platform.h"
#include "shell/options.h"

namespace {

// How often the file `name` in the watched folder was renamed into place.
int replacements(int watch, const std::string& name) {
    int count = 0;
    alignas(inotify_event) char buffer[64 * 1024];
    for (ssize_t got; (got = read(watch, buffer, sizeof buffer)) > 0;) {
        for (char* at = buffer; at < buffer + got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if (event->len > 0 && (event->mask & IN_MOVED_TO) && name == event->name) ++count;
            at += sizeof(inotify_event) + event->len;
        }
    }
    return count;
}

void BM_QuitSave(benchmark::State& state) {
    // A folder on the disk the store would live on, not a RAM disk.
    QTemporaryDir dir(QFileInfo(keno::qtui::QtSettingsStore::defaultDirectory()).absoluteFilePath() +
                      QStringLiteral("/keno-bench-XXXXXX"));
    keno::qtui::QtPlatform qt(dir.path());
    keno::Global g;
    keno::Registry registry(g, qt.platform);
    keno::Options& options = registry.get<keno::Options>();
    g.gametype = keno::gamenew;
    options.savesession();  // the store exists from here on

    const int watch = inotify_init1(IN_NONBLOCK);
    inotify_add_watch(watch, dir.path().toLocal8Bit().constData(), IN_MOVED_TO);
    const std::string name = QFileInfo(qt.store.fileFor(keno::kAppTitle)).fileName().toStdString();
    int replaced = 0;
    for (auto _ : state) {
        g.credits += 1;
        g.checks[static_cast<std::size_t>(1 + static_cast<int>(g.credits) % keno::kSpots)] = keno::checkon;
        options.savesession();
        state.PauseTiming();
        replaced += replacements(watch, name);
        state.ResumeTiming();
    }
    close(watch);
    state.counters["replacements_per_save"] = static_cast<double>(replaced) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_QuitSave)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

// A store of the game's values followed by 40 MB of keys of no concern to
// the game, as an edit or another tool might leave it.
void growStore(const QString& file) {
    QFile f(file);
    f.open(QIODevice::Append);
    f.write("[other]\n");
    const QByteArray line = QByteArray("key") + QByteArray(40, 'x') + "=" + QByteArray(60, 'y') + "\n";
    for (qint64 written = 0; written < 40 * 1024 * 1024; written += line.size()) {
        f.write(QByteArray::number(written) + line);
    }
}

void BM_LargeStore(benchmark::State& state) {
    QTemporaryDir dir;
    keno::qtui::QtPlatform qt(dir.path());
    keno::Global g;
    keno::Registry registry(g, qt.platform);
    keno::Options& options = registry.get<keno::Options>();
    g.gametype = keno::gamenew;
    options.savesession();
    growStore(qt.store.fileFor(keno::kAppTitle));
    const bool lastGame = state.range(0) == 0;
    state.SetLabel(lastGame ? "Last Game" : "quit save");
    for (auto _ : state) {
        if (lastGame) {
            benchmark::DoNotOptimize(options.restorelastgame());
        } else {
            options.savesession();
        }
    }
}
BENCHMARK(BM_LargeStore)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
