#pragma once
// Saved games on disk: QFile reads them, QSaveFile replaces them.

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

}  // namespace keno::qtui
