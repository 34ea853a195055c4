// The game on the real settings store: each operation reads the file once,
// the quit's save replaces it once, a kill at any moment leaves the last
// quit's game or the new one whole and nothing half-written beside it, the
// settings library's locks hold no save, a quit on a full disk is told and
// keeps the stored game, and a store file with lines that cannot be parsed
// gives the game every line that can.

#include <gtest/gtest.h>

#include <QFile>
#include <QLockFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "fake/fake_platform.h"
#include "in_child.h"
#include "small_disk.h"
#include "test_files.h"
#include "machine/board.h"
#include "qt/platform/qt_settings_store.h"
#include "shell/frmtip.h"
#include "shell/options.h"

namespace keno {
namespace {

// The settings window over the fake platform, with the real store.
struct StoreWorld {
    explicit StoreWorld(const QString& directory) : store(directory) {}
    fake::FakePlatform fake;
    qtui::QtSettingsStore store;
    Platform platform{fake.clock,   fake.pump,    fake.sound,  fake.random, fake.dialogs, fake.printer,
                      fake.display, fake.screen,  store,       fake.files,  fake.program, fake.locale, nullptr};
    Global g;
    Registry registry{g, platform};
};

// A game that differs from the one before it in every value the quit saves.
void playGeneration(Global& g, int k) {
    g.soundflag = static_cast<Integer>(k % 2);
    g.drawdelay = 1 + k % 500;
    g.gametype = static_cast<Integer>(1 + k % 3);
    g.fullmode = static_cast<Integer>(k % 2);
    g.credits = g.coinsout = g.totalbet = g.hopper2 = g.totaldeals = k;
    for (int n = 1; n <= kSpots; ++n) g.checks[static_cast<std::size_t>(n)] = (n + k) % 3 == 0 ? checkon : checkoff;
}

// What the store holds after the quit of generation k.
std::map<std::string, std::string> storedGeneration(int k) {
    const std::string whole = std::to_string(k);
    std::map<std::string, std::string> values{
        {"sound", std::to_string(k % 2)},       {"delay", std::to_string(1 + k % 500)},
        {"previousgame", std::to_string(1 + k % 3)}, {"fullmode", std::to_string(k % 2)},
        {"lastcredits", whole}, {"coinsout", whole}, {"totalbet", whole}, {"hopper2", whole}, {"totaldeals", whole}};
    for (int n = 1; n <= kSpots; ++n) values["c" + std::to_string(n)] = (n + k) % 3 == 0 ? "1" : "0";
    return values;
}

std::map<std::string, std::string> storedNow(const QString& directory) {
    qtui::QtSettingsStore store(directory);
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : storedGeneration(0)) values[key] = store.get(kAppTitle, "options", key);
    return values;
}

// The events on the file `name` in the watched folder since the last look.
std::vector<std::uint32_t> eventsOn(int watch, const std::string& name) {
    std::vector<std::uint32_t> events;
    alignas(inotify_event) char buffer[64 * 1024];
    for (ssize_t got; (got = read(watch, buffer, sizeof buffer)) > 0;) {
        for (char* at = buffer; at < buffer + got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if (event->len > 0 && name == event->name) events.push_back(event->mask);
            at += sizeof(inotify_event) + event->len;
        }
    }
    return events;
}

long countOf(const std::vector<std::uint32_t>& events, std::uint32_t mask) {
    return std::count_if(events.begin(), events.end(), [mask](std::uint32_t e) { return (e & mask) != 0; });
}

// Gives the file another time of change, as an edit from outside would, so
// that nothing parsed of it before can stand in for reading it.
void changedFromOutside(const QString& file, int k) {
    const timespec times[2] = {{1000000000 + k, 0}, {1000000000 + k, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
}

// A store of any size costs one read per operation, not one per key: Last
// Game takes 84 keys, the window's load 4, and the quit's save merges 89.
// Each operation finds the file changed since the one before, so each must
// read it: once. (The save's new file is another file, unnamed until it
// replaces the store: only opens for reading are counted.)
TEST(StoreReads, EachOperationReadsTheStoreOnce) {
    QTemporaryDir dir;
    {
        StoreWorld w(dir.path());
        playGeneration(w.g, 5);
        w.registry.get<Options>().savesession();
    }
    StoreWorld w(dir.path());
    const QString file = w.store.fileFor(kAppTitle);
    const std::string name = file.section(QLatin1Char('/'), -1).toStdString();
    const int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    // The queue folds an event into an unread one just like it; an open is
    // followed by its close before the next open, so none is folded away.
    ASSERT_GE(inotify_add_watch(watch, dir.path().toLocal8Bit().constData(), IN_OPEN | IN_CLOSE), 0);
    struct Operation {
        const char* what;
        std::function<void()> run;
    };
    const std::vector<Operation> operations{
        {"the settings window's load", [&w] { w.registry.get<Options>(); }},
        {"Last Game", [&w] { w.registry.get<Options>().click("lastgame"); }},
        {"the quit's save", [&w] { w.registry.get<Options>().savesession(); }},
    };
    int k = 0;
    for (const Operation& op : operations) {
        changedFromOutside(file, ++k);
        eventsOn(watch, name);
        op.run();
        EXPECT_EQ(countOf(eventsOn(watch, name), IN_CLOSE_NOWRITE), 1) << op.what;
    }
    close(watch);
    EXPECT_EQ(w.g.totaldeals, 5) << "Last Game restored the stored game";
}

TEST(QuitSave, ReplacesTheStoreFileOnceAndNeverWritesItInPlace) {
    QTemporaryDir dir;
    StoreWorld w(dir.path());
    Options& o = w.registry.get<Options>();
    playGeneration(w.g, 1);
    o.savesession();  // the store exists from here on

    const int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, dir.path().toLocal8Bit().constData(), IN_MOVED_TO | IN_MODIFY), 0);
    playGeneration(w.g, 2);
    o.savesession();

    const std::string name = w.store.fileFor(kAppTitle).section(QLatin1Char('/'), -1).toStdString();
    const std::vector<std::uint32_t> events = eventsOn(watch, name);
    close(watch);
    EXPECT_EQ(countOf(events, IN_MOVED_TO), 1);
    EXPECT_EQ(countOf(events, IN_MODIFY), 0);
    EXPECT_EQ(storedNow(dir.path()), storedGeneration(2));
}

// The keys whose values differ, with both values, for a readable failure.
std::string differences(const std::map<std::string, std::string>& got,
                        const std::map<std::string, std::string>& want) {
    std::string out;
    for (const auto& [key, value] : want) {
        const auto it = got.find(key);
        const std::string have = it == got.end() ? "(missing)" : it->second;
        if (have != value) out += key + "=" + have + " (want " + value + ") ";
    }
    return out;
}

// The name a new store file has between being whole and replacing the store.
const QRegularExpression kTemporaryName(QStringLiteral("^corvana video keno\\.ini\\.[A-Za-z0-9]{6}$"));

// What the store file at `path` would hold, were it the store.
std::map<std::string, std::string> storedIn(const QString& path) {
    QTemporaryDir elsewhere;
    const QString store = qtui::QtSettingsStore(elsewhere.path()).fileFor(kAppTitle);
    EXPECT_TRUE(QFile::copy(path, store));
    return storedNow(elsewhere.path());
}

// The save takes no lock of the settings library's: its lock files, held
// by a live process or left by a killed one, neither hold the save nor are
// touched by it.
TEST(QuitSave, TheSettingsLibrarysLocksDoNotHoldTheSave) {
    for (const bool holderLives : {true, false}) {
        SCOPED_TRACE(holderLives ? "held by a live process" : "left by a killed process");
        QTemporaryDir dir;
        const QString file = qtui::QtSettingsStore(dir.path()).fileFor(kAppTitle);
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t holder = fork();
        ASSERT_GE(holder, 0) << std::strerror(errno);
        if (holder == 0) {
            // Taken and never given back.
            auto* write = new QLockFile(file + QStringLiteral(".lock"));
            auto* removal = new QLockFile(file + QStringLiteral(".lock.rmlock"));
            const char taken = write->tryLock(0) && removal->tryLock(0) ? 1 : 0;
            (void)::write(ready[1], &taken, 1);
            if (holderLives) pause();
            _exit(0);
        }
        char taken = 0;
        ASSERT_EQ(read(ready[0], &taken, 1), 1);
        close(ready[0]);
        close(ready[1]);
        ASSERT_EQ(taken, 1) << "the locks were not taken";
        if (!holderLives) waitpid(holder, nullptr, 0);
        const QStringList locks = testing::entries(dir.path());
        ASSERT_EQ(locks.size(), 2);

        const int saved = testing::inChild([&dir] {
            StoreWorld w(dir.path());
            Options& o = w.registry.get<Options>();
            playGeneration(w.g, 7);
            o.savesession();
            return 0;
        });
        if (holderLives) {
            kill(holder, SIGKILL);
            waitpid(holder, nullptr, 0);
        }
        ASSERT_EQ(saved, 0) << "the save waited on the locks";
        EXPECT_EQ(differences(storedNow(dir.path()), storedGeneration(7)), "");
        QStringList after = testing::entries(dir.path());
        after.removeAll(QStringLiteral("corvana video keno.ini"));
        EXPECT_EQ(after, locks);
    }
}

// A child saves one game after another until it is killed; whenever that
// happens, the store holds one of its games whole.
TEST(QuitSave, AKillPartWayLeavesOneWholeGame) {
    QTemporaryDir dir;
    {
        StoreWorld w(dir.path());
        // The window first: loading it reads the store into the game.
        Options& o = w.registry.get<Options>();
        playGeneration(w.g, 0);
        o.savesession();
    }
    int last = 0;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const pid_t child = fork();
        ASSERT_GE(child, 0) << std::strerror(errno);
        if (child == 0) {
            StoreWorld w(dir.path());
            Options& o = w.registry.get<Options>();
            for (int k = last + 1; k < last + 100000; ++k) {
                playGeneration(w.g, k);
                o.savesession();
            }
            _exit(0);
        }
        usleep(static_cast<useconds_t>(40000 + round * 9000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended before it was killed";

        // Nothing half-written is left beside the store. The new file gets a
        // name only once it is whole: its own, or for the instant before it
        // is renamed over the store, a temporary one, which a kill in that
        // instant leaves. No lock is taken for the write, so none is left.
        for (const QString& entry : testing::entries(dir.path())) {
            if (entry == QStringLiteral("corvana video keno.ini")) continue;
            EXPECT_TRUE(kTemporaryName.match(entry).hasMatch()) << entry.toStdString();
            const std::map<std::string, std::string> copy = storedIn(dir.filePath(entry));
            EXPECT_EQ(differences(copy, storedGeneration(std::stoi(copy.at("lastcredits")))), "")
                << entry.toStdString() << " is not a whole game";
        }

        const std::map<std::string, std::string> stored = storedNow(dir.path());
        const int k = std::stoi(stored.at("lastcredits"));
        EXPECT_EQ(differences(stored, storedGeneration(k)), "") << "game " << k;
        EXPECT_GE(k, last) << "an older game came back";
        last = k;
    }
    EXPECT_GT(last, 0) << "no save ended before a kill";
}

// A quit on a disk with room for a small file but not for the store: the
// player is told and asked, and the store keeps the last quit's game whole.
TEST(QuitSave, AFullDiskIsToldAndTheStoredGameKept) {
    QTemporaryDir dir;
    const QString folder = dir.path();
    const int status = testing::onSmallDisk(folder, 64 * 1024, [&folder] {
        StoreWorld w(folder);
        Options& o = w.registry.get<Options>();
        o.show();
        playGeneration(w.g, 1);
        o.savesession();
        // Another tool's notes beside the game's make the store more than
        // the one page left free.
        const QString file = w.store.fileFor(kAppTitle);
        QFile notes(file);
        ASSERT_TRUE(notes.open(QIODevice::Append));
        notes.write("\n[notes]\ntext=" + QByteArray(5000, 'n') + "\n");
        notes.close();
        const std::map<std::string, std::string> before = storedNow(folder);
        QFile stored(file);
        ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
        const QByteArray bytes = stored.readAll();
        testing::fillLeaving(folder, 4096);

        playGeneration(w.g, 2);
        w.registry.get<Board>().show();
        w.fake.dialogs.answers = {MsgResult::Yes, MsgResult::No};
        o.click("exit");
        ASSERT_EQ(w.fake.dialogs.messages.size(), 2u);
        EXPECT_EQ(w.fake.dialogs.messages[1].text, "Your game and settings could not be saved.\r\nQuit anyway?");
        EXPECT_FALSE(w.fake.program.ended) << "the player chose to stay";
        QFile after(file);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), bytes) << "the store is not as the last quit left it";
        EXPECT_EQ(storedNow(folder), before);
        EXPECT_EQ(before, storedGeneration(1));
    });
    if (status == testing::kCannotMount)
        GTEST_SKIP() << "no tmpfs can be mounted here: not root, and no user namespace (unshare -Urm) either";
    EXPECT_EQ(status, 0) << "see the child's failures above";
}

// Garbage, alone or before a sound section, as an edit from outside might
// leave the store.
void damageStore(const QString& file, bool withSection) {
    static const char kGarbage[] = "\x93\x01\xfe\x7f garbage \xc3(\x00\x11\n\xff\xfe\n";
    QByteArray bytes(kGarbage, sizeof kGarbage - 1);
    if (withSection) bytes += "[options]\nlicense=1\nlastcredits=70\n";
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

TEST(DamagedStore, TheGoodLinesAreReadAndTheQuitSavesWithoutAsking) {
    QTemporaryDir dir;
    {
        StoreWorld w(dir.path());
        damageStore(w.store.fileFor(kAppTitle), true);
        Options& o = w.registry.get<Options>();
        EXPECT_EQ(w.g.lastcredits, 70) << "the lines after the garbage are read";
        o.show();
        playGeneration(w.g, 7);
        w.registry.get<Board>().show();
        w.fake.dialogs.answers.push_back(MsgResult::Yes);
        o.click("exit");
        ASSERT_EQ(w.fake.dialogs.messages.size(), 1u) << w.fake.dialogs.messages.back().text;
        EXPECT_TRUE(w.fake.program.ended);
    }
    EXPECT_EQ(storedNow(dir.path()), storedGeneration(7));
}

TEST(DamagedStore, AcceptingTheTermsStoresTheAcceptance) {
    QTemporaryDir dir;
    {
        StoreWorld w(dir.path());
        damageStore(w.store.fileFor(kAppTitle), false);
        FrmTip::start(w.registry);
        FrmTip& tip = w.registry.get<FrmTip>();
        ASSERT_TRUE(tip.visible());
        tip.click("accept");
        tip.click("cmdOK");
    }
    StoreWorld next(dir.path());
    FrmTip::start(next.registry);
    EXPECT_FALSE(next.registry.isLoaded(FrmTip::kName)) << "the terms are not asked again";
}

}  // namespace
}  // namespace keno
