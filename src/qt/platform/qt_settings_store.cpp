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

// A folder of the store's own for QSettings to work in, in the system's
// temporary folder and never beside the store, removed with all that
// QSettings left in it.
struct PrivateFolder {
    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/corvana-keno-store-XXXXXX")};
    QString ini() const { return dir.filePath(QStringLiteral("store.ini")); }
};

// The values of INI text; nullopt when no private copy could be made to
// parse. Text that is not INI gives no values.
std::optional<QHash<QString, QString>> parse(const QByteArray& bytes) {
    QHash<QString, QString> values;
    if (bytes.isEmpty()) return values;
    PrivateFolder work;
    QFile copy(work.ini());
    if (!work.dir.isValid() || !copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size() ||
        !copy.flush())
        return std::nullopt;
    copy.close();
    QSettings ini(work.ini(), QSettings::IniFormat);
    const QStringList keys = ini.allKeys();
    if (ini.status() != QSettings::NoError) return values;
    for (const QString& key : keys) {
        // Names edited by hand in another case meet the game's; the
        // game's own spelling wins over such a twin.
        const QString name = key.toLower();
        if (key == name || !values.contains(name)) values.insert(name, textOf(ini.value(key)));
    }
    return values;
}

// The INI text of the values; nullopt when QSettings could not write it.
std::optional<QByteArray> format(const QHash<QString, QString>& values) {
    PrivateFolder work;
    if (!work.dir.isValid()) return std::nullopt;
    {
        QSettings ini(work.ini(), QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it) ini.setValue(it.key(), it.value());
        ini.sync();
        if (ini.status() != QSettings::NoError) return std::nullopt;
    }
    QFile written(work.ini());
    if (!written.open(QIODevice::ReadOnly)) return std::nullopt;
    return written.readAll();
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

QtSettingsStore::Contents QtSettingsStore::read(const QString& file) {
    Contents contents;
    const keno::FileContents found = keno::readRegularFile(localPath(file));
    if (!found.exists) return contents;
    if (!found.bytes) {
        contents.readable = false;
        return contents;
    }
    std::optional<QHash<QString, QString>> values =
        parse(QByteArray(found.bytes->data(), static_cast<qsizetype>(found.bytes->size())));
    if (!values) {
        contents.readable = false;
        return contents;
    }
    contents.values = std::move(*values);
    return contents;
}

keno::StoreSnapshot QtSettingsStore::snapshot(std::string_view app) {
    keno::StoreSnapshot stored;
    const Contents contents = read(fileFor(app));
    for (auto it = contents.values.cbegin(); it != contents.values.cend(); ++it) {
        // Only "section/key": a key outside any section, or in a nested
        // group, is none of the game's.
        const QStringList parts = it.key().split(QLatin1Char('/'));
        if (parts.size() == 2) stored.put(parts[0].toStdString(), parts[1].toStdString(), it.value().toStdString());
    }
    return stored;
}

void QtSettingsStore::setAll(std::string_view app, std::span<const keno::StoreValue> values) {
    const QString file = fileFor(app);
    if (!QDir().mkpath(m_directory)) throw failure(QStringLiteral("cannot create the settings directory for"), file);
    Contents merged = read(file);
    if (!merged.readable) throw failure(QStringLiteral("cannot read the settings file"), file);
    for (const keno::StoreValue& v : values)
        merged.values.insert(keyPath(v.section, v.key), QString::fromStdString(v.value));
    const std::optional<QByteArray> text = format(merged.values);
    if (!text) throw failure(QStringLiteral("cannot write the settings file"), file);
    if (!keno::replaceFile(localPath(file), std::string_view(text->constData(), static_cast<std::size_t>(text->size()))))
        throw failure(QStringLiteral("cannot replace the settings file"), file);
}

}  // namespace keno::qtui
