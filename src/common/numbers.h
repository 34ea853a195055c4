#pragma once
// Number texts as the game shows and reads them.

#include <optional>
#include <string>
#include <string_view>

namespace keno {

// Plain decimal text: no grouping, a minus sign for negatives, whole
// numbers without a decimal point ("0", "-3", "8020", "0.5").
std::string plainText(double value);

// A digit pattern such as "###,###" or "#,###,###": rounded half away from
// zero, grouped by threes with `separator`; a value that rounds to 0 gives "".
std::string patternText(double value, char separator = ',');

// The named format "percent": times 100, two decimals rounded half away from
// zero, no grouping, "%" appended (0.95 -> "95.00%").
std::string percentText(double ratio);

// Reads a whole number: blanks around it and digit grouping allowed, a
// fraction rounded half to even. Empty or non-numeric text gives nullopt.
std::optional<double> parseWholeNumber(std::string_view text, char separator = ',');

}  // namespace keno
