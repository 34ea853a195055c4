// "board2", the game window's background: the cabinet of the machine. A red
// wooden frame with mitred corners holds a slate panel with the two blocks
// of number tiles, the meter windows and their captions, and below it the
// black button deck. The tiles and windows lie exactly under the window's
// controls (see machine/board_layout.cpp), so a control's picture hides the
// tile or window painted beneath it.

#include <cmath>
#include <utility>

#include <QRadialGradient>

#include "common/global.h"
#include "qt/artwork/artwork_paint.h"

namespace keno::qtui::art {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// The frame's inner edges: the slate panel, then the button deck below it.
constexpr QRect kSlateRect(28, 36, 584, 395);      // x 28..611, y 36..430
constexpr QRect kDeckRect(28, 433, 584, 41);       // y 433..473
constexpr int kRailLeft = 28, kRailRight = 28, kRailTop = 36, kRailBottom = 6;

// Meter windows, each around the label that shows its value.
constexpr QRect kSpotsWindow(91, 42, 48, 38);      // spots_marked 96,45 39x33
constexpr QRect kHitsWindow(500, 42, 41, 38);      // hits_label 506,43 29x31
constexpr QRect kCoinsWindow(126, 400, 32, 29);    // coinsin_label 131,404 22x23
constexpr QRect kCreditsWindow(455, 400, 92, 29);  // credits_label 458,405 85x18
constexpr QRect kBottomDisplay(211, 387, 208, 38); // bottom_display: its pictures cover this exactly
constexpr QRect kTopPlaque(250, 39, 141, 41);      // around top_display 256,42 and paid_label 290,55

// The two blocks of tiles sit in a dark well each.
constexpr QRect kUpperWell(88, 83, 461, 140);      // spots 1 to 40
constexpr QRect kLowerWell(86, 235, 464, 145);     // spots 41 to 80

// --- wood
constexpr std::array<QRgb, 6> kWood = {
    qRgb(92, 14, 10), qRgb(112, 22, 14), qRgb(132, 30, 18), qRgb(150, 38, 22), qRgb(166, 48, 28), qRgb(184, 64, 36),
};
constexpr QRgb kWoodHighlight = qRgb(214, 104, 66);
constexpr QRgb kWoodShadow = qRgb(58, 6, 4);

// A deterministic hash, so the grain is the same on every run.
std::uint32_t hash(std::uint32_t a, std::uint32_t b) {
    std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}

// The shade of the grain at a point of a rail: along runs with the grain,
// across over it. Long wavy bands, a few darker streaks, a little noise.
QRgb grain(double along, double across, std::uint32_t rail) {
    const double phase = static_cast<double>(rail) * 1.9;
    // g bends the lines of the grain; v is the shade along one line.
    const double g = across + 2.6 * std::sin(along * 0.019 + phase) +
                     1.1 * std::sin(along * 0.071 + across * 0.2 + phase);
    double v = 0.55 * std::sin(g * 0.62) + 0.30 * std::sin(g * 1.53 + 0.7 + phase) + 0.15 * std::sin(g * 3.9);
    const auto streak = hash(static_cast<std::uint32_t>(along / 7), static_cast<std::uint32_t>(g * 2 + 1000));
    if ((streak & 0x1f) == 0) v -= 0.45;  // a short dark streak
    const auto speck = hash(static_cast<std::uint32_t>(along), static_cast<std::uint32_t>(across) + rail);
    v += (static_cast<double>(speck & 0xff) / 255.0 - 0.5) * 0.18;
    const int level = std::clamp(static_cast<int>((v + 1.0) / 2.0 * static_cast<double>(kWood.size())), 0,
                                 static_cast<int>(kWood.size()) - 1);
    return kWood[static_cast<std::size_t>(level)];
}

// Fills the whole picture with the frame's wood: horizontal grain on the
// top and bottom rails, vertical on the sides, meeting in mitres.
void paintWood(QImage& image) {
    for (int y = 0; y < kHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            const double l = static_cast<double>(x) / kRailLeft;
            const double r = static_cast<double>(kWidth - 1 - x) / kRailRight;
            const double t = static_cast<double>(y) / kRailTop;
            const double b = static_cast<double>(kHeight - 1 - y) / kRailBottom;
            const double m = std::min({l, r, t, b});
            if (m == t) line[x] = grain(x, y, 0);
            else if (m == b) line[x] = grain(x, kHeight - 1 - y, 1);
            else if (m == l) line[x] = grain(y, x, 2);
            else line[x] = grain(y, kWidth - 1 - x, 3);
        }
    }
}

void paintFrameEdges(QPainter& p) {
    // The outer edge catches the light; the mitre joints show as fine lines.
    p.fillRect(QRect(0, 0, kWidth, 1), QColor(kWoodHighlight));
    p.fillRect(QRect(0, 0, 1, kHeight), QColor(kWoodHighlight));
    p.fillRect(QRect(0, kHeight - 1, kWidth, 1), QColor(kWoodShadow));
    p.fillRect(QRect(kWidth - 1, 0, 1, kHeight), QColor(kWoodShadow));
    p.setPen(QColor(kWood[0]));
    p.drawLine(1, 1, kRailLeft - 1, kRailTop - 1);
    p.drawLine(kWidth - 2, 1, kWidth - kRailRight, kRailTop - 1);
}

// A brass screw head with its slot.
void paintScrew(QPainter& p, QPointF c) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QRadialGradient g(c - QPointF(1.5, 1.5), 6);
    g.setColorAt(0, QColor(kBrassLight));
    g.setColorAt(0.6, QColor(kBrass));
    g.setColorAt(1, QColor(kBrassDark));
    p.setPen(QPen(QColor(kWoodShadow), 1));
    p.setBrush(g);
    p.drawEllipse(c, 5.5, 5.5);
    p.setPen(QPen(QColor(kBrassDark), 1.6));
    p.drawLine(c + QPointF(-3.2, 2.2), c + QPointF(3.2, -2.2));
    p.restore();
}

// Text with a dark shadow one pixel down and right, as if engraved.
void paintCaption(QPainter& p, const QRectF& box, const QStringList& lines, int maxPixels, QRgb colour,
                  QRgb shadow = qRgb(0, 0, 0)) {
    const QFont font = fitFont(lines, box.size() - QSizeF(1, 1), maxPixels);
    drawCentredLines(p, box.translated(1, 1), lines, font, QColor(shadow));
    drawCentredLines(p, box, lines, font, QColor(colour));
}

// A black window let into the slate, with a thin brass rim.
void paintMeterWindow(QPainter& p, const QRect& r) {
    p.fillRect(r.adjusted(-1, -1, 1, 1), QColor(kBrassDark));
    fillInset(p, r, QColor(kDisplayBlack), QColor(kSlateDark), QColor(kSlateLight), 2);
}

void paintSlate(QPainter& p) {
    // Frame shadow, brass trim, then the slate itself.
    p.fillRect(kSlateRect.adjusted(-3, -3, 3, 3), QColor(kWoodShadow));
    p.fillRect(kSlateRect.adjusted(-2, -2, 2, 2), QColor(kBrass));
    p.fillRect(QRect(kSlateRect.left() - 2, kSlateRect.top() - 2, kSlateRect.width() + 4, 1), QColor(kBrassLight));
    p.fillRect(QRect(kSlateRect.left() - 2, kSlateRect.top() - 2, 1, kSlateRect.height() + 4), QColor(kBrassLight));
    fillInset(p, kSlateRect, QColor(kSlate), QColor(kSlateDark), QColor(kSlateLight), 2);
}

void paintDeck(QPainter& p) {
    p.fillRect(kDeckRect.adjusted(-1, -1, 1, 1), QColor(kWoodShadow));
    fillInset(p, kDeckRect, QColor(10, 10, 12), QColor(0, 0, 0), QColor(60, 60, 66), 1);
    // A chrome strip along the deck's top edge.
    p.fillRect(QRect(kDeckRect.left() + 1, kDeckRect.top() + 1, kDeckRect.width() - 2, 1), QColor(96, 96, 104));
}

void paintWell(QPainter& p, const QRect& r) {
    p.fillRect(r.adjusted(-1, -1, 1, 1), QColor(kSlateDark));
    fillInset(p, r, QColor(16, 24, 48), QColor(6, 10, 22), QColor(kSlateLight), 2);
}

void paintTiles(QPainter& p) {
    constexpr TileLook kBlue{kBlueTile, kBlueTileLight, kBlueTileShade, kBlueTileText};
    for (int n = 1; n <= kSpots; ++n) drawTile(p, paintedTileRect(n), kBlue, QString::number(n), 17);
}

// The title runs along both side rails, reading upwards on the left and
// downwards on the right: the top rail is where the autoplay progress shows,
// so nothing painted there may lie under it.
void paintRailTitles(QPainter& p) {
    QFont font = artFont(16);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    const QStringList title{QStringLiteral("CORVANA VIDEO KENO")};
    const qreal middle = (kSlateRect.top() + kSlateRect.bottom()) / 2.0;
    for (const auto& [x, angle] : {std::pair(kRailLeft / 2.0, -90.0), std::pair(kWidth - kRailRight / 2.0, 90.0)}) {
        p.save();
        p.translate(x, middle);
        p.rotate(angle);
        const QRectF box(-170, -kRailLeft / 2.0, 340, kRailLeft);
        drawCentredLines(p, box.translated(1, 1), title, font, QColor(kWoodShadow));
        drawCentredLines(p, box, title, font, QColor(kBrassLight));
        p.restore();
    }
}

}  // namespace

QImage drawBoard() {
    QImage image = canvas(kWidth, kHeight, kWood[2]);
    paintWood(image);
    QPainter p(&image);
    paintFrameEdges(p);
    paintSlate(p);
    paintDeck(p);
    paintRailTitles(p);
    // The top screws sit low on the rail, clear of the autoplay text above.
    for (QPointF c : {QPointF(14, 22), QPointF(625, 22), QPointF(14, 455), QPointF(625, 455)}) paintScrew(p, c);

    paintWell(p, kUpperWell);
    paintWell(p, kLowerWell);
    paintTiles(p);

    // Top: spots marked on the left, the win in the middle, hits on the right.
    paintMeterWindow(p, kSpotsWindow);
    paintMeterWindow(p, kHitsWindow);
    paintCaption(p, QRectF(144, 42, 100, 38), {QStringLiteral("SPOTS"), QStringLiteral("MARKED")}, 15, kCaption);
    paintCaption(p, QRectF(396, 42, 100, 38), {QStringLiteral("HITS")}, 17, kCaption);
    p.setPen(QColor(kBrassDark));
    p.drawRect(kTopPlaque.adjusted(0, 0, -1, -1));
    p.setPen(QColor(kSlateDark));
    p.drawRect(kTopPlaque.adjusted(1, 1, -2, -2));

    // Bottom: coins in on the left, the message display, credits on the right.
    paintMeterWindow(p, kCoinsWindow);
    paintMeterWindow(p, kCreditsWindow);
    paintMeterWindow(p, kBottomDisplay.adjusted(-3, -3, 3, 3));
    paintCaption(p, QRectF(36, 400, 86, 29), {QStringLiteral("COINS IN")}, 13, kCaption);
    paintCaption(p, QRectF(550, 400, 60, 29), {QStringLiteral("CREDITS")}, 13, kCaption);
    p.end();
    return toIndexed8(image);
}

}  // namespace keno::qtui::art
