// The saved-game reader on any text: it never fails but with a problem, and
// whatever it accepts is a game the file format can hold and give back.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/numbers.h"
#include "fuzz_check.h"
#include "shell/options.h"
#include "shell/savedgame.h"

namespace {

using keno::SavedGame;
using keno::SavedGameProblem;

bool isCount(double v) { return std::isfinite(v) && v >= 0 && std::floor(v) == v; }

void checkAccepted(const SavedGame& s) {
    FUZZ_CHECK(isCount(s.credits) && s.credits > 0);
    FUZZ_CHECK(isCount(s.totalbet) && isCount(s.coinsout) && isCount(s.hopper2) && isCount(s.totaldeals));
    for (keno::Single mark : s.checks) FUZZ_CHECK(mark == keno::checkon || mark == keno::checkoff);
    FUZZ_CHECK(keno::sealFits(s.credits, s.creditseal1, s.creditseal2, keno::Options::kSecret, keno::Options::kCrypt));
    // A game the file can hold comes back from its own line unchanged.
    if (keno::fitsSavedGame(s)) {
        const keno::SavedGameRead again =
            keno::parseSavedGame(keno::formatSavedGame(s), keno::Options::kSecret, keno::Options::kCrypt);
        FUZZ_CHECK(again.game && *again.game == s);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const keno::SavedGameRead read = keno::parseSavedGame(text, keno::Options::kSecret, keno::Options::kCrypt);
    FUZZ_CHECK(read.game.has_value() == (read.problem == SavedGameProblem::None));
    if (read.game) checkAccepted(*read.game);

    // Each field's parser alone, on the whole text.
    if (const auto v = keno::parseNumberText(text)) {
        FUZZ_CHECK(std::isfinite(*v));
        const auto back = keno::parseNumberText(keno::savedNumberText(*v));
        FUZZ_CHECK(back.has_value());
    }
    return 0;
}
