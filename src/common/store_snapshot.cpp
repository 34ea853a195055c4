#include "common/store_snapshot.h"

#include <cctype>

namespace keno {

std::string StoreSnapshot::name(std::string_view section, std::string_view key) {
    std::string folded;
    folded.reserve(section.size() + 1 + key.size());
    folded.append(section).push_back('\0');
    folded.append(key);
    for (char& ch : folded) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return folded;
}

void StoreSnapshot::put(std::string_view section, std::string_view key, std::string value) {
    values_[name(section, key)] = std::move(value);
}

std::string StoreSnapshot::get(std::string_view section, std::string_view key) const {
    const auto it = values_.find(name(section, key));
    return it == values_.end() ? std::string() : it->second;
}

}  // namespace keno
