#include "store_lock.h"

#include <QDir>
#include <QMessageBox>

#include "common/global.h"
#include "qt_settings_store.h"

namespace keno::qtui {

StoreLock::StoreLock(const QString& directory)
    : m_lock(QtSettingsStore(directory).fileFor(keno::kAppTitle) + QStringLiteral(".lock")) {
    // Held for the whole run, however long: only a holder that is gone
    // makes the lock stale, never its age.
    m_lock.setStaleLockTime(0);
    QDir().mkpath(directory);
    m_owned = m_lock.tryLock(0) || m_lock.error() != QLockFile::LockFailedError;
}

StoreLock::StoreLock() : StoreLock(QtSettingsStore::defaultDirectory()) {}

int StoreLock::refuse() {
    const QString title = QString::fromUtf8(keno::kAppTitle);
    QMessageBox box(QMessageBox::Information, title, title + QStringLiteral(" is already running."), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return 1;
}

}  // namespace keno::qtui
