// Saved games on disk through the file port: a file replaced whole or not
// at all, nothing left beside it, a link kept, a read-only file kept, and
// only a regular file read, and only its start.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "in_child.h"
#include "test_files.h"
#include "qt/platform/qt_files.h"

namespace {

using keno::qtui::QtFiles;
using keno::testing::inChild;
using keno::testing::entries;
using keno::testing::writeFile;

// Turns a Qt path into its 8-bit file-name bytes as a std::string, which is the form QtFiles takes
// for its paths.
std::string local(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Reads the whole file. A file that cannot be opened gives a marker text that no case here writes,
// so a failed open shows up in the comparison and its message instead of passing as empty.
QByteArray contentsOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// Read bits only, with no write bit for anyone, so the replacement is expected to refuse such a
// file.
constexpr QFile::Permissions kReadOnly = QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup;

// One kind of thing found at the chosen name. The what field names the case in failure messages
// and in the test's name.
struct ReplaceCase {
    const char* what;
    // Makes what lies at the chosen name; gives the file the bytes should
    // reach, or nothing when the replacement is to be refused.
    std::function<QString(const QTemporaryDir&, const QString& chosen)> prepare;
};

// Lets GoogleTest print a case by its name instead of dumping the bytes of the struct.
void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.what; }

class FileReplace : public ::testing::TestWithParam<ReplaceCase> {};

// Replaced: the target holds the new bytes and keeps its permissions, and
// the folder holds what it held. Refused: everything stays as it was.
TEST_P(FileReplace, ReplacesWholeOrRefusesAndChangesNothing) {
    QTemporaryDir dir;
    const QString chosen = dir.filePath(QStringLiteral("game.ksg"));
    // An empty target means the case expects replace to return false.
    const QString target = GetParam().prepare(dir, chosen);
    const QStringList before = entries(dir.path());
    // Taken before replace because a file the call creates has no earlier permissions to keep. The
    // permission check therefore runs only for a file that was already there. For the refused
    // cases the target is empty and existed is false.
    const bool existed = !target.isEmpty() && QFile::exists(target);
    // Read even for an empty target, but compared only when existed is true.
    const QFile::Permissions permissions = QFile::permissions(target);

    const bool replaced = QtFiles().replace(local(chosen), "1,2,3\r\n");

    // Success must match the case exactly: a refused case that returns true fails here, and so
    // does a new or existing file that is refused.
    EXPECT_EQ(replaced, !target.isEmpty());
    if (replaced) {
        // Read from target, not from chosen. In the link case target is the file behind the link,
        // so the bytes must have gone through it.
        EXPECT_EQ(contentsOf(target), QByteArray("1,2,3\r\n"));
        if (existed) {
            EXPECT_EQ(QFile::permissions(target), permissions);
        }
    }
    QStringList after = entries(dir.path());
    // Only the NewFile case may add game.ksg. In every other case the name was already listed, so
    // the lists must match exactly, and any temporary left in the folder, or any name removed,
    // fails.
    if (!before.contains(QStringLiteral("game.ksg"))) after.removeAll(QStringLiteral("game.ksg"));
    EXPECT_EQ(after, before) << "nothing is left beside it";
}

INSTANTIATE_TEST_SUITE_P(
    QtFiles, FileReplace,
    ::testing::Values(
        ReplaceCase{"NewFile", [](const QTemporaryDir&, const QString& chosen) { return chosen; }},
        ReplaceCase{"ExistingFile",
                    [](const QTemporaryDir&, const QString& chosen) {
                        // Owner read-write, group read and others nothing: a mode that the
                        // replaced file must still have afterwards.
                        writeFile(chosen, "an older game");
                        QFile::setPermissions(chosen, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
                        return chosen;
                    }},
        ReplaceCase{"ReadOnlyFile",
                    [](const QTemporaryDir&, const QString& chosen) {
                        // A file without write permission: replace must refuse it and leave it at
                        // its name.
                        writeFile(chosen, "an older game");
                        QFile::setPermissions(chosen, kReadOnly);
                        return QString();
                    }},
        ReplaceCase{"Folder",
                    [](const QTemporaryDir&, const QString& chosen) {
                        // A folder with something in it sits at the chosen name and must not be
                        // replaced by a file.
                        QDir().mkpath(chosen);
                        writeFile(chosen + QStringLiteral("/inside"), "x");
                        return QString();
                    }},
        ReplaceCase{"Pipe",
                    [](const QTemporaryDir&, const QString& chosen) {
                        // A named pipe is not a regular file, so replace must refuse it, and the
                        // pipe must still be listed afterwards.
                        mkfifo(QFile::encodeName(chosen).constData(), 0600);
                        return QString();
                    }},
        ReplaceCase{"LinkToAFileElsewhere",
                    [](const QTemporaryDir& dir, const QString& chosen) {
                        // The link's target is relative, so it resolves against the link's own
                        // folder, which is the temporary directory. The expected bytes land in
                        // real.ksg, whose mode must survive the replacement.
                        QDir(dir.path()).mkdir(QStringLiteral("games"));
                        const QString real = dir.filePath(QStringLiteral("games/real.ksg"));
                        writeFile(real, "an older game");
                        QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
                        QFile::link(QStringLiteral("games/real.ksg"), chosen);
                        return real;
                    }}),
    [](const ::testing::TestParamInfo<ReplaceCase>& info) { return std::string(info.param.what); });

// With the parent folder absent replace fails, and it creates neither the folder nor any file in
// the temporary directory.
TEST(QtFiles, AFileInAMissingFolderIsRefused) {
    QTemporaryDir dir;
    EXPECT_FALSE(QtFiles().replace(local(dir.filePath(QStringLiteral("no-folder/game.ksg"))), "1\r\n"));
    EXPECT_TRUE(entries(dir.path()).isEmpty());
}

TEST(QtFiles, ALinkStaysALink) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("games"));
    writeFile(dir.filePath(QStringLiteral("games/real.ksg")), "old");
    const QString link = dir.filePath(QStringLiteral("link.ksg"));
    ASSERT_TRUE(QFile::link(QStringLiteral("games/real.ksg"), link));
    ASSERT_TRUE(QtFiles().replace(local(link), "new"));
    // symLinkTarget gives the absolute path even though the link was made with a relative one. The
    // check is that replace wrote through the link and left the link itself in place.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), dir.filePath(QStringLiteral("games/real.ksg")));
}

// A writer killed at any moment leaves the old file or the new one whole,
// and nothing half-written beside it: the new file has no name until it is
// complete, and a temporary one only for the instant before it is renamed
// over the old.
TEST(QtFiles, AKillPartWayLeavesOneWholeFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.ksg"));
    // The two contents are 1,048,576 and 1,048,583 bytes with different fills. A file that is cut
    // short, mixed from the two or padded out compares unequal to both.
    const QByteArray first(1 << 20, 'a');
    const QByteArray second((1 << 20) + 7, 'b');
    writeFile(path, first);
    // Six rounds, each killing the writer at a different point.
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child replaces the file forever, writing second when k is even and first when it is
        // odd, and never leaves the loop; only the kill below ends it.
        if (child == 0) {
            QtFiles files;
            for (int k = 0;; ++k) {
                const QByteArray& bytes = k % 2 ? first : second;
                files.replace(local(path), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
            }
        }
        // Kills after 30, 37, 44, 51, 58 and 65 ms in rounds 0 to 5, so that the kill lands at
        // varied points in a write.
        usleep(static_cast<useconds_t>(30000 + round * 7000));
        kill(child, SIGKILL);
        // Reaped before the check, so the child can no longer touch the folder when it is listed.
        waitpid(child, nullptr, 0);
        const QByteArray now = contentsOf(path);
        EXPECT_TRUE(now == first || now == second) << "a file of " << now.size() << " bytes";
        // A leftover may exist only under game.ksg followed by a dot and six letters or digits. It
        // must itself be a whole copy of one of the two contents.
        static const QRegularExpression temporary(QStringLiteral("^game\\.ksg\\.[A-Za-z0-9]{6}$"));
        for (const QString& entry : entries(dir.path())) {
            if (entry == QStringLiteral("game.ksg")) continue;
            EXPECT_TRUE(temporary.match(entry).hasMatch()) << entry.toStdString();
            const QByteArray copy = contentsOf(dir.filePath(entry));
            EXPECT_TRUE(copy == first || copy == second) << entry.toStdString() << ": " << copy.size() << " bytes";
        }
    }
}

// limit is the most bytes read asks for. read is the expected result, or nullopt when the read is
// to be refused.
struct ReadCase {
    const char* what;
    std::function<QString(const QTemporaryDir&)> prepare;
    std::size_t limit;
    std::optional<std::string> read;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.what; }

class FileRead : public ::testing::TestWithParam<ReadCase> {};

// Run in a process of its own, so that a read that waits fails the test
// instead of hanging it.
TEST_P(FileRead, ReadsOnlyARegularFileAndOnlyItsStart) {
    QTemporaryDir dir;
    // The path and the expectation are worked out in this process before inChild, which takes them
    // by reference.
    const std::string path = local(GetParam().prepare(dir));
    const std::optional<std::string> want = GetParam().read;
    const std::size_t limit = GetParam().limit;
    // The lambda returns 0 only when read gives exactly the expected optional, nullopt included.
    EXPECT_EQ(inChild([&] { return QtFiles().read(path, limit) == want ? 0 : 1; }), 0);
}

INSTANTIATE_TEST_SUITE_P(
    QtFiles, FileRead,
    ::testing::Values(
        ReadCase{"WholeFile",
                 [](const QTemporaryDir& d) {
                     // Seven bytes under a limit of 100: the whole content comes back.
                     writeFile(d.filePath(QStringLiteral("a.ksg")), "1,2,3\r\n");
                     return d.filePath(QStringLiteral("a.ksg"));
                 },
                 100, std::string("1,2,3\r\n")},
        ReadCase{"StartOfALargeFile",
                 [](const QTemporaryDir& d) {
                     // Seven bytes followed by 1 MiB of spaces, read with a limit of 4: only the
                     // first four bytes, 1,2, come back.
                     writeFile(d.filePath(QStringLiteral("a.ksg")), "1,2,3\r\n" + QByteArray(1 << 20, ' '));
                     return d.filePath(QStringLiteral("a.ksg"));
                 },
                 4, std::string("1,2,")},
        ReadCase{"Missing", [](const QTemporaryDir& d) { return d.filePath(QStringLiteral("gone.ksg")); }, 100,
                 std::nullopt},
        ReadCase{"Folder",
                 [](const QTemporaryDir& d) {
                     // A folder reads as nullopt, even though its name looks like a game file's.
                     QDir(d.path()).mkdir(QStringLiteral("f.ksg"));
                     return d.filePath(QStringLiteral("f.ksg"));
                 },
                 100, std::nullopt},
        ReadCase{"Pipe",
                 [](const QTemporaryDir& d) {
                     // A pipe with no writer: read must return nullopt instead of waiting, and
                     // this is the case the child process keeps from hanging the run.
                     mkfifo(QFile::encodeName(d.filePath(QStringLiteral("p.ksg"))).constData(), 0600);
                     return d.filePath(QStringLiteral("p.ksg"));
                 },
                 100, std::nullopt}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.what); });

}  // namespace
