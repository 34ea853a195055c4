// The settings store on QSettings: names without regard to case, exact
// values, atomic writes that leave nothing beside the store, a store that
// cannot be read or written reported, and the lock of the copy that owns it.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "qt/platform/qt_settings_store.h"
#include "qt/platform/store_lock.h"

namespace {

using keno::qtui::QtSettingsStore;

constexpr const char* kApp = "Corvana Video Keno";

class SettingsStore : public ::testing::Test {
protected:
    QString fileText() const {
        QFile f(store.fileFor(kApp));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir dir;
    QtSettingsStore store{dir.path()};
};

TEST_F(SettingsStore, NamesMeetWhateverTheirCase) {
    // The game writes "sound" under "Options" and "delay" under "options".
    store.set(kApp, "Options", "sound", "1");
    store.set("corvana video keno", "options", "Delay", "70");
    EXPECT_EQ(store.get("CORVANA VIDEO KENO", "options", "SOUND"), "1");
    EXPECT_EQ(store.get(kApp, "OPTIONS", "delay"), "70");

    // A second spelling replaces the value rather than adding a twin.
    store.set(kApp, "options", "sound", "0");
    EXPECT_EQ(store.get(kApp, "Options", "Sound"), "0");
    EXPECT_EQ(fileText().count(QStringLiteral("sound="), Qt::CaseInsensitive), 1) << fileText().toStdString();
}

TEST_F(SettingsStore, AMissingKeyReadsEmpty) {
    EXPECT_EQ(store.get(kApp, "options", "license"), "");  // no file yet
    store.set(kApp, "options", "license", "1");
    EXPECT_EQ(store.get(kApp, "options", "playersname"), "");  // another key
    EXPECT_EQ(store.get(kApp, "other", "license"), "");        // another section
    EXPECT_EQ(store.get("Another Game", "options", "license"), "");  // another application
}

TEST_F(SettingsStore, AValueReadsBackExactly) {
    const std::vector<std::string> values{
        "0", "-12345", "100000", "", "  padded  ", "a,b", "\"quoted\"", "semi;colon", "key=value", "#hash",
        "back\\slash", "@Variant(x)", "line\nbreak", "Jos\xc3\xa9 M\xc3\xbcller", "<b>bold</b>", "[section]"};
    for (std::size_t i = 0; i < values.size(); ++i) {
        SCOPED_TRACE("value #" + std::to_string(i) + ": " + values[i]);
        const std::string key = "k" + std::to_string(i);
        store.set(kApp, "options", key, values[i]);
        EXPECT_EQ(store.get(kApp, "options", key), values[i]);
        // And from the file, not only from QSettings' cache of it.
        EXPECT_EQ(QtSettingsStore(dir.path()).get(kApp, "Options", key), values[i]);
    }
}

TEST_F(SettingsStore, WritesLandInAnIniFileUnderTheDirectory) {
    store.set(kApp, "Options", "Sound", "1");
    EXPECT_EQ(store.fileFor(kApp), dir.filePath(QStringLiteral("corvana video keno.ini")));
    EXPECT_EQ(fileText(), QStringLiteral("[options]\nsound=1\n"));
}

TEST_F(SettingsStore, AStoreThatCannotBeWrittenIsReported) {
    struct Case {
        const char* what;
        std::function<QString(const QTemporaryDir&)> prepare;  // gives the store's directory
    };
    std::vector<Case> cases{
        {"directory is a file",
         [](const QTemporaryDir& d) {
             QFile f(d.filePath(QStringLiteral("blocker")));
             EXPECT_TRUE(f.open(QIODevice::WriteOnly));
             return d.filePath(QStringLiteral("blocker/sub"));
         }},
        {"settings file is a directory",
         [](const QTemporaryDir& d) {
             EXPECT_TRUE(QDir(d.path()).mkdir(QStringLiteral("corvana video keno.ini")));
             return d.path();
         }},
    };
    // Permissions do not stop root.
    if (geteuid() != 0) {
        cases.push_back({"read-only directory", [](const QTemporaryDir& d) {
                             QFile::setPermissions(d.path(), QFile::ReadOwner | QFile::ExeOwner);
                             return d.path();
                         }});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir scratch;
        QtSettingsStore broken(c.prepare(scratch));
        EXPECT_THROW(broken.set(kApp, "options", "sound", "1"), keno::StoreError);
        // What failed to be written is not read back as stored.
        EXPECT_EQ(broken.get(kApp, "options", "sound"), "");
        QFile::setPermissions(scratch.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// Bytes that no INI reader makes sense of, the same in every run.
QByteArray noise(int size) {
    std::mt19937 random(20261217);
    QByteArray bytes;
    while (bytes.size() < size) {
        const char ch = static_cast<char>(random() & 0xff);
        if (ch != '=' && ch != '[' && ch != '\n' && ch != '\r') bytes.append(ch);
    }
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A store the settings library cannot parse holds nothing the game can
// trust: it reads as empty, and the next write replaces it and succeeds.
TEST_F(SettingsStore, AFileThatCannotBeParsedReadsEmptyAndTheNextWriteReplacesIt) {
    struct Case {
        const char* what;
        QByteArray text;
    };
    const std::vector<Case> cases{
        {"noise before a sound section", noise(64) + "\n[options]\nlicense=1\nsound=1\n"},
        {"noise alone", noise(64)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir scratch;
        QtSettingsStore damaged(scratch.path());
        writeFile(damaged.fileFor(kApp), c.text);
        EXPECT_EQ(damaged.get(kApp, "Options", "license"), "");
        EXPECT_EQ(damaged.get(kApp, "options", "sound"), "");

        EXPECT_NO_THROW(damaged.set(kApp, "Options", "license", "1"));
        EXPECT_EQ(damaged.get(kApp, "options", "license"), "1");
        EXPECT_EQ(damaged.get(kApp, "options", "sound"), "") << "nothing of the damaged file comes back";
        QFile f(damaged.fileFor(kApp));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("[options]\nlicense=1\n"));
        EXPECT_EQ(QtSettingsStore(scratch.path()).get(kApp, "options", "license"), "1");
    }
}

TEST_F(SettingsStore, NamesEditedInAnotherCaseAreFound) {
    writeFile(store.fileFor(kApp), "[Options]\nSound=1\n[options]\ndelay=70\n");
    EXPECT_EQ(store.get(kApp, "options", "sound"), "1");
    EXPECT_EQ(store.get(kApp, "Options", "delay"), "70");
    store.set(kApp, "options", "sound", "0");
    EXPECT_EQ(QtSettingsStore(dir.path()).get(kApp, "options", "SOUND"), "0");
}

// A twin of a name in another case, edited in beside the game's own, gives
// way to it when read and when the store is next written.
TEST_F(SettingsStore, TheGamesSpellingWinsOverATwin) {
    writeFile(store.fileFor(kApp), "[Options]\nSound=1\n[options]\nsound=0\n");
    EXPECT_EQ(store.get(kApp, "options", "sound"), "0");
    store.set(kApp, "options", "delay", "70");
    EXPECT_EQ(QtSettingsStore(dir.path()).get(kApp, "options", "sound"), "0");
    EXPECT_EQ(fileText(), QStringLiteral("[options]\ndelay=70\nsound=0\n"));
}

TEST_F(SettingsStore, AStoreKeptElsewhereThroughALinkStaysALink) {
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("keno.ini"));
    writeFile(target, "[options]\nsound=1\n");
    ASSERT_TRUE(QFile::link(target, store.fileFor(kApp)));
    EXPECT_EQ(store.get(kApp, "options", "sound"), "1");
    store.set(kApp, "options", "delay", "70");
    EXPECT_TRUE(QFileInfo(store.fileFor(kApp)).isSymLink());
    EXPECT_EQ(QtSettingsStore(dir.path()).get(kApp, "options", "delay"), "70");
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("[options]\ndelay=70\nsound=1\n"));
}

// Makes every write beyond the given file size fail, for root too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
};

TEST_F(SettingsStore, AFailedWriteLeavesTheStoredValue) {
    store.set(kApp, "options", "delay", "50");
    const QString before = fileText();
    {
        // The new file would be longer than the old one: it cannot be written.
        FileSizeLimit limit(static_cast<rlim_t>(before.toUtf8().size()));
        EXPECT_THROW(store.set(kApp, "options", "delay", "5000"), keno::StoreError);
    }
    EXPECT_EQ(store.get(kApp, "options", "delay"), "50");
    EXPECT_EQ(fileText(), before);
    // The store works again once the disk takes the write.
    store.set(kApp, "options", "delay", "5000");
    EXPECT_EQ(QtSettingsStore(dir.path()).get(kApp, "options", "delay"), "5000");
}

// A damaged file in a store that cannot take the write is still a failure,
// and the file stays as it was.
TEST_F(SettingsStore, ADamagedFileThatCannotBeReplacedIsReported) {
    const QByteArray damaged = noise(16);
    writeFile(store.fileFor(kApp), damaged);
    {
        FileSizeLimit limit(static_cast<rlim_t>(damaged.size()));
        EXPECT_THROW(store.set(kApp, "options", "playersname", "a name longer than the file"), keno::StoreError);
    }
    QFile f(store.fileFor(kApp));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), damaged);
    EXPECT_EQ(store.get(kApp, "options", "playersname"), "");
}

// Runs `body` in a child process; its exit status, or -1 when it had not
// ended after a generous while (it waits for something that never comes)
// and was killed.
int inChild(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) _exit(body());
    for (int tenth = 0; tenth < 100; ++tenth) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return -1;
}

// A pipe at the store's place (a player's experiment, a tool gone wrong)
// holds no settings: it reads as empty at once instead of waiting for a
// writer that never comes, and a write is refused and leaves it a pipe.
TEST_F(SettingsStore, APipeInTheStoresPlaceReadsEmptyWithoutWaiting) {
    const QByteArray pipe = QFile::encodeName(store.fileFor(kApp));
    ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
    const QString folder = dir.path();
    EXPECT_EQ(inChild([&folder] { return QtSettingsStore(folder).get(kApp, "options", "license") == "" ? 0 : 1; }), 0);
    EXPECT_EQ(inChild([&folder] {
                  try {
                      QtSettingsStore(folder).set(kApp, "options", "license", "1");
                  } catch (const keno::StoreError&) {
                      return 0;
                  }
                  return 1;
              }),
              0);
    struct stat info{};
    ASSERT_EQ(lstat(pipe.constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// A write killed part-way leaves its hidden temporary; the next write
// removes those that no live writer holds and that have not changed for a
// while, and nothing else.
TEST_F(SettingsStore, TheNextWriteRemovesTheStoresStaleTemporaries) {
    const QString hidden = QStringLiteral(".corvana video keno.ini.");
    struct Left {
        const char* what;
        QString name;
        int ageSeconds;
        bool heldByALiveWriter;
        bool removed;
    };
    const std::vector<Left> cases{
        {"a killed writer's temporary", hidden + QStringLiteral("0123456789abcdef"), 3600, false, true},
        {"one written a moment ago", hidden + QStringLiteral("1123456789abcdef"), 0, false, false},
        {"one a live writer holds", hidden + QStringLiteral("2123456789abcdef"), 3600, true, false},
        {"another file's temporary", QStringLiteral(".other.ini.3123456789abcdef"), 3600, false, false},
        {"a name that is no temporary's", hidden + QStringLiteral("backup"), 3600, false, false},
        {"the player's own copy", QStringLiteral("corvana video keno.ini.backup"), 3600, false, false},
    };
    std::vector<int> held;
    for (const Left& c : cases) {
        const QString path = dir.filePath(c.name);
        writeFile(path, "[options]\nlicense=1\n");
        const std::time_t then = std::time(nullptr) - c.ageSeconds;
        const timespec times[2] = {{then, 0}, {then, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
        if (c.heldByALiveWriter) {
            const int fd = open(QFile::encodeName(path).constData(), O_RDONLY);
            ASSERT_EQ(flock(fd, LOCK_EX), 0);
            held.push_back(fd);
        }
    }
    store.set(kApp, "options", "sound", "1");
    for (const Left& c : cases) EXPECT_EQ(QFile::exists(dir.filePath(c.name)), !c.removed) << c.what;
    for (int fd : held) close(fd);
}

// A store kept elsewhere through a chain of links is written where the
// chain ends, as a saved game is.
TEST_F(SettingsStore, AChainOfLinksIsFollowedToTheStore) {
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("keno.ini"));
    const QString middle = elsewhere.filePath(QStringLiteral("middle.ini"));
    writeFile(target, "[options]\nsound=1\n");
    ASSERT_TRUE(QFile::link(QStringLiteral("keno.ini"), middle));
    ASSERT_TRUE(QFile::link(middle, store.fileFor(kApp)));
    store.set(kApp, "options", "delay", "70");
    EXPECT_EQ(QFileInfo(middle).symLinkTarget(), target);
    EXPECT_TRUE(QFileInfo(store.fileFor(kApp)).isSymLink());
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("[options]\ndelay=70\nsound=1\n"));
}

// --- the copy that owns the store

TEST(StoreLock, OneCopyOwnsTheStoreUntilItEnds) {
    QTemporaryDir dir;
    {
        keno::qtui::StoreLock first(dir.path());
        EXPECT_TRUE(first.owned());
        // A second copy is another process: the lock is the file's.
        EXPECT_EQ(inChild([&dir] { return keno::qtui::StoreLock(dir.path()).owned() ? 1 : 0; }), 0);
    }
    EXPECT_EQ(inChild([&dir] { return keno::qtui::StoreLock(dir.path()).owned() ? 0 : 1; }), 0)
        << "the next start after the first has ended";
}

TEST(StoreLock, ALockLeftByAKilledCopyIsTakenOver) {
    QTemporaryDir dir;
    const pid_t killed = fork();
    if (killed == 0) {
        keno::qtui::StoreLock lock(dir.path());
        if (!lock.owned()) _exit(1);
        kill(getpid(), SIGKILL);
    }
    int status = 0;
    waitpid(killed, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(QFile::exists(QtSettingsStore(dir.path()).fileFor(kApp) + QStringLiteral(".lock")));
    EXPECT_TRUE(keno::qtui::StoreLock(dir.path()).owned());
}

TEST(StoreLock, AFolderWhereNoLockCanBeMadeKeepsNoOneOut) {
    QTemporaryDir scratch;
    QFile blocker(scratch.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    EXPECT_TRUE(keno::qtui::StoreLock(scratch.filePath(QStringLiteral("blocker/sub"))).owned());
}

}  // namespace
