#include "store_lock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSysInfo>
#include <QThread>

#include "common/global.h"
#include "qt_settings_store.h"

namespace keno::qtui {

namespace {

// How long a lock file may stay empty while a live copy makes it: QLockFile
// creates the file, then takes its flock and writes it, in one go.
constexpr int kSettleMs = 100;

// Whether the lock names no process but this one on this machine: no copy
// could have left such a lock and still run. Qt's own check keeps it, since
// the process it names, this one, runs the same program; or it cannot read
// a process from it at all, and with no age limit never gives it up.
bool namesNoOtherCopy(const QLockFile& lock) {
    qint64 pid = 0;
    QString host;
    if (!lock.getLockInfo(&pid, &host, nullptr)) return true;  // empty, cut short, unreadable
    if (pid != QCoreApplication::applicationPid()) return false;
    // The machine as QLockFile tells it: by its id where the lock has one,
    // so a container with a name of its own is still this machine.
    QFile file(lock.fileName());
    QByteArray machineId;
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        for (int line = 0; line < 4; ++line) machineId = file.readLine();
        machineId.chop(1);
    }
    const QByteArray ours = QSysInfo::machineUniqueId();
    if (!machineId.isEmpty() && !ours.isEmpty()) return machineId == ours;
    return host.isEmpty() || host == QSysInfo::machineHostName();
}

}  // namespace

StoreLock::StoreLock(const QString& directory)
    : m_path(QtSettingsStore(directory).fileFor(keno::kAppTitle) + QStringLiteral(".owner")), m_lock(m_path) {
    // Held for the whole run, however long: only a holder that is gone
    // makes the lock stale, never its age.
    m_lock.setStaleLockTime(0);
    QDir().mkpath(directory);
    m_owned = m_lock.tryLock(0) || m_lock.error() != QLockFile::LockFailedError || takeOverLeftLock();
}

StoreLock::StoreLock() : StoreLock(QtSettingsStore::defaultDirectory()) {}

bool StoreLock::takeOverLeftLock() {
    if (!namesNoOtherCopy(m_lock)) return false;
    // QLockFile removes a stale lock only while it holds this one: two
    // starts never remove a lock at once, and the one that removes it looks
    // again at what it removes.
    QLockFile removing(m_path + QStringLiteral(".rmlock"));
    if (!removing.tryLock(0)) return false;
    // A lock that names no process may be one a live copy has only just
    // made; by now it names that copy, or its maker is gone.
    QThread::msleep(kSettleMs);
    if (!namesNoOtherCopy(m_lock)) return false;
    // The removal takes the lock file's flock first, which a live holder
    // keeps for its whole run: a live copy in another process namespace
    // whose number is ours keeps its lock. A file that cannot even be read
    // was not made by a copy of the player's, whose lock is its own to read
    // and write; only such a file goes without that test.
    QFile file(m_path);
    bool removed = false;
    if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly)) {
        file.close();
        removed = m_lock.removeStaleLockFile();
    } else {
        removed = !file.open(QIODevice::ReadOnly) && QFile::remove(m_path);
    }
    return (removed || !QFile::exists(m_path)) && m_lock.tryLock(0);
}

QString StoreLock::refusal() const {
    QString text = QString::fromUtf8(keno::kAppTitle) + QStringLiteral(" is already running.\n\n");
    qint64 pid = 0;
    QString host;
    QString app;
    if (m_lock.getLockInfo(&pid, &host, &app))
        text += QStringLiteral("It is held by process %1 on the machine \"%2\", through the lock file\n%3\n\n")
                    .arg(pid)
                    .arg(host, QDir::toNativeSeparators(m_path));
    else
        text += QStringLiteral("It is held through the lock file\n%1\n\n").arg(QDir::toNativeSeparators(m_path));
    text += QStringLiteral("If no copy of the game runs on that machine, the lock file may be removed.");
    return text;
}

int StoreLock::refuse() const {
    const QString title = QString::fromUtf8(keno::kAppTitle);
    QMessageBox box(QMessageBox::Information, title, refusal(), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return 1;
}

}  // namespace keno::qtui
