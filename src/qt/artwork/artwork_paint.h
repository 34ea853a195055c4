#pragma once
// Shared colours, fonts and drawing helpers of the artwork, and the drawing
// functions of each theme. Internal to src/qt/artwork: the rest of the
// program asks artwork.h for pictures by name.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>

namespace keno::qtui::art {

// --- the house colours. A few flat colours keep every picture well inside
// a 256-colour palette; those shared between pictures (the slate behind
// "winner_paid", the black of the display windows) must match exactly.
inline constexpr QRgb kSlate = qRgb(44, 58, 72);
inline constexpr QRgb kSlateLight = qRgb(78, 96, 112);
inline constexpr QRgb kSlateDark = qRgb(24, 32, 40);
inline constexpr QRgb kDisplayBlack = qRgb(0, 0, 0);
inline constexpr QRgb kCaption = qRgb(255, 214, 64);
inline constexpr QRgb kBrass = qRgb(212, 168, 72);
inline constexpr QRgb kBrassLight = qRgb(250, 222, 140);
inline constexpr QRgb kBrassDark = qRgb(122, 88, 30);

inline constexpr QRgb kBlueTile = qRgb(158, 208, 244);
inline constexpr QRgb kBlueTileLight = qRgb(226, 244, 255);
inline constexpr QRgb kBlueTileShade = qRgb(86, 136, 186);
inline constexpr QRgb kBlueTileText = qRgb(16, 30, 86);

inline constexpr QRgb kRedTile = qRgb(204, 28, 28);
inline constexpr QRgb kRedTileLight = qRgb(255, 120, 104);
inline constexpr QRgb kRedTileShade = qRgb(112, 8, 8);

inline constexpr QRgb kMarkTile = qRgb(28, 68, 200);
inline constexpr QRgb kMarkTileLight = qRgb(120, 160, 255);
inline constexpr QRgb kMarkTileShade = qRgb(10, 28, 110);

inline constexpr QRgb kMessageRed = qRgb(255, 34, 24);
inline constexpr QRgb kMessageWhite = qRgb(255, 255, 255);
inline constexpr QRgb kMessageGreen = qRgb(40, 230, 60);
inline constexpr QRgb kTickYellow = qRgb(255, 228, 0);

// --- fonts: bold sans at a size in pixels, so the pictures do not move with
// the screen's dpi. Liberation Sans first, DejaVu Sans where it is missing.
QFont artFont(int pixelSize, bool bold = true);

// The largest font from maxPixels down to minPixels in which every line fits
// inside box (lines stacked, each line's ink centred). Condensed as a last
// resort.
QFont fitFont(const QStringList& lines, QSizeF box, int maxPixels, int minPixels = 7);

// Draws the lines centred in box, the ink of the block of lines centred both
// ways (capitals and digits sit in the middle, not on a baseline).
void drawCentredLines(QPainter& p, const QRectF& box, const QStringList& lines, const QFont& font,
                      QColor colour, qreal lineGap = 2);

// A flat face with a bevel: light on the top and left, shade on the bottom
// and right, each `width` pixels.
void fillBevelled(QPainter& p, const QRect& r, QColor face, QColor light, QColor shade, int width = 1);

// An inset (sunk) window: shade on the top and left, light on the bottom and
// right, filled with `inside`.
void fillInset(QPainter& p, const QRect& r, QColor inside, QColor shade, QColor light, int width = 2);

// A numbered or plain tile: bevelled face and centred text.
struct TileLook {
    QRgb face, light, shade, text;
};
void drawTile(QPainter& p, const QRect& r, const TileLook& look, const QString& text, int textPixels);

// A tick mark in r, stroked in colour.
void drawTick(QPainter& p, const QRectF& r, QColor colour, qreal width);

// An RGB32 canvas of the given size filled with colour; and its conversion
// to 8 bits per pixel with a palette computed for the picture.
QImage canvas(int w, int h, QRgb fill);
QImage toIndexed8(const QImage& picture);

// --- the spot grid as painted on "board2": tile n covers the part of spot
// n's rectangle that every picture drawn over the spot ("c"n at x+1, y-1;
// "hit" at x+1, y; "check_mark" at x, y) also covers, so an overlaid tile
// hides the painted one completely.
QRect paintedTileRect(int n);

// --- the pictures, by theme
QImage drawBoard();                    // artwork_board.cpp
QImage drawNumberTile(int n);          // artwork_tiles.cpp
QImage drawHitTile();
QImage drawCheckTile();
QImage drawWinnerPaid();               // artwork_messages.cpp
QImage drawInsertCoins();
QImage drawPlay4Coins();
QImage drawJackpot();
QImage drawHandPay();
QImage drawHopperEmpty();
enum class FaceLook { Dim, Lit, LitDown };
QImage drawButtonFace(const QStringList& lines, int width, FaceLook look);  // artwork_buttons.cpp
QImage drawChangeFace(bool down);
QImage drawIcon();                     // artwork_icon.cpp
QImage drawOptionBack();               // artwork_shell.cpp
QImage draw600Coins();
QImage drawMakerLogo();
// The words of the makers' logo, the big wordmark first: the name the
// notices give the makers.
QStringList makerLogoLines();
QImage drawTitleLogo();
QImage drawRoundIcon();

// --- the paytable pictures (artwork_paytable.cpp)
using PaytableRows = std::array<std::array<double, 10>, 10>;
// Credits paid per coin, indexed [spots marked - 1][hits - 1].
const PaytableRows& paytableRows();
inline constexpr int kPaytableWidth = 360;
inline constexpr int kPaytableHeight = 190;
// The cell of the paytable picture that shows spots marked (2 to 10) against
// hits (2 to 10).
QRect paytableCell(int spots, int hits);
QImage drawPaytable(int coins);

}  // namespace keno::qtui::art
