#pragma once
// The per-user settings store: one INI file per application under the
// user's XDG config directory, a group per section. QSettings matches names
// exactly, while the game spells one section both "options" and "Options",
// so every name is lower-cased on the way in.
//
// QSettings reads and writes the INI text, but never the store file in
// place: it shares one cache per file across the process, parses sections
// lazily and reports a damaged file only to the first reader, so a file it
// half-parsed could not be told from a sound one. The store therefore reads
// from a private copy of the file's bytes, and writes a whole new file beside
// the old one that replaces it in one rename.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <span>
#include <string>
#include <string_view>

#include "common/ports.h"

namespace keno::qtui {

class QtSettingsStore final : public keno::SettingsStore {
public:
    // Keeps the files in `directory`; by default $XDG_CONFIG_HOME, else ~/.config.
    explicit QtSettingsStore(QString directory = defaultDirectory());

    // A file that cannot be parsed reads as empty.
    std::string get(std::string_view app, std::string_view section, std::string_view key) override;
    // The file with the new values is written beside the old one, synced
    // once and renamed over it, so a kill leaves the old file or the new
    // one. A file that could not be parsed is replaced by one holding only
    // the new values; a link keeps pointing at the replaced file. Throws keno::StoreError when the new file cannot be
    // written or put in place.
    void setAll(std::string_view app, std::span<const keno::StoreValue> values) override;
    using SettingsStore::set;

    // The file that holds an application's values: "<directory>/<app in lower case>.ini".
    QString fileFor(std::string_view app) const;
    static QString defaultDirectory();

private:
    // An application's values as its file held them when last read.
    struct Snapshot {
        bool present = false;
        QByteArray bytes;
        // False when the bytes could not be looked at (no room for the
        // copy): they read as empty, but are not written over.
        bool checked = false;
        QHash<QString, QString> values;  // "section/key", lower-cased
    };
    const Snapshot& current(const QString& file);
    static Snapshot parse(const QByteArray& bytes, const QString& besideStore);

    QString m_directory;
    QHash<QString, Snapshot> m_snapshots;
};

}  // namespace keno::qtui
