#include "common/store_snapshot.h"

#include <algorithm>
#include <cctype>

namespace keno {
namespace {

std::string folded(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return out;
}

}  // namespace

std::pair<std::string, std::string> StoreSnapshot::name(std::string_view section, std::string_view key) {
    return {folded(section), folded(key)};
}

void StoreSnapshot::put(std::string_view section, std::string_view key, std::string value) {
    values_[name(section, key)] = std::move(value);
}

std::string StoreSnapshot::get(std::string_view section, std::string_view key) const {
    const auto it = values_.find(name(section, key));
    return it == values_.end() ? std::string() : it->second;
}

}  // namespace keno
