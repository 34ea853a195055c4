#pragma once
// An application's values in the settings store as they stood at one
// moment, read from the store in one look: an operation that needs several
// keys (the settings window's load, Last Game) reads the store once.

#include <string>
#include <string_view>
#include <unordered_map>

namespace keno {

// A name of the settings store (application, section or key) in the one
// form in which names are compared: "options" and "Options" are one
// section. Every store folds names through this, and only this, so that
// they all agree on which names meet.
std::string foldStoreName(std::string_view name);

class StoreSnapshot {
public:
    // Names are compared without regard to case; a later value of the same
    // name replaces an earlier one.
    void put(std::string_view section, std::string_view key, std::string value);
    // A missing key gives "".
    std::string get(std::string_view section, std::string_view key) const;
    std::size_t size() const { return values_.size(); }

private:
    // "section", a zero byte, "key", folded to lower case.
    static std::string name(std::string_view section, std::string_view key);
    std::unordered_map<std::string, std::string> values_;
};

}  // namespace keno
