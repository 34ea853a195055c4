#pragma once
// The per-user settings store: one INI file per application under the
// user's XDG config directory, a group per section. QSettings matches names
// exactly, while the game spells one section both "options" and "Options",
// so every name is folded by keno::foldStoreName on the way in.
//
// Each operation is one QSettings on the file itself: it parses the file
// once and, for a write, replaces it through QSaveFile in one step, under
// its own lock file ("<store file>.lock") for as long as the write lasts.
// Nothing is written anywhere else, the system's temporary folder included.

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

    // Reads and parses the file at most once: QSettings takes what it last
    // parsed of the file in this process while the file has not changed
    // since. A file that cannot be parsed, and
    // anything at its place that is not a regular file (a pipe, a folder),
    // reads as empty.
    keno::StoreSnapshot snapshot(std::string_view app) override;
    // The file with the new values replaces the old one in one step, so a
    // kill leaves the old file or the new one. A file that could not be
    // parsed is replaced by one holding only the new values; a link keeps
    // pointing at the replaced file. Throws keno::StoreError, with the file
    // as it was, when something other than a regular file is at its place
    // (a pipe, a folder), the file is marked read-only, or the new one
    // cannot be written or put in place.
    void setAll(std::string_view app, std::span<const keno::StoreValue> values) override;
    using SettingsStore::get;
    using SettingsStore::set;

    // The file that holds an application's values: "<directory>/<app in lower case>.ini".
    QString fileFor(std::string_view app) const;
    static QString defaultDirectory();

private:
    QString m_directory;
};

}  // namespace keno::qtui
