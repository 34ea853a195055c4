#include "qt_settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryFile>
#include <cstdio>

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

QString textOf(const QVariant& v) {
    // A value edited by hand with an unquoted comma comes back as a list.
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

keno::StoreError failure(const QString& what, const QString& file) {
    return keno::StoreError((what + QLatin1Char(' ') + file).toStdString());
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

QtSettingsStore::Snapshot QtSettingsStore::parse(const QByteArray& bytes, const QString& besideStore) {
    Snapshot s;
    s.bytes = bytes;
    s.checked = true;
    if (bytes.isEmpty()) return s;
    // A copy of its own, so that what QSettings reports is about these
    // bytes; in the temporary folder, else beside the store.
    QTemporaryFile copy;
    const auto made = [&bytes](QTemporaryFile& f) {
        return f.open() && f.write(bytes) == bytes.size() && f.flush();
    };
    if (!made(copy)) {
        copy.setFileTemplate(besideStore + QStringLiteral(".XXXXXX"));
        if (!made(copy)) {
            s.checked = false;
            return s;
        }
    }
    copy.close();
    QSettings ini(copy.fileName(), QSettings::IniFormat);
    const QStringList keys = ini.allKeys();
    if (ini.status() != QSettings::NoError) return s;
    for (const QString& key : keys) {
        // Names edited by hand in another case meet the game's; the
        // game's own spelling wins over such a twin.
        const QString name = key.toLower();
        if (key == name || !s.values.contains(name)) s.values.insert(name, textOf(ini.value(key)));
    }
    return s;
}

const QtSettingsStore::Snapshot& QtSettingsStore::current(const QString& file) {
    QFile f(file);
    const bool present = f.exists();
    // A file that cannot be opened (a directory, no permission) reads as empty.
    const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    Snapshot& known = m_snapshots[file];
    if (!known.checked || known.present != present || known.bytes != bytes) {
        known = parse(bytes, file);
        known.present = present;
    }
    return known;
}

std::string QtSettingsStore::get(std::string_view app, std::string_view section, std::string_view key) {
    return current(fileFor(app)).values.value(keyPath(section, key)).toStdString();
}

void QtSettingsStore::setAll(std::string_view app, std::span<const keno::StoreValue> values) {
    // A store kept elsewhere through a link stays a link: its target is
    // what is replaced.
    const QFileInfo link(fileFor(app));
    const QString file = link.isSymLink() ? link.symLinkTarget() : link.absoluteFilePath();
    const QString folder = QFileInfo(file).absolutePath();
    if (!QDir().mkpath(folder)) throw failure(QStringLiteral("cannot create the settings directory for"), file);
    const Snapshot& now = current(file);
    if (!now.checked) throw failure(QStringLiteral("cannot check the settings file"), file);
    QHash<QString, QString> merged = now.values;
    for (const keno::StoreValue& v : values)
        merged.insert(keyPath(v.section, v.key), QString::fromStdString(v.value));

    // A name of its own in the same folder, so that the rename replaces the
    // store in one step and no other file is touched.
    QTemporaryFile next(file + QStringLiteral(".XXXXXX"));
    if (!next.open()) throw failure(QStringLiteral("cannot write in the directory of"), file);
    next.close();
    // A read-only store stays read-only, and so refuses the write.
    if (now.present) QFile::setPermissions(next.fileName(), QFile::permissions(file));
    {
        QSettings ini(next.fileName(), QSettings::IniFormat);
        // Synced before it is renamed into place; never written in place.
        ini.setAtomicSyncRequired(true);
        for (auto it = merged.cbegin(); it != merged.cend(); ++it) ini.setValue(it.key(), it.value());
        ini.sync();
        if (ini.status() != QSettings::NoError) throw failure(QStringLiteral("cannot write the settings file"), file);
    }
    if (std::rename(QFile::encodeName(next.fileName()).constData(), QFile::encodeName(file).constData()) != 0)
        throw failure(QStringLiteral("cannot replace the settings file"), file);
    next.setAutoRemove(false);

    Snapshot& known = m_snapshots[file];
    QFile written(file);
    known.bytes = written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
    known.present = true;
    known.checked = true;
    known.values = std::move(merged);
}

}  // namespace keno::qtui
