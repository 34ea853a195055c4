#include "qt_settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include "ini_writer.h"
#include "qt_files.h"

namespace keno::qtui {

namespace {

QString fromUtf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A name as the store compares it.
QString folded(std::string_view name) { return fromUtf8(keno::foldStoreName(name)); }
QString folded(const QString& name) { return folded(name.toStdString()); }

// QSettings reads a "/" in a name as a nested group, which has no place in a
// flat section/key address.
QString keyPath(std::string_view section, std::string_view key) {
    QString s = folded(section).replace(QLatin1Char('/'), QLatin1Char('_'));
    QString k = folded(key).replace(QLatin1Char('/'), QLatin1Char('_'));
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

// The keys of the file, a name edited by hand in another case before the
// game's own spelling, so that the game's, taken after, wins.
QStringList keysGameSpellingLast(const QStringList& keys) {
    QStringList ordered;
    for (const bool gameSpelling : {false, true})
        for (const QString& key : keys)
            if ((key == folded(key)) == gameSpelling) ordered.append(key);
    return ordered;
}

}  // namespace

QtSettingsStore::QtSettingsStore(QString directory) : m_directory(std::move(directory)) {}

QString QtSettingsStore::defaultDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString QtSettingsStore::fileFor(std::string_view app) const {
    QString name = folded(app);
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) name = QStringLiteral("_") + name;
    return QDir(m_directory).filePath(name + QStringLiteral(".ini"));
}

keno::StoreSnapshot QtSettingsStore::snapshot(std::string_view app) {
    keno::StoreSnapshot stored;
    const QString file = fileFor(app);
    // Only a regular file is handed to QSettings, which would wait on a pipe.
    if (!QFileInfo(file).isFile()) return stored;
    // A line QSettings cannot read (a note, a stray word, a cut last line)
    // costs only itself: it reads every other line and sets FormatError,
    // which is no reason to drop them; the game checks each value it takes.
    const QSettings ini(file, QSettings::IniFormat);
    for (const QString& key : keysGameSpellingLast(ini.allKeys())) {
        // Only "section/key": a key outside any section, or in a nested
        // group, is none of the game's.
        const QString name = folded(key);
        const qsizetype slash = name.indexOf(QLatin1Char('/'));
        if (slash > 0 && name.indexOf(QLatin1Char('/'), slash + 1) < 0)
            stored.put(name.left(slash).toStdString(), name.mid(slash + 1).toStdString(),
                       textOf(ini.value(key)).toStdString());
    }
    return stored;
}

void QtSettingsStore::setAll(std::string_view app, std::span<const keno::StoreValue> values) {
    const QString file = fileFor(app);
    if (!QDir().mkpath(m_directory)) throw failure(QStringLiteral("cannot create the settings directory for"), file);
    const QFileInfo existing(file);
    if (existing.exists() && !existing.isFile()) throw failure(QStringLiteral("cannot read the settings file"), file);
    if (existing.exists() && markedReadOnly(file)) throw failure(QStringLiteral("the settings file is read-only:"), file);

    // QSettings reads the file; the new one is written here, since a write
    // of QSettings' own that did not reach the disk cannot be seen, and it
    // would keep the values it failed to write for a later write to store.
    IniWriter text;
    if (existing.exists()) {
        const QSettings ini(file, QSettings::IniFormat);
        // Names edited by hand in another case are stored in the game's; a
        // twin in the game's spelling, taken after, wins.
        for (const QString& key : keysGameSpellingLast(ini.allKeys())) text.set(folded(key), ini.value(key));
    }
    for (const keno::StoreValue& v : values) text.set(keyPath(v.section, v.key), fromUtf8(v.value));
    if (!replaceWholeFile(file, text.text())) throw failure(QStringLiteral("cannot write the settings file"), file);
}

}  // namespace keno::qtui
