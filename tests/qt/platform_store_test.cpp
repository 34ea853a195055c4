// The settings store on QSettings: names without regard to case, exact
// values, atomic writes that leave nothing beside the store, a line that
// cannot be parsed costing only itself, a store that cannot be read or
// written reported, and the lock of the copy that owns it.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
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
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "qt/platform/qt_settings_store.h"
#include "qt/platform/store_lock.h"
#include "in_child.h"
#include "test_files.h"

namespace {

using keno::qtui::QtSettingsStore;
using keno::testing::inChild;
using keno::testing::writeFile;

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

// The settings library takes a file it has parsed as unchanged while its
// size and time of change are; the clock of that time moves in ticks of
// milliseconds. A store written again at once, to the same size, still
// reads as written, every time.
TEST_F(SettingsStore, AStoreRewrittenAtOnceToTheSameSizeReadsAsWritten) {
    for (int round = 0; round < 200; ++round) {
        const std::string value = round % 2 ? "50" : "70";
        store.set(kApp, "options", "delay", value);
        ASSERT_EQ(store.get(kApp, "options", "delay"), value) << "round " << round;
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

// A line the settings library cannot parse, as an edit by hand or a cut
// write leaves it, costs only itself: every value around it reads, at every
// look, and the next write keeps them (and leaves the line out). A file with
// no readable value reads as empty.
TEST_F(SettingsStore, ALineThatCannotBeParsedCostsOnlyItself) {
    using Values = std::map<std::string, std::string>;
    struct Case {
        const char* what;
        QByteArray text;
        Values read;  // license, sound and lastcredits, "" when missing
    };
    const Values all{{"license", "1"}, {"sound", "1"}, {"lastcredits", "70"}};
    const std::vector<Case> cases{
        {"a note first", "# my game\n[options]\nlicense=1\nsound=1\nlastcredits=70\n", all},
        {"a note in the section", "[options]\nlicense=1\n# the sound is on\nsound=1\nlastcredits=70\n", all},
        {"a byte-order mark before the section", "\xef\xbb\xbf[options]\nlicense=1\nsound=1\nlastcredits=70\n", all},
        {"a byte-order mark, CR LF lines",
         "\xef\xbb\xbf[options]\r\nlicense=1\r\nsound=1\r\nlastcredits=70\r\n", all},
        {"a stray word first", "stray\n[options]\nlicense=1\nsound=1\nlastcredits=70\n", all},
        {"a stray word in the section", "[options]\nlicense=1\nstray words\nsound=1\nlastcredits=70\n", all},
        {"a cut last line", "[options]\nlicense=1\nsound=1\nlastcredits=70\nprevi", all},
        {"a section not closed", "[options\nlicense=1\nsound=1\nlastcredits=70\n", all},
        {"noise before the section", noise(64) + "\n[options]\nlicense=1\nsound=1\nlastcredits=70\n", all},
        {"noise alone", noise(64), {{"license", ""}, {"sound", ""}, {"lastcredits", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir scratch;
        const QString file = QtSettingsStore(scratch.path()).fileFor(kApp);
        writeFile(file, c.text);
        const auto readNow = [&scratch] {
            Values values;
            for (const char* key : {"license", "sound", "lastcredits"})
                values[key] = QtSettingsStore(scratch.path()).get(kApp, "Options", key);
            return values;
        };
        for (int look = 1; look <= 2; ++look) EXPECT_EQ(readNow(), c.read) << "look " << look;

        EXPECT_NO_THROW(QtSettingsStore(scratch.path()).set(kApp, "options", "delay", "70"));
        EXPECT_EQ(readNow(), c.read) << "after the next write";
        EXPECT_EQ(QtSettingsStore(scratch.path()).get(kApp, "options", "delay"), "70");
        const QByteArray kept = c.read.at("license").empty()
                                    ? QByteArray("[options]\ndelay=70\n")
                                    : QByteArray("[options]\ndelay=70\nlastcredits=70\nlicense=1\nsound=1\n");
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), kept);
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

// The limit lets a small file through (the old store, and the lock file the
// settings library would take for its own write) but not the new data.
constexpr rlim_t kSmallFileLimit = 512;
const std::string kLongValue(2000, 'x');

TEST_F(SettingsStore, AFailedWriteLeavesTheStoredValue) {
    store.set(kApp, "options", "delay", "50");
    const QString before = fileText();
    {
        FileSizeLimit limit(kSmallFileLimit);
        EXPECT_THROW(store.set(kApp, "options", "delay", kLongValue), keno::StoreError);
    }
    EXPECT_EQ(store.get(kApp, "options", "delay"), "50");
    EXPECT_EQ(fileText(), before);
    // The store works again once the disk takes the write.
    store.set(kApp, "options", "delay", kLongValue);
    EXPECT_EQ(QtSettingsStore(dir.path()).get(kApp, "options", "delay"), kLongValue);
}

// A file that reads as nothing, in a store that cannot take the write, is
// still a failure, and the file stays as it was.
TEST_F(SettingsStore, ADamagedFileThatCannotBeReplacedIsReported) {
    const QByteArray damaged = noise(16);
    writeFile(store.fileFor(kApp), damaged);
    {
        FileSizeLimit limit(kSmallFileLimit);
        EXPECT_THROW(store.set(kApp, "options", "playersname", kLongValue), keno::StoreError);
    }
    QFile f(store.fileFor(kApp));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), damaged);
    EXPECT_EQ(store.get(kApp, "options", "playersname"), "");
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

// A store kept elsewhere through a chain of links is written where the
// chain ends.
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

// A store file the player marked read-only is not written, whoever runs
// the game: the write is reported and the file stays as it was.
TEST_F(SettingsStore, AReadOnlyStoreFileIsReportedAndKept) {
    store.set(kApp, "options", "delay", "50");
    const QString before = fileText();
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(store.fileFor(kApp), readOnly));
    EXPECT_THROW(store.set(kApp, "options", "delay", "70"), keno::StoreError);
    EXPECT_EQ(fileText(), before);
    // The bits as the file holds them; the "user" bits say what this user may do.
    const QFile::Permissions forThisUser = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    EXPECT_EQ(QFile::permissions(store.fileFor(kApp)) & ~forThisUser, readOnly);
    EXPECT_EQ(store.get(kApp, "options", "delay"), "50");
    EXPECT_EQ(QtSettingsStore(dir.path()).get(kApp, "options", "delay"), "50");
}

// Nothing of the store goes through the system's temporary folder: with
// that unusable (TMPDIR naming a file), the game's values are still written
// and read.
TEST_F(SettingsStore, TheTemporaryFolderIsNotNeeded) {
    QTemporaryDir other;
    const QString notAFolder = other.filePath(QStringLiteral("file"));
    writeFile(notAFolder, "x");
    const QByteArray saved = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(notAFolder));
    bool written = true;
    try {
        store.set(kApp, "options", "license", "1");
    } catch (const keno::StoreError&) {
        written = false;
    }
    const std::string read = QtSettingsStore(dir.path()).get(kApp, "options", "license");
    const std::string again = QtSettingsStore(dir.path()).get(kApp, "Options", "License");
    qputenv("TMPDIR", saved);
    EXPECT_TRUE(written);
    EXPECT_EQ(read, "1");
    EXPECT_EQ(again, "1");
}

// --- the copy that owns the store

// The owner's lock keeps other copies out, not the owning copy's own saves,
// which go through while it is held.
TEST(StoreLock, TheOwnersSavesGoThrough) {
    QTemporaryDir dir;
    const keno::qtui::StoreLock lock(dir.path());
    ASSERT_TRUE(lock.owned());
    EXPECT_EQ(inChild([&dir] {
                  QtSettingsStore(dir.path()).set(kApp, "options", "license", "1");
                  return 0;
              }),
              0);
    EXPECT_EQ(QtSettingsStore(dir.path()).get(kApp, "options", "license"), "1");
    EXPECT_EQ(QFileInfo(lock.path()).dir().absolutePath(), QFileInfo(dir.path()).absoluteFilePath()) << "beside the store";
}

// A lock file in the format QLockFile writes (process, application, machine,
// machine id, boot id, a line each), as a copy on another machine that
// shares the home folder left it.
QByteArray lockOfAnotherMachine(const QString& folder, qint64 pid, const QByteArray& host) {
    QLockFile real(folder + QStringLiteral("/real.lock"));
    EXPECT_TRUE(real.tryLock(0));
    QFile written(folder + QStringLiteral("/real.lock"));
    EXPECT_TRUE(written.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = written.readAll().split('\n');
    EXPECT_GE(lines.size(), 3);
    lines[0] = QByteArray::number(pid);
    lines[2] = host;
    // Another machine has another machine id and boot.
    for (qsizetype n = 3; n < lines.size(); ++n)
        if (!lines[n].isEmpty()) lines[n] = QByteArray(lines[n].size(), 'f');
    return lines.join('\n');
}

// Such a lock cannot be checked from here, so it keeps the game out; the
// refusal says where it is, who holds it, and that it may be removed.
TEST(StoreLock, TheRefusalSaysWhoHoldsTheLockAndWhere) {
    QTemporaryDir dir;
    const QString path = keno::qtui::StoreLock(dir.path()).path();
    writeFile(path, lockOfAnotherMachine(dir.path(), 4242, "far-away-host"));
    const keno::qtui::StoreLock second(dir.path());
    ASSERT_FALSE(second.owned());
    const QString text = second.refusal();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Corvana Video Keno is already running.\n"))) << text.toStdString();
    for (const QString& told : {path, QStringLiteral("far-away-host"), QStringLiteral("process 4242"),
                                QStringLiteral("the lock file may be removed")})
        EXPECT_TRUE(text.contains(told)) << told.toStdString() << " in: " << text.toStdString();
}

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
    ASSERT_TRUE(QFile::exists(QtSettingsStore(dir.path()).fileFor(kApp) + QStringLiteral(".owner")));
    EXPECT_TRUE(keno::qtui::StoreLock(dir.path()).owned());
}

TEST(StoreLock, AFolderWhereNoLockCanBeMadeKeepsNoOneOut) {
    QTemporaryDir scratch;
    QFile blocker(scratch.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    EXPECT_TRUE(keno::qtui::StoreLock(scratch.filePath(QStringLiteral("blocker/sub"))).owned());
}

}  // namespace
