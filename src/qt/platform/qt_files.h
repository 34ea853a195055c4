#pragma once
// Saved games on disk: QFile reads them; replaceWholeFile replaces them, as
// it does the settings store.

#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/ports.h"

namespace keno::qtui {

class QtFiles final : public keno::Files {
public:
    std::optional<std::string> read(const std::string& path, std::size_t limit) override;
    bool replace(const std::string& path, std::string_view bytes) override;
};

// Whether the player marked the existing file read-only: no one may write
// it. Asked of its permission bits rather than of the system, which lets the
// superuser write any file.
bool markedReadOnly(const QString& file);

// Replaces the file at `path` with `bytes` in one step, through a new file
// beside it (unnamed until it is complete, where the system allows) renamed
// over it: a kill leaves the old file or the new one whole. A link is
// followed to the file it leads to. True only once every byte has reached
// the new file and it is in place; otherwise the old file stays as it was.
// Refuses anything but a regular file, and a file marked read-only.
bool replaceWholeFile(const QString& path, QByteArrayView bytes);

}  // namespace keno::qtui
