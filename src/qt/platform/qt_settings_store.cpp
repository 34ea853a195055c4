#include "qt_settings_store.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace keno::qtui {

namespace {

QString lower(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toLower(); }

// QSettings reads a "/" in a name as a nested group, which has no place in a
// flat section/key address.
QString keyPath(std::string_view section, std::string_view key) {
    QString s = lower(section).replace(QLatin1Char('/'), QLatin1Char('_'));
    QString k = lower(key).replace(QLatin1Char('/'), QLatin1Char('_'));
    return s + QLatin1Char('/') + k;
}

}  // namespace

QtSettingsStore::QtSettingsStore(QString directory) : m_directory(std::move(directory)) {}

QString QtSettingsStore::defaultDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString QtSettingsStore::fileFor(std::string_view app) const {
    QString name = lower(app);
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) name = QStringLiteral("_") + name;
    return QDir(m_directory).filePath(name + QStringLiteral(".ini"));
}

std::string QtSettingsStore::get(std::string_view app, std::string_view section, std::string_view key) {
    QSettings settings(fileFor(app), QSettings::IniFormat);
    const QVariant v = settings.value(keyPath(section, key));
    // A value edited by hand with an unquoted comma comes back as a list.
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QLatin1Char(',')).toStdString();
    return v.toString().toStdString();
}

void QtSettingsStore::set(std::string_view app, std::string_view section, std::string_view key,
                          std::string_view value) {
    const QString file = fileFor(app);
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        throw keno::StoreError("cannot create the settings directory for " + file.toStdString());
    QSettings settings(file, QSettings::IniFormat);
    // Writes only a file it could rewrite whole; without this QSettings
    // falls back to overwriting in place when it cannot create a temporary file.
    settings.setAtomicSyncRequired(true);
    if (!settings.isWritable()) throw keno::StoreError("the settings file " + file.toStdString() + " is read-only");
    const QString path = keyPath(section, key);
    const QVariant previous = settings.value(path);
    settings.setValue(path, QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        // QSettings keeps unsaved changes in a cache shared by every object on
        // the same file; put the old value back there so a failed write is not
        // read back as if it had been stored.
        if (previous.isValid())
            settings.setValue(path, previous);
        else
            settings.remove(path);
        throw keno::StoreError("cannot write the settings file " + file.toStdString());
    }
}

}  // namespace keno::qtui
