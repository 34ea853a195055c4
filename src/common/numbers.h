#pragma once
// Number texts as the game shows and reads them.

#include <optional>
#include <string>
#include <string_view>

namespace keno {

// The player's regional number separators. Each is text, not a character:
// French groups digits with a narrow no-break space, three bytes of UTF-8.
struct NumberSeparators {
    std::string thousands = ",";
    std::string decimal = ".";
};

// Plain decimal text: no grouping, a minus sign for negatives, whole
// numbers without a decimal point ("0", "-3", "8020", "0.5").
std::string plainText(double value);

// A digit pattern such as "###,###" or "#,###,###": rounded half away from
// zero, grouped by threes with the thousands separator; a value that rounds
// to 0 gives "".
std::string patternText(double value, const NumberSeparators& separators);

// The named format "percent": times 100, two decimals rounded half away from
// zero after the decimal separator, no grouping, "%" appended (0.95 ->
// "95.00%", or "95,00%" where the comma is the decimal separator).
std::string percentText(double ratio, const NumberSeparators& separators);

// Reads a whole number as the player writes one: blanks around it, digits
// grouped with the thousands separator, a fraction after the decimal
// separator rounded half to even. Where digits are grouped with a no-break
// space, a plain blank groups too, as that is what a keyboard types. Empty
// or non-numeric text gives nullopt.
std::optional<double> parseWholeNumber(std::string_view text, const NumberSeparators& separators);

// A number in the plain or the exponent form ("50", "-3", "0.5",
// "2.5E+15"), a period as decimal point, blanks around it allowed; the same
// whatever the locale, as the saved-game file and the settings store hold
// numbers. Not a number, or not finite: nullopt.
std::optional<double> parseNumberText(std::string_view text);

}  // namespace keno
