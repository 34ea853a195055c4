#include "qt_settings_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <map>
#include <optional>
#include <sys/stat.h>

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

// QSettings keeps what it parsed of a file for the whole process and, while
// the file keeps its size and time of change, hands that to the next
// QSettings on it without reading the file again. What it hands over is the
// file's text, but a parse error is told only to the QSettings that read it.
// So the files found damaged are remembered as they stood: such a file reads
// as damaged until it changes.
class DamagedFiles {
public:
    void note(const QString& file, bool damaged) {
        if (damaged)
            m_stamps.insert(file, stampOf(file));
        else
            m_stamps.remove(file);
    }
    bool has(const QString& file) const {
        const auto it = m_stamps.constFind(file);
        return it != m_stamps.constEnd() && *it == stampOf(file);
    }

private:
    using Stamp = std::pair<qint64, QDateTime>;
    // What QSettings compares to tell a changed file from one it has read.
    static Stamp stampOf(const QString& file) {
        const QFileInfo info(file);
        return {info.size(), info.lastModified()};
    }
    QHash<QString, Stamp> m_stamps;
};

DamagedFiles& damagedFiles() {
    static DamagedFiles files;
    return files;
}

// QSettings on the store file, once its keys are parsed: damaged when it
// could not parse them, now or when it last read the file as it is.
struct OpenedStore {
    explicit OpenedStore(const QString& file) : ini(file, QSettings::IniFormat), keys(ini.allKeys()) {
        const bool failed = ini.status() == QSettings::FormatError;
        if (failed) damagedFiles().note(file, true);
        damaged = failed || damagedFiles().has(file);
    }
    QSettings ini;
    QStringList keys;
    bool damaged = false;
};

// The file at a path, as told apart from the one that replaces it.
using FileId = std::pair<dev_t, ino_t>;
std::optional<FileId> fileIdOf(const QString& file) {
    struct stat info{};
    if (::stat(QFile::encodeName(file).constData(), &info) != 0) return std::nullopt;
    return FileId{info.st_dev, info.st_ino};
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
    OpenedStore store(file);
    if (store.damaged) return stored;
    for (const QString& key : keysGameSpellingLast(store.keys)) {
        // Only "section/key": a key outside any section, or in a nested
        // group, is none of the game's.
        const QString name = folded(key);
        const qsizetype slash = name.indexOf(QLatin1Char('/'));
        if (slash > 0 && name.indexOf(QLatin1Char('/'), slash + 1) < 0)
            stored.put(name.left(slash).toStdString(), name.mid(slash + 1).toStdString(),
                       textOf(store.ini.value(key)).toStdString());
    }
    return stored;
}

void QtSettingsStore::setAll(std::string_view app, std::span<const keno::StoreValue> values) {
    const QString file = fileFor(app);
    if (!QDir().mkpath(m_directory)) throw failure(QStringLiteral("cannot create the settings directory for"), file);
    const QFileInfo existing(file);
    if (existing.exists() && !existing.isFile()) throw failure(QStringLiteral("cannot read the settings file"), file);
    if (existing.exists() && markedReadOnly(file)) throw failure(QStringLiteral("the settings file is read-only:"), file);

    std::optional<OpenedStore> store(std::in_place, file);
    // What the file held, to be put back should the write fail.
    std::map<QString, QVariant> before;
    for (const QString& key : store->keys) before[key] = store->ini.value(key);
    const bool damaged = store->damaged;
    if (damaged) {
        // Nothing of a damaged file is kept: the new values replace it whole.
        // A second QSettings takes over the parse, mostly without reading
        // the file again.
        store.reset();
        store.emplace(file);
        store->ini.clear();
    } else {
        // Names edited by hand in another case are stored in the game's.
        for (const QString& key : keysGameSpellingLast(store->keys)) {
            const QString name = folded(key);
            if (key == name) continue;
            const QVariant value = store->ini.value(key);
            store->ini.remove(key);
            if (!store->ini.contains(name)) store->ini.setValue(name, textOf(value));
        }
    }
    QSettings& ini = store->ini;
    for (const keno::StoreValue& v : values) ini.setValue(keyPath(v.section, v.key), fromUtf8(v.value));
    const std::optional<FileId> old = fileIdOf(file);
    ini.sync();
    // QSettings keeps the first error it met, so after a parse error only the
    // file itself tells whether the write replaced it.
    const bool written = damaged ? fileIdOf(file) != old : ini.status() == QSettings::NoError;
    if (written) {
        damagedFiles().note(file, false);
        return;
    }
    // QSettings keeps changes it could not write for its next look at the
    // file, whoever takes it. Putting back what the file holds means no later
    // read sees the failed values and no later write stores them unasked.
    for (const QString& key : ini.allKeys())
        if (before.find(key) == before.end()) ini.remove(key);
    for (const auto& [key, value] : before) ini.setValue(key, value);
    ini.sync();
    throw failure(QStringLiteral("cannot write the settings file"), file);
}

}  // namespace keno::qtui
