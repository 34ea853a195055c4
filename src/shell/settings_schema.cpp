/*
 * Reads typed values out of one snapshot of the store, checking each against its row's type and
 * bounds, and collects values so they reach the store in a single write. The 81 mark rows are
 * built once, on the first call to mark. The store overloads take a fresh snapshot on every call.
 */
#include "shell/settings_schema.h"

#include <array>
#include <cmath>

#include "common/numbers.h"

namespace keno {
namespace settings {

const Setting& mark(int n) {
    static const auto rows = [] {
        struct Rows {
            std::array<std::string, kSpots + 1> names;
            std::array<Setting, kSpots + 1> settings{};
        } r;
        for (int i = 1; i <= kSpots; ++i) {
            const auto at = static_cast<std::size_t>(i);
            r.names[at] = "c" + std::to_string(i);
            r.settings[at] = Setting{r.names[at], "Options", SettingType::Amount, checkoff, checkoff, checkon};
        }
        return r;
    }();
    // Index 0 is the unfilled row; n above 80 or below 0 throws std::out_of_range.
    return rows.settings.at(static_cast<std::size_t>(n));
}

}  // namespace settings

namespace {

bool isBlankText(std::string_view s) { return s.find_first_not_of(" \t") == std::string_view::npos; }

}  // namespace

std::optional<double> readSetting(const StoreSnapshot& stored, const NumberSeparators& numbers,
                                  const Setting& setting) {
    const std::string text = stored.get(setting.section, setting.key);
    // Text of only spaces and tabs gives the default without checking it against low and high.
    if (isBlankText(text)) return setting.byDefault;
    std::optional<double> value;
    if (setting.type == SettingType::Whole) {
        value = parseWholeNumber(text, numbers);
    } else if (setting.type == SettingType::Amount) {
        value = parseNumberText(text);
        // For example "3" is taken, while "2.5" is refused.
        if (value && std::floor(*value) != *value) value.reset();
    }
    // A Text row leaves value empty, so it always ends here as nullopt; for delay, "600" is above
    // 500 and is refused as well.
    if (!value || !std::isfinite(*value) || *value < setting.low || *value > setting.high) return std::nullopt;
    return value;
}

double readSettingOrDefault(const StoreSnapshot& stored, const NumberSeparators& numbers, const Setting& setting) {
    return readSetting(stored, numbers, setting).value_or(setting.byDefault);
}

std::string readTextSetting(const StoreSnapshot& stored, const Setting& setting) {
    return stored.get(setting.section, setting.key);
}

double readSettingOrDefault(SettingsStore& store, const NumberSeparators& numbers, const Setting& setting) {
    return readSettingOrDefault(store.snapshot(kAppTitle), numbers, setting);
}

std::string readTextSetting(SettingsStore& store, const Setting& setting) {
    return readTextSetting(store.snapshot(kAppTitle), setting);
}

void SettingsBatch::put(const Setting& setting, double value) { put(setting, plainText(value)); }

void SettingsBatch::put(const Setting& setting, std::string_view text) {
    values_.push_back({std::string(setting.section), std::string(setting.key), std::string(text)});
}

// Every value put so far goes to the store in one setAll call.
void SettingsBatch::commit(SettingsStore& store) const { store.setAll(kAppTitle, values_); }

}  // namespace keno
