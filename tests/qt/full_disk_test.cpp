// A write whose data does not wholly reach the disk, on a real file system
// that has room for a small file but not for the data, and under a limit on
// a file's size set between the two: the settings store and a saved game
// over an older one each report it, keep the older file whole, and leave
// nothing of the failed write for a later one to store.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>

#include "qt/platform/qt_files.h"
#include "qt/platform/qt_settings_store.h"
#include "small_disk.h"
#include "test_files.h"

namespace {

using keno::qtui::QtFiles;
using keno::qtui::QtSettingsStore;

constexpr const char* kApp = "Corvana Video Keno";
// More than one page of tmpfs, and beyond the size limit.
constexpr int kNewSize = 6000;
// Far more than the older file and QSettings' lock file ("<store>.lock",
// under 200 bytes), so that only the new data passes it.
constexpr rlim_t kSizeLimit = 1024;

QByteArray contentsOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

struct Subject {
    const char* what;
    // Writes the older file into the folder; gives its path.
    std::function<QString(const QString& folder)> writeOld;
    // Writes the new data, larger than the older; whether it was reported written.
    std::function<bool(const QString& folder)> writeNew;
    // Further checks once the disk takes writes again.
    std::function<void(const QString& folder)> afterwards;
};

bool storeWrites(const QString& folder, const char* key, const std::string& value) {
    try {
        QtSettingsStore(folder).set(kApp, "options", key, value);
        return true;
    } catch (const keno::StoreError&) {
        return false;
    }
}

const Subject kStore{
    "Store",
    [](const QString& folder) {
        EXPECT_TRUE(storeWrites(folder, "lastcredits", "12345"));
        return QtSettingsStore(folder).fileFor(kApp);
    },
    [](const QString& folder) { return storeWrites(folder, "playersname", std::string(kNewSize, 'n')); },
    [](const QString& folder) {
        QtSettingsStore store(folder);
        EXPECT_EQ(store.get(kApp, "options", "lastcredits"), "12345");
        EXPECT_EQ(store.get(kApp, "options", "playersname"), "") << "the failed value reads as stored";
        // The failed value is not held for a later write to store over an
        // edit made meanwhile.
        keno::testing::writeFile(store.fileFor(kApp), "[options]\nlastcredits=777\n");
        EXPECT_TRUE(storeWrites(folder, "sound", "1"));
        EXPECT_EQ(contentsOf(store.fileFor(kApp)), QByteArray("[options]\nlastcredits=777\nsound=1\n"));
    },
};

const Subject kSavedGame{
    "SavedGame",
    [](const QString& folder) {
        const QString path = folder + QStringLiteral("/game.ksg");
        EXPECT_TRUE(QtFiles().replace(QFile::encodeName(path).toStdString(), "an older game\r\n"));
        return path;
    },
    [](const QString& folder) {
        return QtFiles().replace(QFile::encodeName(folder + QStringLiteral("/game.ksg")).toStdString(),
                                 std::string(kNewSize, 'n'));
    },
    [](const QString& folder) {
        const QString path = folder + QStringLiteral("/game.ksg");
        EXPECT_TRUE(QtFiles().replace(QFile::encodeName(path).toStdString(), "a newer game\r\n"));
        EXPECT_EQ(contentsOf(path), QByteArray("a newer game\r\n"));
    },
};

struct Limit {
    const char* what;
    // In the child, before anything is written; false when it cannot be set up.
    std::function<bool(const QString& folder)> enter;
    // Once the older file is written.
    std::function<void(const QString& folder)> narrow;
    // The disk takes writes again.
    std::function<void(const QString& folder)> widen;
};

const Limit kFullDisk{
    "FullDisk",
    [](const QString& folder) { return keno::testing::detail::mountTmpfs(folder, 64 * 1024); },
    // One page: room for a small file, not for the data.
    [](const QString& folder) { keno::testing::fillLeaving(folder, 4096); },
    [](const QString& folder) { QFile::remove(folder + QStringLiteral("/filler")); },
};

const Limit kFileSizeLimit{
    "FileSizeLimit",
    [](const QString&) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = kSizeLimit;
        return setrlimit(RLIMIT_FSIZE, &limit) == 0;
    },
    [](const QString&) {},
    [](const QString&) {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_FSIZE, &limit);
    },
};

void PrintTo(const Subject& s, std::ostream* os) { *os << s.what; }
void PrintTo(const Limit& l, std::ostream* os) { *os << l.what; }

class UnwrittenData : public ::testing::TestWithParam<std::tuple<Subject, Limit>> {};

TEST_P(UnwrittenData, IsReportedAndTheOlderFileKeptWhole) {
    const auto& [subject, limit] = GetParam();
    QTemporaryDir dir;
    const QString folder = dir.path();
    const int status = keno::testing::inChild([&] {
        if (!limit.enter(folder)) return keno::testing::kCannotMount;
        const QString file = subject.writeOld(folder);
        const QByteArray before = contentsOf(file);
        limit.narrow(folder);
        EXPECT_FALSE(subject.writeNew(folder)) << "a write that did not reach the disk is reported as done";
        EXPECT_EQ(contentsOf(file), before) << "the older file is not whole";
        QStringList left = keno::testing::entries(folder);
        left.removeAll(QStringLiteral("filler"));
        EXPECT_EQ(left, QStringList{QFileInfo(file).fileName()}) << "nothing is left beside it";
        limit.widen(folder);
        subject.afterwards(folder);
        return ::testing::Test::HasFailure() ? 1 : 0;
    });
    if (status == keno::testing::kCannotMount)
        GTEST_SKIP() << "no tmpfs can be mounted here: not root, and no user namespace (unshare -Urm) either";
    EXPECT_EQ(status, 0) << "see the child's failures above";
}

INSTANTIATE_TEST_SUITE_P(QtPlatform, UnwrittenData,
                         ::testing::Combine(::testing::Values(kStore, kSavedGame),
                                            ::testing::Values(kFullDisk, kFileSizeLimit)),
                         [](const ::testing::TestParamInfo<std::tuple<Subject, Limit>>& info) {
                             return std::string(std::get<0>(info.param).what) + "On" + std::get<1>(info.param).what;
                         });

}  // namespace
