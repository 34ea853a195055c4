#pragma once
// The saved-game file "*.ksg": one line of 87 comma-separated numbers,
// credits, two check values, the 80 marks and the four running totals,
// ended by CR LF. The check values tie the file to its credits:
//
//     creditseal1 = credits * secret
//     creditseal2 = creditseal1 * crypt
//
// and a file passes when creditseal1 / credits is secret and
// creditseal2 / creditseal1 is crypt. A game saved with 0 credits carries
// 0 and 0. Only the credits are covered; marks and totals are taken as read.
//
// Reading is all or nothing: a file is parsed and checked whole into a
// SavedGame before any of it reaches the shared state.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/global.h"
#include "common/ports.h"

namespace keno {

struct SavedGame {
    Double credits = 0;
    Double creditseal1 = 0;
    Double creditseal2 = 0;
    std::array<Single, kSpots> checks{};  // spots 1 to 80 at 0 to 79
    Double totalbet = 0;
    Double coinsout = 0;
    Double hopper2 = 0;
    Double totaldeals = 0;
    friend bool operator==(const SavedGame&, const SavedGame&) = default;
};

inline constexpr int kSavedGameFields = 87;
// How much of a file is read in search of its 87 values: far more than a
// saved game takes (about 200 bytes), blanks and all.
inline constexpr std::size_t kSavedGameReadLimit = 64 * 1024;
inline constexpr const char* kSavedGameFilter = "Text (*.ksg)|*.ksg";

struct CreditSeal {
    Double creditseal1 = 0;
    Double creditseal2 = 0;
};
CreditSeal sealCredits(Double credits, Integer secret, Integer crypt);

// The acceptance test on the credits and the two check values.
bool sealFits(Double credits, Double creditseal1, Double creditseal2, Integer secret, Integer crypt);

// The game in the shared state, and back.
SavedGame savedGameFrom(const Global& g);
void applySavedGame(const SavedGame& game, Global& g);

// A number as the file holds it: at most 15 significant digits, a period,
// plain digits below 10^15 and exponent form ("2.5E+15") from there;
// parseNumberText reads it back.
std::string savedNumberText(double value);

// The whole line, CR LF included.
std::string formatSavedGame(const SavedGame& game);

// True when every field reads back exactly as it is: a game too large for
// 15 significant digits cannot be saved faithfully.
bool fitsSavedGame(const SavedGame& game);

enum class SavedGameProblem {
    None,
    TooFewValues,  // the file ends before the 87th value
    NotANumber,    // a field that is empty, not a number or out of range
    BadValue,      // credits or totals negative, fractional or beyond kLargestAmount, a mark not 0 or 1
    BadSeal,       // the check values do not fit the credits
    NoCredits,     // a true game saved with 0 credits: nothing to continue
};

struct SavedGameRead {
    std::optional<SavedGame> game;
    SavedGameProblem problem = SavedGameProblem::None;
};

// Parses the file's text: the first 87 values, separated by commas or line
// ends, in either number form; then checks marks, totals and the seal with
// `secret` and `crypt`. A game comes back only when all of it is sound and
// it holds credits to play with.
SavedGameRead parseSavedGame(std::string_view text, Integer secret, Integer crypt);

// The file through the platform's file port, false or nullopt on any
// failure. The write replaces the file in one step (Files::replace): a
// failed save never leaves a half-written game where a good one was, nor
// touches any other file. The read takes only a regular file, and only its
// first kSavedGameReadLimit bytes, less a value cut off at that end.
bool writeSavedGameFile(Files& files, const std::string& path, const SavedGame& game);
std::optional<std::string> readSavedGameFile(Files& files, const std::string& path);

}  // namespace keno
