#include "common/store_snapshot.h"

namespace keno {

std::string foldStoreName(std::string_view name) {
    // ASCII letters only, whatever the player's locale: the game's own
    // names are ASCII, and a name must fold the same way in every run.
    std::string folded(name);
    for (char& ch : folded)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return folded;
}

std::string StoreSnapshot::name(std::string_view section, std::string_view key) {
    return foldStoreName(section) + '\0' + foldStoreName(key);
}

void StoreSnapshot::put(std::string_view section, std::string_view key, std::string value) {
    values_[name(section, key)] = std::move(value);
}

std::string StoreSnapshot::get(std::string_view section, std::string_view key) const {
    const auto it = values_.find(name(section, key));
    return it == values_.end() ? std::string() : it->second;
}

}  // namespace keno
