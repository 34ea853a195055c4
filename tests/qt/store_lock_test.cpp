// Which lock files a start takes over and which keep it out: only a copy
// that may still run keeps the game out, and a lock that names no process,
// or the starting process itself, is no copy's.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QLockFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "qt/platform/store_lock.h"
#include "in_child.h"
#include "test_files.h"

namespace {

using keno::qtui::StoreLock;
using keno::testing::inChild;

// The process numbers a lock file may name.
struct Processes {
    qint64 self;    // the starting process
    qint64 other;   // another copy of this program, running
    qint64 ended;   // a process of this machine that has ended
};

// A lock file as QLockFile writes it on this machine (process, program,
// machine name, machine id, boot id, a line each), naming `pid`.
QByteArray lockNaming(const QString& folder, qint64 pid) {
    const QString made = folder + QStringLiteral("/made.lock");
    QByteArray text;
    {
        QLockFile real(made);
        EXPECT_TRUE(real.tryLock(0));
        QFile written(made);
        EXPECT_TRUE(written.open(QIODevice::ReadOnly));
        text = written.readAll();
    }
    QList<QByteArray> lines = text.split('\n');
    EXPECT_GE(lines.size(), 5);
    lines[0] = QByteArray::number(pid);
    return lines.join('\n');
}

// The same lock as left on another machine: another name, machine id and boot.
QByteArray onAnotherMachine(QByteArray lock) {
    QList<QByteArray> lines = lock.split('\n');
    lines[2] = "far-away-host";
    for (qsizetype n = 3; n < lines.size(); ++n)
        if (!lines[n].isEmpty()) lines[n] = QByteArray(lines[n].size(), 'f');
    return lines.join('\n');
}

struct LeftLock {
    const char* what;
    std::function<QByteArray(const QString& folder, const Processes&)> text;
    bool taken;              // whether the start takes the lock over
    bool heldOpen = false;   // a live holder keeps the file's flock, as QLockFile does
    bool unreadable = false; // the file's mode lets no one read or write it
};

const std::vector<LeftLock>& leftLocks() {
    static const std::vector<LeftLock> cases{
        {"names the starting process on this machine",
         [](const QString& f, const Processes& p) { return lockNaming(f, p.self); }, true},
        {"is empty", [](const QString&, const Processes&) { return QByteArray(); }, true},
        {"is garbage", [](const QString&, const Processes&) { return QByteArray("\x7f" "ELF\x02\x01\x01 no lock\n"); },
         true},
        {"names process 0", [](const QString& f, const Processes&) { return lockNaming(f, 0); }, true},
        {"cannot be read", [](const QString& f, const Processes& p) { return lockNaming(f, p.self); }, true, false,
         true},
        {"names a process that has ended",
         [](const QString& f, const Processes& p) { return lockNaming(f, p.ended); }, true},
        {"names another running copy on this machine",
         [](const QString& f, const Processes& p) { return lockNaming(f, p.other); }, false},
        {"names the starting process's number on another machine",
         [](const QString& f, const Processes& p) { return onAnotherMachine(lockNaming(f, p.self)); }, false},
        // A copy in another process namespace whose number is ours, still
        // running, or a copy that has made its file and not yet written it.
        {"names the starting process and is held by a live copy",
         [](const QString& f, const Processes& p) { return lockNaming(f, p.self); }, false, true},
        {"is empty and held by a live copy",
         [](const QString&, const Processes&) { return QByteArray(); }, false, true},
    };
    return cases;
}

// Outcomes of one start, as the child that made it tells them.
enum Outcome { kRefused = 10, kTaken, kTakenButNotOurs, kSetUpFailed };

// In a child: the lock file written beside the store, then a start. Where
// no one may read the file and this runs as root, who reads everything, the
// start runs as an ordinary user.
int startBeside(const QString& folder, const LeftLock& left, qint64 other, qint64 ended) {
    const QString path = StoreLock(folder).path();
    if (left.unreadable && geteuid() == 0) {
        if (chown(QFile::encodeName(folder).constData(), 65534, 65534) != 0) return kSetUpFailed;
        if (setgid(65534) != 0 || setuid(65534) != 0) return kSetUpFailed;
    }
    const Processes processes{getpid(), other, ended};
    const QByteArray text = left.text(folder, processes);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return kSetUpFailed;
    file.close();
    if (left.unreadable && !QFile::setPermissions(path, QFileDevice::Permissions())) return kSetUpFailed;
    const int holder = left.heldOpen ? open(QFile::encodeName(path).constData(), O_RDWR) : -1;
    if (left.heldOpen && (holder < 0 || flock(holder, LOCK_EX | LOCK_NB) != 0)) return kSetUpFailed;

    const StoreLock lock(folder);
    if (!lock.owned()) return kRefused;
    qint64 pid = 0;
    return QLockFile(path).getLockInfo(&pid, nullptr, nullptr) && pid == getpid() ? kTaken : kTakenButNotOurs;
}

TEST(StoreLockLeftBehind, OnlyACopyThatMayStillRunKeepsAStartOut) {
    // A process that has ended: its number is free again.
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    ASSERT_EQ(waitpid(ended, nullptr, 0), ended);

    for (const LeftLock& left : leftLocks()) {
        SCOPED_TRACE(std::string("a lock that ") + left.what);
        QTemporaryDir dir;
        // This test's process runs on meanwhile: it is the other copy.
        const int outcome = inChild([&] { return startBeside(dir.path(), left, getppid(), ended); });
        EXPECT_EQ(outcome, left.taken ? kTaken : kRefused)
            << "(" << kRefused << " refused, " << kTaken << " taken, " << kTakenButNotOurs
            << " owned without the lock naming it, " << kSetUpFailed << " not set up)";
    }
}

}  // namespace
