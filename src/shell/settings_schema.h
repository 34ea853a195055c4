#pragma once
// Every key of the settings store, held once: its name, its section, how its
// text is read, its default and the values the game takes. The windows read
// and write the store only through these rows, and a save of several values
// goes to the store as one write.
//
// All the keys live in one section, spelled "options" for some and "Options"
// for others. The store compares names without regard to case, so both
// spellings reach the same values and each row needs only one.

#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/game_bounds.h"
#include "common/global.h"
#include "common/numbers.h"
#include "common/ports.h"

namespace keno {

enum class SettingType {
    Whole,   // rounded to the nearest integer, halves to even
    Amount,  // a credit count, a deal count or a mark: taken only when exactly whole
    Text,    // the text as stored
};

struct Setting {
    std::string_view key;
    std::string_view section;
    SettingType type;
    // What a missing key reads as, and what a value the game cannot take
    // falls back to where its reader does not refuse it.
    double byDefault;
    // A stored number outside these cannot be taken.
    double low;
    double high;
};

namespace settings {

inline constexpr double kIntegerLow = std::numeric_limits<Integer>::min();
inline constexpr double kIntegerHigh = std::numeric_limits<Integer>::max();

inline constexpr Setting fullmode{"fullmode", "options", SettingType::Whole, 0, kIntegerLow, kIntegerHigh};
// Only 0 and 1 mean anything: another value would silence the game while On
// stays checked.
inline constexpr Setting sound{"sound", "Options", SettingType::Whole, soundplay, soundplay, soundsilent};
// The speed bar's range; 0 (a missing key too) gives the default pause.
inline constexpr Setting delay{"delay", "options", SettingType::Whole, 50, 1, 500};
inline constexpr Setting previousgame{"previousgame", "options", SettingType::Whole, 0, kIntegerLow,
                                      kIntegerHigh};
// Amounts beyond kLargestAmount would no longer change by one credit.
inline constexpr Setting lastcredits{"lastcredits", "options", SettingType::Amount, 0, 0, kLargestAmount};
inline constexpr Setting coinsout{"coinsout", "options", SettingType::Amount, 0, 0, kLargestAmount};
inline constexpr Setting totalbet{"totalbet", "options", SettingType::Amount, 0, 0, kLargestAmount};
inline constexpr Setting hopper2{"hopper2", "options", SettingType::Amount, 0, 0, kLargestAmount};
inline constexpr Setting totaldeals{"totaldeals", "options", SettingType::Amount, 0, 0, kLargestAmount};
inline constexpr Setting license{"license", "Options", SettingType::Whole, 0,
                                 std::numeric_limits<Long>::min(), std::numeric_limits<Long>::max()};
inline constexpr Setting playersname{"playersname", "Options", SettingType::Text, 0, 0, 0};

// The mark of spot n, 1 to 80: "c1" to "c80", 1 or 0.
const Setting& mark(int n);

}  // namespace settings

// The stored value; the default when the key is missing or blank; nullopt
// when the stored text is not a number the key can hold. A whole number is
// read as the player writes one, in the player's regional separators.
std::optional<double> readSetting(const StoreSnapshot& stored, const NumberSeparators& numbers,
                                  const Setting& setting);
// The same, with the default in place of a value that cannot be taken.
double readSettingOrDefault(const StoreSnapshot& stored, const NumberSeparators& numbers, const Setting& setting);
std::string readTextSetting(const StoreSnapshot& stored, const Setting& setting);

// A single key, read from a look at the store of its own.
double readSettingOrDefault(SettingsStore& store, const NumberSeparators& numbers, const Setting& setting);
std::string readTextSetting(SettingsStore& store, const Setting& setting);

// Values gathered for one write to the store.
class SettingsBatch {
public:
    void put(const Setting& setting, double value);
    void put(const Setting& setting, std::string_view text);
    // Stores all the values or, on StoreError, none of them.
    void commit(SettingsStore& store) const;

private:
    std::vector<StoreValue> values_;
};

}  // namespace keno
