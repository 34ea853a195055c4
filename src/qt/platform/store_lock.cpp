#include "store_lock.h"

#include <QDir>
#include <QMessageBox>

#include "common/global.h"
#include "qt_settings_store.h"

namespace keno::qtui {

StoreLock::StoreLock(const QString& directory)
    : m_path(QtSettingsStore(directory).fileFor(keno::kAppTitle) + QStringLiteral(".owner")), m_lock(m_path) {
    // Held for the whole run, however long: only a holder that is gone
    // makes the lock stale, never its age.
    m_lock.setStaleLockTime(0);
    QDir().mkpath(directory);
    m_owned = m_lock.tryLock(0) || m_lock.error() != QLockFile::LockFailedError;
}

StoreLock::StoreLock() : StoreLock(QtSettingsStore::defaultDirectory()) {}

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
