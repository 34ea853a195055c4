// The catalogue of pictures by name, and the cache of those already drawn.

#include "qt/artwork/artwork.h"

#include <functional>
#include <mutex>
#include <unordered_map>

#include "common/global.h"
#include "qt/artwork/artwork_paint.h"

namespace keno::qtui {
namespace {

using Painter = std::function<QImage()>;

// The names vector keeps the order of the additions for bitmapNames. The painters map takes a
// lower-case name to the function that draws its picture.
struct Catalogue {
    std::vector<std::string> names;  // in catalogue order
    std::unordered_map<std::string, Painter> painters;

    void add(std::string name, Painter painter) {
        // The name is copied into the list before it is moved into the map; the other order would
        // put an emptied string in the list.
        names.push_back(name);
        painters.emplace(std::move(name), std::move(painter));
    }
};

// The catalogue is built once, on the first call, as a function-local static. Each lambda captures
// its own value (n, b or coins), so every entry draws its own picture.
const Catalogue& catalogue() {
    static const Catalogue c = [] {
        using namespace art;
        Catalogue cat;
        cat.add("board2", drawBoard);
        for (int n = 1; n <= kSpots; ++n) cat.add("c" + std::to_string(n), [n] { return drawNumberTile(n); });
        cat.add("hit", drawHitTile);
        cat.add("check_mark", drawCheckTile);

        cat.add("winner_paid", drawWinnerPaid);
        cat.add("insert_coins", drawInsertCoins);
        cat.add("play4coins", drawPlay4Coins);
        cat.add("jackpot", drawJackpot);
        cat.add("handpay", drawHandPay);
        cat.add("hopperempty", drawHopperEmpty);

        struct Button {
            const char* name;
            QStringList lines;
            int width;
        };
        const Button buttons[] = {
            {"start", {QStringLiteral("START")}, 74},
            {"erase", {QStringLiteral("ERASE")}, 74},
            {"play4", {QStringLiteral("PLAY 4"), QStringLiteral("CREDITS")}, 74},
            {"betone", {QStringLiteral("BET ONE"), QStringLiteral("CREDIT")}, 52},
        };
        // Each button gives three pictures. For example, "play4" gives play4_dim, play4_lit and
        // play4_lit_down, the face names that buttons.cpp asks for.
        for (const Button& b : buttons) {
            const std::string base = b.name;
            cat.add(base + "_dim", [b] { return drawButtonFace(b.lines, b.width, FaceLook::Dim); });
            cat.add(base + "_lit", [b] { return drawButtonFace(b.lines, b.width, FaceLook::Lit); });
            cat.add(base + "_lit_down", [b] { return drawButtonFace(b.lines, b.width, FaceLook::LitDown); });
        }
        cat.add("change_button_up", [] { return drawChangeFace(false); });
        cat.add("change_button_down", [] { return drawChangeFace(true); });

        cat.add("icon", drawIcon);
        // This adds four paytable pictures, pay1 to pay4, one for each number of coins bet.
        for (int coins = 1; coins <= 4; ++coins)
            cat.add("pay" + std::to_string(coins), [coins] { return drawPaytable(coins); });

        cat.add("optionback", drawOptionBack);
        cat.add("600coins", draw600Coins);
        cat.add("maker_logo", drawMakerLogo);
        cat.add("title_logo", drawTitleLogo);
        cat.add("round_icon", drawRoundIcon);
        return cat;
    }();
    return c;
}

// Only the ASCII letters A to Z are changed. Because every catalogue name is added in lower case,
// a lookup through this matches a name in any case.
std::string lowered(std::string_view name) {
    std::string s(name);
    for (char& ch : s)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return s;
}

}  // namespace

QImage bitmap(std::string_view name) {
    const Catalogue& cat = catalogue();
    const std::string key = lowered(name);
    const auto painter = cat.painters.find(key);
    // An unknown name returns a null image at once, without locking or drawing.
    if (painter == cat.painters.end()) return {};

    // Pictures are asked for from the user-interface thread; the lock only
    // keeps the cache sound should that ever change.
    static std::mutex mutex;
    static std::unordered_map<std::string, QImage> drawn;
    const std::lock_guard<std::mutex> lock(mutex);
    const auto found = drawn.find(key);
    if (found != drawn.end()) return found->second;
    QImage image = painter->second();
    // The cache is keyed by the lowered name, so "BOARD2" and "board2" share one drawn image. The
    // painter runs while the lock is held.
    drawn.emplace(key, image);
    return image;
}

// This checks only the painters, so nothing is drawn or cached.
bool hasBitmap(std::string_view name) { return catalogue().painters.contains(lowered(name)); }

// This returns a copy of the names, in the order they were added.
std::vector<std::string> bitmapNames() { return catalogue().names; }

}  // namespace keno::qtui
