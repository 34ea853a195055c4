#include "shell/savedgame.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "common/game_bounds.h"
#include "common/numbers.h"

namespace keno {
namespace {

bool isBlank(char ch) { return ch == ' ' || ch == '\t'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The fields of the text, in order, at most `wanted` of them. Commas and
// line ends separate; a blank line, or a line end right after a comma, adds
// no field of its own.
std::vector<std::string_view> splitFields(std::string_view text, std::size_t wanted) {
    std::vector<std::string_view> fields;
    while (!text.empty() && fields.size() < wanted) {
        const std::size_t eol = text.find_first_of("\r\n");
        std::string_view line = text.substr(0, eol);
        text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
        line = trim(line);
        if (line.empty()) continue;
        if (line.back() == ',') line.remove_suffix(1);
        while (fields.size() < wanted) {
            const std::size_t comma = line.find(',');
            fields.push_back(trim(line.substr(0, comma)));
            if (comma == std::string_view::npos) break;
            line.remove_prefix(comma + 1);
        }
    }
    return fields;
}

bool isWhole(double v) { return std::isfinite(v) && std::floor(v) == v; }
// Credits and totals: whole, and small enough that one credit more or less
// still changes them.
bool isCount(double v) { return isWhole(v) && v >= 0 && v <= kLargestAmount; }

}  // namespace

CreditSeal sealCredits(Double credits, Integer secret, Integer crypt) {
    CreditSeal seal;
    seal.creditseal1 = credits * secret;
    seal.creditseal2 = seal.creditseal1 * crypt;
    return seal;
}

bool sealFits(Double credits, Double creditseal1, Double creditseal2, Integer secret, Integer crypt) {
    // A game saved at 0 credits carries 0 and 0; dividing by either would
    // prove nothing.
    if (credits == 0) return creditseal1 == 0 && creditseal2 == 0;
    if (creditseal1 == 0) return false;
    const Double quotient1 = creditseal1 / credits;
    const Double quotient2 = creditseal2 / creditseal1;
    return quotient1 == secret && quotient2 == crypt;
}

SavedGame savedGameFrom(const Global& g) {
    SavedGame s;
    s.credits = g.credits;
    s.creditseal1 = g.creditseal1;
    s.creditseal2 = g.creditseal2;
    for (int n = 1; n <= kSpots; ++n)
        s.checks[static_cast<std::size_t>(n - 1)] = g.checks[static_cast<std::size_t>(n)];
    s.totalbet = g.totalbet;
    s.coinsout = g.coinsout;
    s.hopper2 = g.hopper2;
    s.totaldeals = g.totaldeals;
    return s;
}

void applySavedGame(const SavedGame& s, Global& g) {
    g.credits = s.credits;
    g.creditseal1 = s.creditseal1;
    g.creditseal2 = s.creditseal2;
    for (int n = 1; n <= kSpots; ++n)
        g.checks[static_cast<std::size_t>(n)] = s.checks[static_cast<std::size_t>(n - 1)];
    g.totalbet = s.totalbet;
    g.coinsout = s.coinsout;
    g.hopper2 = s.hopper2;
    g.totaldeals = s.totaldeals;
}

std::string savedNumberText(double value) {
    if (value == 0) return "0";
    char buf[64];
    // "general" with 15 digits: plain below 10^15, exponent form from there,
    // trailing zeros dropped; always a period.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    if (ec != std::errc{}) return "0";
    std::string text(buf, end);
    for (char& ch : text)
        if (ch == 'e') ch = 'E';
    return text;
}

std::string formatSavedGame(const SavedGame& s) {
    std::string line;
    const auto add = [&line](double v) {
        if (!line.empty()) line.push_back(',');
        line += savedNumberText(v);
    };
    add(s.credits);
    add(s.creditseal1);
    add(s.creditseal2);
    for (Single mark : s.checks) add(mark);
    add(s.totalbet);
    add(s.coinsout);
    add(s.hopper2);
    add(s.totaldeals);
    line += "\r\n";
    return line;
}

bool fitsSavedGame(const SavedGame& s) {
    const auto same = [](double v) {
        const auto back = parseNumberText(savedNumberText(v));
        return std::isfinite(v) && back && *back == v;
    };
    if (!same(s.credits) || !same(s.creditseal1) || !same(s.creditseal2)) return false;
    for (Single mark : s.checks)
        if (!same(mark)) return false;
    return same(s.totalbet) && same(s.coinsout) && same(s.hopper2) && same(s.totaldeals);
}

SavedGameRead parseSavedGame(std::string_view text, Integer secret, Integer crypt) {
    SavedGameRead result;
    const auto fields = splitFields(text, kSavedGameFields);
    if (fields.size() < static_cast<std::size_t>(kSavedGameFields)) {
        result.problem = SavedGameProblem::TooFewValues;
        return result;
    }
    std::array<double, kSavedGameFields> v{};
    for (std::size_t i = 0; i < v.size(); ++i) {
        const auto value = parseNumberText(fields[i]);
        if (!value) {
            result.problem = SavedGameProblem::NotANumber;
            return result;
        }
        v[i] = *value;
    }

    SavedGame s;
    s.credits = v[0];
    s.creditseal1 = v[1];
    s.creditseal2 = v[2];
    for (std::size_t n = 0; n < static_cast<std::size_t>(kSpots); ++n) {
        const double mark = v[3 + n];
        if (mark != checkon && mark != checkoff) {
            result.problem = SavedGameProblem::BadValue;
            return result;
        }
        s.checks[n] = static_cast<Single>(mark);
    }
    s.totalbet = v[83];
    s.coinsout = v[84];
    s.hopper2 = v[85];
    s.totaldeals = v[86];

    if (!isCount(s.credits) || !isCount(s.totalbet) || !isCount(s.coinsout) || !isCount(s.hopper2) ||
        !isCount(s.totaldeals)) {
        result.problem = SavedGameProblem::BadValue;
        return result;
    }
    if (!sealFits(s.credits, s.creditseal1, s.creditseal2, secret, crypt)) {
        result.problem = SavedGameProblem::BadSeal;
        return result;
    }
    if (s.credits == 0) {
        result.problem = SavedGameProblem::NoCredits;
        return result;
    }
    result.game = s;
    return result;
}

bool writeSavedGameFile(Files& files, const std::string& path, const SavedGame& game) {
    return !path.empty() && files.replace(path, formatSavedGame(game));
}

std::optional<std::string> readSavedGameFile(Files& files, const std::string& path) {
    if (path.empty()) return std::nullopt;
    // Only the start of a larger file is read: the values are taken from
    // the start, and a file of any size is read in no time.
    std::optional<std::string> text = files.read(path, kSavedGameReadLimit + 1);
    if (text && text->size() > kSavedGameReadLimit) {
        // A value cut off at the end of what was read is no value at all:
        // its first digits alone would read as another number.
        text->resize(kSavedGameReadLimit);
        const std::size_t kept = text->find_last_of(" \t,\r\n");
        text->resize(kept == std::string::npos ? 0 : kept + 1);
    }
    return text;
}

}  // namespace keno
