#include "qt_settings_store.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

#include "common/whole_file.h"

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

std::string localPath(const QString& file) { return QFile::encodeName(file).toStdString(); }

// QSettings over a private copy of the store's bytes, in a folder of its own
// in the system's temporary folder, never beside the store, and removed
// with all that QSettings leaves in it. Bytes that are not INI text give an
// empty file instead, so that a damaged store reads as empty and the next
// write replaces it whole.
class PrivateSettings {
public:
    explicit PrivateSettings(const QByteArray& bytes)
        : m_dir(QDir::tempPath() + QStringLiteral("/corvana-keno-store-XXXXXX")) {
        if (!m_dir.isValid()) return;
        QFile copy(m_dir.filePath(QStringLiteral("store.ini")));
        if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size() || !copy.flush()) return;
        copy.close();
        m_ini.emplace(copy.fileName(), QSettings::IniFormat);
        m_keys = m_ini->allKeys();
        if (m_ini->status() == QSettings::NoError) return;
        // A name of its own: QSettings keeps what it read of a file by its name.
        m_keys.clear();
        m_ini.emplace(m_dir.filePath(QStringLiteral("fresh.ini")), QSettings::IniFormat);
    }
    // False when no copy could be made: the bytes could not be looked at.
    bool made() const { return m_ini.has_value(); }
    QSettings& ini() { return *m_ini; }
    // The keys the copy held, a name edited by hand in another case before
    // the game's own spelling, so that the game's, taken after, wins.
    QStringList keysGameSpellingLast() const {
        QStringList ordered;
        for (const bool gameSpelling : {false, true})
            for (const QString& key : m_keys)
                if ((key == key.toLower()) == gameSpelling) ordered.append(key);
        return ordered;
    }
    // The INI text as QSettings writes it; nullopt when it could not.
    std::optional<QByteArray> text() {
        m_ini->sync();
        if (m_ini->status() != QSettings::NoError) return std::nullopt;
        QFile written(m_ini->fileName());
        if (!written.open(QIODevice::ReadOnly)) return std::nullopt;
        return written.readAll();
    }

private:
    QTemporaryDir m_dir;
    std::optional<QSettings> m_ini;
    QStringList m_keys;
};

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

std::optional<QByteArray> QtSettingsStore::bytesOf(const QString& file) {
    const keno::FileContents found = keno::readRegularFile(localPath(file));
    if (!found.exists) return QByteArray();
    if (!found.bytes) return std::nullopt;
    return QByteArray(found.bytes->data(), static_cast<qsizetype>(found.bytes->size()));
}

keno::StoreSnapshot QtSettingsStore::snapshot(std::string_view app) {
    keno::StoreSnapshot stored;
    const std::optional<QByteArray> bytes = bytesOf(fileFor(app));
    if (!bytes || bytes->isEmpty()) return stored;
    PrivateSettings settings(*bytes);
    if (!settings.made()) return stored;
    for (const QString& key : settings.keysGameSpellingLast()) {
        // Only "section/key": a key outside any section, or in a nested
        // group, is none of the game's.
        const QString name = key.toLower();
        const qsizetype slash = name.indexOf(QLatin1Char('/'));
        if (slash > 0 && name.indexOf(QLatin1Char('/'), slash + 1) < 0)
            stored.put(name.left(slash).toStdString(), name.mid(slash + 1).toStdString(),
                       textOf(settings.ini().value(key)).toStdString());
    }
    return stored;
}

void QtSettingsStore::setAll(std::string_view app, std::span<const keno::StoreValue> values) {
    const QString file = fileFor(app);
    if (!QDir().mkpath(m_directory)) throw failure(QStringLiteral("cannot create the settings directory for"), file);
    const std::optional<QByteArray> bytes = bytesOf(file);
    if (!bytes) throw failure(QStringLiteral("cannot read the settings file"), file);
    // The new values go into a copy of the file's own text: one parse, and
    // what the game does not know is kept as it was.
    PrivateSettings settings(*bytes);
    if (!settings.made()) throw failure(QStringLiteral("cannot check the settings file"), file);
    QSettings& ini = settings.ini();
    // Names edited by hand in another case are stored in the game's.
    for (const QString& key : settings.keysGameSpellingLast()) {
        const QString name = key.toLower();
        if (key == name) continue;
        const QVariant value = ini.value(key);
        ini.remove(key);
        if (!ini.contains(name)) ini.setValue(name, textOf(value));
    }
    for (const keno::StoreValue& v : values) ini.setValue(keyPath(v.section, v.key), QString::fromStdString(v.value));
    const std::optional<QByteArray> text = settings.text();
    if (!text) throw failure(QStringLiteral("cannot write the settings file"), file);
    if (!keno::replaceFile(localPath(file), std::string_view(text->constData(), static_cast<std::size_t>(text->size()))))
        throw failure(QStringLiteral("cannot replace the settings file"), file);
}

}  // namespace keno::qtui
