// The artwork catalogue: every picture the game asks for by name exists at
// its size, in any case of its name, as an 8-bit picture, and the pictures
// that are laid over one another fit together.

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "machine/board.h"
#include "qt/artwork/artwork.h"
#include "qt/artwork/artwork_paint.h"
#include "shell/about.h"
#include "shell/splash.h"

namespace {

using keno::qtui::bitmap;
using keno::qtui::bitmapNames;
using keno::qtui::hasBitmap;

// Every picture of the catalogue with its size in pixels.
std::map<std::string, QSize> expectedSizes() {
    std::map<std::string, QSize> sizes = {
        {"board2", {640, 480}},
        {"hit", {42, 28}},
        {"check_mark", {42, 28}},
        {"winner_paid", {129, 19}},
        {"insert_coins", {208, 38}},
        {"play4coins", {208, 38}},
        {"jackpot", {208, 38}},
        {"handpay", {208, 38}},
        {"hopperempty", {208, 38}},
        {"start_dim", {74, 28}},
        {"start_lit", {74, 28}},
        {"start_lit_down", {74, 28}},
        {"erase_dim", {74, 28}},
        {"erase_lit", {74, 28}},
        {"erase_lit_down", {74, 28}},
        {"play4_dim", {74, 28}},
        {"play4_lit", {74, 28}},
        {"play4_lit_down", {74, 28}},
        {"betone_dim", {52, 28}},
        {"betone_lit", {52, 28}},
        {"betone_lit_down", {52, 28}},
        {"change_button_up", {74, 28}},
        {"change_button_down", {74, 28}},
        {"icon", {32, 32}},
        {"pay1", {360, 190}},
        {"pay2", {360, 190}},
        {"pay3", {360, 190}},
        {"pay4", {360, 190}},
        {"optionback", {443, 338}},
        {"600coins", {300, 30}},
        {"maker_logo", {370, 120}},
        {"title_logo", {400, 120}},
        {"round_icon", {32, 32}},
    };
    for (int n = 1; n <= 80; ++n) sizes["c" + std::to_string(n)] = {41, 27};
    return sizes;
}

// The light blue of the tiles painted on the board (face, highlight and
// shade alike), told apart from the slate, the wells and the dark numbers.
bool bluish(QRgb c) { return qBlue(c) >= 150 && qBlue(c) - qRed(c) >= 40; }

QImage crop(const QImage& image, const QRect& r) { return image.copy(r).convertToFormat(QImage::Format_RGB32); }

// The part of spot n that every picture laid over it covers: "check_mark"
// (42 x 28) at the spot's corner, "hit" (42 x 28) one pixel right, "c"n
// (41 x 27) one right and one up. The corners are the grid the tiles are
// painted on: ten columns, four rows in each of two blocks.
QRect coveredPartOfSpot(int n) {
    constexpr int upperLeft[10] = {92, 137, 183, 229, 274, 320, 365, 411, 456, 502};
    constexpr int lowerLeft[10] = {90, 135, 181, 228, 273, 319, 366, 411, 457, 503};
    constexpr int rowTop[8] = {87, 122, 158, 193, 240, 276, 314, 350};
    const int row = (n - 1) / 10, col = (n - 1) % 10;
    const int x = row < 4 ? upperLeft[col] : lowerLeft[col];
    return {x + 1, rowTop[row], 41, 26};
}

TEST(ArtworkCatalogue, EveryPictureExistsAtItsSize) {
    for (const auto& [name, size] : expectedSizes()) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(hasBitmap(name));
        const QImage image = bitmap(name);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), size);
    }
}

TEST(ArtworkCatalogue, ListsExactlyTheCatalogueInLowerCase) {
    const std::vector<std::string> names = bitmapNames();
    std::set<std::string> listed(names.begin(), names.end());
    EXPECT_EQ(listed.size(), names.size()) << "a name is listed twice";
    std::set<std::string> expected;
    for (const auto& entry : expectedSizes()) expected.insert(entry.first);
    EXPECT_EQ(listed, expected);
    for (const std::string& name : names)
        EXPECT_TRUE(std::none_of(name.begin(), name.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; })) << name;
}

TEST(ArtworkCatalogue, NamesMatchWithoutRegardToCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"BOARD2", "board2"},         {"Board2", "board2"},     {"Check_Mark", "check_mark"},
        {"CHECK_MARK", "check_mark"}, {"C17", "c17"},           {"Play4Coins", "play4coins"},
        {"START_LIT_DOWN", "start_lit_down"}, {"BetOne_Dim", "betone_dim"}, {"Pay3", "pay3"},
        {"ICON", "icon"},             {"HopperEmpty", "hopperempty"},     {"OptionBack", "optionback"},
        {"600COINS", "600coins"},     {"Maker_Logo", "maker_logo"},       {"ROUND_ICON", "round_icon"},
    };
    for (const auto& [asked, stored] : cases) {
        SCOPED_TRACE(asked);
        EXPECT_TRUE(hasBitmap(asked));
        const QImage image = bitmap(asked);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image, bitmap(stored));
    }
}

TEST(ArtworkCatalogue, UnknownNamesGiveNoPicture) {
    for (const char* name : {"", "board", "board3", "c0", "c81", "c017", "check mark", "pay0", "pay5",
                             " board2", "board2 ", "optionback_missing", "start"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(hasBitmap(name));
        EXPECT_TRUE(bitmap(name).isNull());
    }
}

TEST(ArtworkCatalogue, PicturesAreDrawnOnceAndKept) {
    for (const char* name : {"board2", "c5", "pay2"})
        EXPECT_EQ(bitmap(name).cacheKey(), bitmap(name).cacheKey()) << name;
}

TEST(ArtworkCatalogue, EveryPictureHasEightBitsWithAPalette) {
    for (const std::string& name : bitmapNames()) {
        SCOPED_TRACE(name);
        const QImage image = bitmap(name);
        EXPECT_EQ(image.format(), QImage::Format_Indexed8);
        EXPECT_GT(image.colorCount(), 1);
        EXPECT_LE(image.colorCount(), 256);
    }
}

// Every spot's control lies over the tile painted for its number: most of the
// part of the spot that every overlaid picture covers is light blue, and no
// light blue shows around it where an overlaid picture would leave it
// uncovered.
TEST(ArtworkBoard, EachTileLiesUnderItsSpotAndHidesUnderEveryOverlay) {
    const QImage board = bitmap("board2").convertToFormat(QImage::Format_RGB32);
    for (int n = 1; n <= 80; ++n) {
        SCOPED_TRACE(n);
        const QRect covered = coveredPartOfSpot(n);
        int blue = 0;
        for (int y = covered.top(); y <= covered.bottom(); ++y)
            for (int x = covered.left(); x <= covered.right(); ++x) blue += bluish(board.pixel(x, y)) ? 1 : 0;
        EXPECT_GT(blue, covered.width() * covered.height() * 3 / 4);

        int strays = 0;
        const QRect around = covered.adjusted(-4, -4, 3, 6);
        for (int y = around.top(); y <= around.bottom(); ++y)
            for (int x = around.left(); x <= around.right(); ++x)
                if (!covered.contains(x, y) && bluish(board.pixel(x, y))) ++strays;
        EXPECT_EQ(strays, 0);
    }
}

TEST(ArtworkBoard, TilesCarryTheirOwnNumbers) {
    const QImage board = bitmap("board2");
    const std::pair<int, int> pairs[] = {{17, 71}, {1, 10}, {6, 9}, {41, 44}, {12, 21}};
    for (const auto& [a, b] : pairs)
        EXPECT_NE(crop(board, coveredPartOfSpot(a)), crop(board, coveredPartOfSpot(b))) << a << " and " << b;
}

// The board's own lettering, screws and trim are brass and caption yellow;
// none of it may lie under a control, where the control would cut it. The
// autoplay text sizes itself about its centre, so it may take its whole
// band across the window.
TEST(ArtworkBoard, NoDecorationLiesUnderAControl) {
    const QImage board = bitmap("board2").convertToFormat(QImage::Format_RGB32);
    auto brassOrYellow = [](QRgb c) {
        return qRed(c) >= 200 && qGreen(c) >= 140 && qBlue(c) <= 170 && qRed(c) - qBlue(c) >= 80;
    };
    int decoration = 0;
    for (int y = 0; y < board.height(); ++y)
        for (int x = 0; x < board.width(); ++x) decoration += brassOrYellow(board.pixel(x, y)) ? 1 : 0;
    EXPECT_GT(decoration, 3000) << "the board shows no lettering at all";

    for (const keno::ControlRow& r : keno::boardControlRows()) {
        SCOPED_TRACE(std::string(r.name));
        QRect place(r.x, r.y, r.w, r.h);
        if (r.autosize) place = QRect(0, r.y, board.width(), r.h);
        int under = 0;
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x) under += brassOrYellow(board.pixel(x, y)) ? 1 : 0;
        EXPECT_EQ(under, 0);
    }
}

// Pictures shown in a window of the board share its background colour, so no
// seam shows around them.
TEST(ArtworkBoard, DisplayPicturesMatchTheBoardBehindThem) {
    const QImage board = bitmap("board2");
    struct Case {
        const char* name;
        QPoint place;
    };
    const Case cases[] = {
        {"winner_paid", {256, 42}}, {"insert_coins", {211, 387}}, {"play4coins", {211, 387}},
        {"jackpot", {211, 387}},    {"handpay", {211, 387}},      {"hopperempty", {211, 387}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage picture = bitmap(c.name);
        const int w = picture.width() - 1, h = picture.height() - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
            EXPECT_EQ(picture.pixel(corner), board.pixel(c.place + corner))
                << "corner " << corner.x() << "," << corner.y();
    }
}

TEST(ArtworkTiles, NumberTilesDifferByTheirNumber) {
    EXPECT_NE(bitmap("c17"), bitmap("c71"));
    EXPECT_NE(bitmap("c1"), bitmap("c7"));
    EXPECT_NE(bitmap("c80"), bitmap("c8"));
}

// The tiles show the colours the player reads them by: their face and the
// colour of their mark or number.
TEST(ArtworkTiles, TilesShowTheirColours) {
    auto red = [](QRgb c) { return qRed(c) >= 150 && qGreen(c) < 80 && qBlue(c) < 80; };
    auto blue = [](QRgb c) { return qBlue(c) >= 150 && qRed(c) < 80 && qGreen(c) < 110; };
    auto yellow = [](QRgb c) { return qRed(c) >= 220 && qGreen(c) >= 200 && qBlue(c) < 80; };
    auto white = [](QRgb c) { return qRed(c) >= 235 && qGreen(c) >= 235 && qBlue(c) >= 235; };
    struct Case {
        const char* name;
        bool (*face)(QRgb);
        bool (*mark)(QRgb);
    };
    const Case cases[] = {{"hit", red, yellow}, {"check_mark", blue, white}, {"c17", red, white},
                          {"c71", red, white}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = bitmap(c.name).convertToFormat(QImage::Format_RGB32);
        int face = 0, mark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                face += c.face(image.pixel(x, y)) ? 1 : 0;
                mark += c.mark(image.pixel(x, y)) ? 1 : 0;
            }
        EXPECT_GT(face, image.width() * image.height() / 2);
        EXPECT_GT(mark, 20);
    }
}

// The brightness of a button's face: the grey of its most used colour.
int faceGrey(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> counts;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) ++counts[rgb.pixel(x, y)];
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return qGray(most->first);
}

// A button's three faces tell its states apart: the dim face is grey, the
// lit one white, the pressed one shaded.
TEST(ArtworkButtons, DimLitAndPressedFacesDiffer) {
    for (const std::string base : {"start", "erase", "play4", "betone"}) {
        SCOPED_TRACE(base);
        const QImage dim = bitmap(base + "_dim"), lit = bitmap(base + "_lit"), down = bitmap(base + "_lit_down");
        EXPECT_NE(dim, lit);
        EXPECT_NE(lit, down);
        EXPECT_GE(faceGrey(lit), 245);
        EXPECT_LT(faceGrey(dim) + 40, faceGrey(lit));
        EXPECT_LT(faceGrey(down) + 20, faceGrey(lit));
    }
    EXPECT_NE(bitmap("change_button_up"), bitmap("change_button_down"));
    EXPECT_LT(faceGrey(bitmap("change_button_down")) + 20, faceGrey(bitmap("change_button_up")));
}

bool blankCell(const QImage& image, const QRect& cell) {
    const QImage c = crop(image, cell.adjusted(2, 1, -1, -1));
    const QRgb first = c.pixel(0, 0);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.pixel(x, y) != first) return false;
    return true;
}

// Each paytable picture shows an amount in exactly the cells that pay, and
// the amounts grow with the coins.
TEST(ArtworkPaytable, AmountsAppearExactlyWhereTheTablePays) {
    using keno::qtui::art::paytableCell;
    const auto& rows = keno::qtui::art::paytableRows();
    for (int coins = 1; coins <= 4; ++coins) {
        const QImage picture = bitmap("pay" + std::to_string(coins));
        for (int spots = 2; spots <= 10; ++spots)
            for (int hits = 2; hits <= 10; ++hits) {
                SCOPED_TRACE(testing::Message() << coins << " coins, " << spots << " spots, " << hits << " hits");
                EXPECT_EQ(blankCell(picture, paytableCell(spots, hits)), rows[spots - 1][hits - 1] == 0);
            }
    }
    // Independently of the table: the top prize pays, a hit more than the
    // spots marked does not.
    EXPECT_FALSE(blankCell(bitmap("pay1"), paytableCell(10, 10)));
    EXPECT_TRUE(blankCell(bitmap("pay1"), paytableCell(2, 3)));
    EXPECT_TRUE(blankCell(bitmap("pay4"), paytableCell(9, 10)));
}

TEST(ArtworkPaytable, EachCoinCountHasItsOwnPicture) {
    using keno::qtui::art::paytableCell;
    for (int a = 1; a <= 4; ++a)
        for (int b = a + 1; b <= 4; ++b) {
            const QImage pa = bitmap("pay" + std::to_string(a)), pb = bitmap("pay" + std::to_string(b));
            EXPECT_NE(crop(pa, paytableCell(10, 10)), crop(pb, paytableCell(10, 10))) << a << " and " << b;
            EXPECT_NE(crop(pa, paytableCell(2, 2)), crop(pb, paytableCell(2, 2))) << a << " and " << b;
        }
}

// The settings window's background: the speed bar and its two captions
// (transparent labels) lie on the light green of the SET THE SPEED panel,
// whose blue caption sits above them, and the strip behind the buttons
// along the bottom stays black.
TEST(ArtworkShell, SpeedPanelHoldsTheSpeedBarAndItsCaptions) {
    const QImage back = bitmap("optionback").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(back.size(), QSize(443, 338));
    auto green = [](QRgb c) { return qGreen(c) >= 150 && qGreen(c) - qRed(c) >= 40 && qGreen(c) - qBlue(c) >= 40; };
    auto blue = [](QRgb c) { return qBlue(c) >= 150 && qBlue(c) - qRed(c) >= 80 && qBlue(c) - qGreen(c) >= 60; };

    // Label1 80,251 342x13; HScroll1 121,264 265x14; Label3 85,279 342x21;
    // and two pixels around them.
    const QRect controls = QRect(80, 251, 342, 13).united(QRect(121, 264, 265, 14)).united(QRect(85, 279, 342, 21));
    const QRect around = controls.adjusted(-2, -2, 2, 2);
    int notGreen = 0;
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x) notGreen += green(back.pixel(x, y)) ? 0 : 1;
    EXPECT_EQ(notGreen, 0);

    // The caption: blue letters between the panel's top and the first label.
    int captionInk = 0;
    for (int y = 218; y < around.top(); ++y)
        for (int x = around.left(); x <= around.right(); ++x) captionInk += blue(back.pixel(x, y)) ? 1 : 0;
    EXPECT_GT(captionInk, 100);

    int notBlack = 0;
    for (int y = back.height() - 30; y < back.height(); ++y)
        for (int x = 0; x < back.width(); ++x) notBlack += back.pixel(x, y) == qRgb(0, 0, 0) ? 0 : 1;
    EXPECT_EQ(notBlack, 0);
}

// The logos and the notice's icon lie on black windows: their edges are
// black, so no frame of another colour shows around them, yet each shows
// something.
TEST(ArtworkShell, PicturesOnBlackWindowsHaveBlackEdges) {
    for (const char* name : {"maker_logo", "title_logo", "round_icon"}) {
        SCOPED_TRACE(name);
        const QImage image = bitmap(name).convertToFormat(QImage::Format_RGB32);
        const int w = image.width() - 1, h = image.height() - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
            EXPECT_EQ(image.pixel(corner), qRgb(0, 0, 0)) << "corner " << corner.x() << "," << corner.y();
        int lit = 0;
        for (int y = 0; y <= h; ++y)
            for (int x = 0; x <= w; ++x) lit += qGray(image.pixel(x, y)) > 60 ? 1 : 0;
        EXPECT_GT(lit, image.width() * image.height() / 8);
    }
}

// The makers' logo names the makers the notices name.
TEST(ArtworkShell, MakerLogoNamesTheMakersOfTheNotices) {
    const std::string makers = keno::qtui::art::makerLogoLines().join(' ').toStdString();
    const std::pair<std::span<const keno::ControlRow>, const char*> notices[] = {
        {keno::splashControlRows(), "Label1"}, {keno::splashControlRows(), "Label2"},
        {keno::aboutControlRows(), "Label2"}};
    for (const auto& [rows, name] : notices) {
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.name == name; });
        ASSERT_NE(row, rows.end()) << name;
        const std::string notice = QString::fromUtf8(row->caption.data(), static_cast<qsizetype>(row->caption.size()))
                                       .toUpper()
                                       .toStdString();
        EXPECT_NE(notice.find(makers), std::string::npos) << notice << " does not name " << makers;
    }
}

// The notice's strip: a red face with black lettering on it.
TEST(ArtworkShell, CoinLimitStripIsRedWithBlackLetters) {
    const QImage strip = bitmap("600coins").convertToFormat(QImage::Format_RGB32);
    int red = 0, black = 0;
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x) {
            const QRgb c = strip.pixel(x, y);
            red += qRed(c) >= 150 && qGreen(c) < 80 && qBlue(c) < 80 ? 1 : 0;
            black += qRed(c) < 50 && qGreen(c) < 50 && qBlue(c) < 50 ? 1 : 0;
        }
    EXPECT_GT(red, strip.width() * strip.height() / 2);
    EXPECT_GT(black, 300);
}

}  // namespace
