#pragma once
// The per-user settings store: one INI file per application under the
// user's XDG config directory, a group per section. QSettings matches names
// exactly, while the game spells one section both "options" and "Options",
// so every name is lower-cased on the way in.

#include <QString>
#include <string>
#include <string_view>

#include "common/ports.h"

namespace keno::qtui {

class QtSettingsStore final : public keno::SettingsStore {
public:
    // Keeps the files in `directory`; by default $XDG_CONFIG_HOME, else ~/.config.
    explicit QtSettingsStore(QString directory = defaultDirectory());

    std::string get(std::string_view app, std::string_view section, std::string_view key) override;
    // Each value is on disk when this returns: the file is rewritten through a
    // temporary file and renamed, so a crash leaves the old file or the new
    // one, never half of one. Throws keno::StoreError when it cannot be written.
    void set(std::string_view app, std::string_view section, std::string_view key, std::string_view value) override;

    // The file that holds an application's values: "<directory>/<app in lower case>.ini".
    QString fileFor(std::string_view app) const;
    static QString defaultDirectory();

private:
    QString m_directory;
};

}  // namespace keno::qtui
