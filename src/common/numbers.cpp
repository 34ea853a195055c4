#include "numbers.h"

#include <charconv>
#include <cmath>
#include <string>

// Rounding is done on the shortest decimal text that reads back as the same
// double, not on the binary value, so that 0.125 rounds like the 0.125 the
// player sees and 1.0005 gives 100.05% rather than 100.04%.

namespace keno {
namespace {

// Enough for any double in fixed notation (the largest has 309 digits).
constexpr std::size_t kBuf = 400;

std::string fixedShortest(double value) {
    char buf[kBuf];
    auto [end, ec] = std::to_chars(buf, buf + kBuf, value, std::chars_format::fixed);
    if (ec != std::errc{}) return {};
    return std::string(buf, end);
}

// The shortest round-trip digits of |value| and the place of the decimal
// point: |value| = 0.d1 d2 d3 ... x 10^point.
struct Decimal {
    std::string digits;
    int point = 0;
};

Decimal shortestDecimal(double value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    Decimal d;
    if (ec != std::errc{}) return d;
    const std::string text(buf, end);  // e.g. "1.0005e+00"
    const std::size_t e = text.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.') d.digits.push_back(text[i]);
    d.point = std::stoi(text.substr(e + 1)) + 1;
    return d;
}

// Adds one to the last digit of a string of decimal digits, with carry.
void incrementDigits(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

std::string groupDigits(const std::string& digits, const std::string& separator) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 * separator.size());
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out.push_back(digits[i]);
    }
    return out;
}

// The spaces a locale may group digits with: a blank, a no-break space and a
// narrow no-break space, in UTF-8.
constexpr std::string_view kSpaces[] = {" ", "\xC2\xA0", "\xE2\x80\xAF"};

bool isSpace(std::string_view text) {
    for (std::string_view space : kSpaces)
        if (text == space) return true;
    return false;
}

// The length of the digit-group mark that starts at `at`, or 0 when none
// does. Where the locale groups with a space, any of the spaces will do.
std::size_t groupMarkAt(std::string_view text, std::size_t at, const std::string& thousands) {
    const std::string_view rest = text.substr(at);
    if (!thousands.empty() && rest.starts_with(thousands)) return thousands.size();
    if (!isSpace(thousands)) return 0;
    for (std::string_view space : kSpaces)
        if (rest.starts_with(space)) return space.size();
    return 0;
}

bool isBlank(char ch) { return ch == ' ' || ch == '\t'; }
bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

}  // namespace

std::string plainText(double value) {
    if (value == 0) return "0";  // also for -0
    return fixedShortest(value);
}

std::string patternText(double value, const NumberSeparators& separators) {
    if (!std::isfinite(value)) return plainText(value);
    // A value with a fraction of exactly .5 is exact in binary, so rounding
    // the double itself agrees with rounding its decimal text.
    const double rounded = std::round(value);  // halves away from zero
    if (rounded == 0) return {};
    const std::string digits = fixedShortest(std::fabs(rounded));
    return (rounded < 0 ? "-" : "") + groupDigits(digits, separators.thousands);
}

std::string percentText(double ratio, const NumberSeparators& separators) {
    if (!std::isfinite(ratio)) return plainText(ratio * 100) + "%";
    std::string whole = "0";
    std::string cents = "00";
    if (ratio != 0) {
        Decimal d = shortestDecimal(ratio);
        d.point += 2;  // times 100, exactly, in decimal
        // Digits before the point, the two kept after it, and the rest.
        std::string all = d.digits;
        int point = d.point;
        if (point < 0) {
            all.insert(0, static_cast<std::size_t>(-point), '0');
            point = 0;
        }
        const std::size_t keep = static_cast<std::size_t>(point) + 2;
        if (all.size() < keep + 1) all.append(keep + 1 - all.size(), '0');
        const bool up = all[keep] >= '5';  // halves away from zero, on the magnitude
        std::string kept = all.substr(0, keep);
        if (up) incrementDigits(kept);
        whole = kept.substr(0, kept.size() - 2);
        cents = kept.substr(kept.size() - 2);
        const std::size_t first = whole.find_first_not_of('0');
        whole = first == std::string::npos ? "0" : whole.substr(first);
    }
    const bool zero = whole == "0" && cents == "00";
    return (ratio < 0 && !zero ? "-" : "") + whole + separators.decimal + cents + "%";
}

std::optional<double> parseWholeNumber(std::string_view text, const NumberSeparators& separators) {
    const std::string& point = separators.decimal;
    std::size_t i = 0, n = text.size();
    while (i < n && isBlank(text[i])) ++i;
    while (n > i && isBlank(text[n - 1])) --n;
    text = text.substr(0, n);
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    std::string whole, fraction;
    const auto atPoint = [&] { return !point.empty() && text.substr(i).starts_with(point); };
    // Grouping marks stand between two digits of the whole part; like the
    // platform's own conversion, the size of a group is not checked.
    while (i < n && !atPoint()) {
        if (isDigit(text[i])) {
            whole.push_back(text[i++]);
            continue;
        }
        const std::size_t mark = groupMarkAt(text, i, separators.thousands);
        const bool betweenDigits = mark > 0 && i > 0 && isDigit(text[i - 1]) && i + mark < n && isDigit(text[i + mark]);
        if (!betweenDigits) return std::nullopt;
        i += mark;
    }
    if (i < n) {  // at the decimal separator
        for (i += point.size(); i < n; ++i) {
            if (!isDigit(text[i])) return std::nullopt;
            fraction.push_back(text[i]);
        }
    }
    if (whole.empty() && fraction.empty()) return std::nullopt;
    if (whole.empty()) whole = "0";

    // Half to even, decided on the digits themselves.
    bool up = false;
    if (!fraction.empty()) {
        if (fraction[0] > '5') {
            up = true;
        } else if (fraction[0] == '5') {
            const bool beyondHalf = fraction.find_first_not_of('0', 1) != std::string::npos;
            const bool odd = (whole.back() - '0') % 2 == 1;
            up = beyondHalf || odd;
        }
    }
    if (up) incrementDigits(whole);

    double value = 0;
    auto [end, ec] = std::from_chars(whole.data(), whole.data() + whole.size(), value);
    if (ec != std::errc{} || end != whole.data() + whole.size()) return std::nullopt;
    if (value == 0) return 0.0;
    return negative ? -value : value;
}

std::optional<double> parseNumberText(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    // from_chars also takes "inf" and "nan"; neither is a number here.
    for (char ch : text) {
        const bool ok = (ch >= '0' && ch <= '9') || ch == '.' || ch == '-' || ch == '+' || ch == 'e' || ch == 'E';
        if (!ok) return std::nullopt;
    }
    double value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec != std::errc{} || end != last || !std::isfinite(value)) return std::nullopt;
    return value == 0 ? 0.0 : value;  // no negative zero
}


}  // namespace keno
