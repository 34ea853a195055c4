#pragma once
// The per-user settings store: one INI file per application under the
// user's XDG config directory, a group per section. QSettings matches names
// exactly, while the game spells one section both "options" and "Options",
// so every name is folded by keno::foldStoreName on the way in.
//
// Each operation reads the file once, through QSettings on the file itself.
// A write merges the new values into what it read and replaces the file
// with that text (IniWriter) in one step, through replaceWholeFile, which
// reports a file that did not wholly reach the disk. QSettings never writes
// the file and takes no lock of its own; nothing is written anywhere but
// beside the file, the system's temporary folder included.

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
    // since. Every value QSettings can read is given, whatever lines around
    // it it cannot; anything at the file's place that is not a regular file
    // (a pipe, a folder) reads as empty.
    keno::StoreSnapshot snapshot(std::string_view app) override;
    // The file with the new values, and every other value the old one read
    // as, replaces the old one in one step, so a kill leaves the old file or
    // the new one; lines of the old file that could not be read are left
    // out. A link keeps pointing at the replaced file. Throws
    // keno::StoreError, with the file as it was, when something other than
    // a regular file is at its place (a pipe, a folder), the file is marked
    // read-only, or the new one cannot be wholly written (a full disk, a
    // file size limit) or put in place.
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
