#pragma once
// The per-user settings store: one INI file per application under the
// user's XDG config directory, a group per section. QSettings matches names
// exactly, while the game spells one section both "options" and "Options",
// so every name is lower-cased on the way in.
//
// QSettings reads and writes the INI text, but never at the store's place:
// it shares one cache per file across the process, parses sections lazily,
// reports a damaged file only to the first reader, and leaves temporaries
// and a lock beside the file it writes. The store therefore hands it a
// private copy of the file's bytes, in a folder of its own, to parse and,
// for a write, to change; the changed text then replaces the store file in
// one step, as a saved game is replaced (common/whole_file.h).

#include <QByteArray>
#include <QString>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/ports.h"

namespace keno::qtui {

class QtSettingsStore final : public keno::SettingsStore {
public:
    // Keeps the files in `directory`; by default $XDG_CONFIG_HOME, else ~/.config.
    explicit QtSettingsStore(QString directory = defaultDirectory());

    // Reads and parses the file once. A file that cannot be parsed, and
    // anything at its place that is not a regular file (a pipe, a folder),
    // reads as empty.
    keno::StoreSnapshot snapshot(std::string_view app) override;
    // The file with the new values replaces the old one in one step, so a
    // kill leaves the old file or the new one. A file that could not be
    // parsed is replaced by one holding only the new values; a link keeps
    // pointing at the replaced file. Throws keno::StoreError when the old
    // file cannot be read (a pipe, a folder, no permission) or the new one
    // cannot be written or put in place.
    void setAll(std::string_view app, std::span<const keno::StoreValue> values) override;
    using SettingsStore::get;
    using SettingsStore::set;

    // The file that holds an application's values: "<directory>/<app in lower case>.ini".
    QString fileFor(std::string_view app) const;
    static QString defaultDirectory();

private:
    // The file's bytes, empty when there is no file; nullopt when something
    // is at its place that could not be read: it reads as empty, but is not
    // written over.
    static std::optional<QByteArray> bytesOf(const QString& file);

    QString m_directory;
};

}  // namespace keno::qtui
