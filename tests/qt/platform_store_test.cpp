// The settings store on QSettings: names without regard to case, exact
// values, atomic writes, and a store that cannot be written reported.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "qt/platform/qt_settings_store.h"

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

}  // namespace
