// The paytable pictures "pay1" to "pay4" of the settings window: the credits
// paid for 1 to 4 coins, spots marked down the side, spots hit across.

#include "machine/paytable.h"
#include "qt/artwork/artwork_paint.h"

namespace keno::qtui::art {
namespace {

// The layout: one heading row and one heading column, then 9 by 9 cells for
// 2 to 10 spots marked against 2 to 10 hits.
constexpr int kHeadingWidth = 54;
constexpr int kCellWidth = 34;
constexpr int kCellHeight = 19;
static_assert(kHeadingWidth + 9 * kCellWidth == kPaytableWidth);
static_assert(10 * kCellHeight == kPaytableHeight);

// A win above this many credits is a jackpot, partly paid by hand; the
// pictures show those amounts in their own colour.
constexpr double kJackpotLimit = 600;

constexpr QRgb kHeadingFace = qRgb(22, 40, 112);
constexpr QRgb kHeadingText = qRgb(255, 214, 64);
constexpr QRgb kRowEven = qRgb(0, 0, 0);
constexpr QRgb kRowOdd = qRgb(18, 22, 36);
constexpr QRgb kGrid = qRgb(70, 82, 110);
constexpr QRgb kValueText = qRgb(255, 255, 255);
constexpr QRgb kJackpotText = qRgb(255, 72, 48);

}  // namespace

// The pictures show the very table the payout reads.
const PaytableRows& paytableRows() { return keno::kPaytable; }

QRect paytableCell(int spots, int hits) {
    return QRect(kHeadingWidth + (hits - 2) * kCellWidth, (spots - 1) * kCellHeight, kCellWidth, kCellHeight);
}

QImage drawPaytable(int coins) {
    QImage image = canvas(kPaytableWidth, kPaytableHeight, kRowEven);
    QPainter p(&image);
    const PaytableRows& rows = paytableRows();

    // One size for every amount: the size at which the widest fits.
    QString widest;
    for (int spots = 2; spots <= 10; ++spots)
        for (int hits = 2; hits <= 10; ++hits) {
            const QString s = QString::number(rows[spots - 1][hits - 1] * coins, 'f', 0);
            if (s.size() > widest.size()) widest = s;
        }
    const QSizeF cellInside(kCellWidth - 4, kCellHeight - 4);
    const QFont valueFont = fitFont({widest}, cellInside, 13);
    const QFont headingFont = fitFont({QStringLiteral("10")}, cellInside, 13);

    // The headings: the corner, the hits across the top, the spots marked
    // down the side.
    const QRect corner(0, 0, kHeadingWidth, kCellHeight);
    p.fillRect(QRect(0, 0, kPaytableWidth, kCellHeight), QColor(kHeadingFace));
    p.fillRect(QRect(0, 0, kHeadingWidth, kPaytableHeight), QColor(kHeadingFace));
    const QStringList cornerText{QStringLiteral("MARK\\HIT")};
    drawCentredLines(p, QRectF(corner).adjusted(2, 2, -2, -2), cornerText,
                     fitFont(cornerText, QSizeF(kHeadingWidth - 4, kCellHeight - 4), 11), QColor(kHeadingText));
    for (int n = 2; n <= 10; ++n) {
        const QRect across = paytableCell(2, n).translated(0, -kCellHeight);
        drawCentredLines(p, across, {QString::number(n)}, headingFont, QColor(kHeadingText));
        const QRect down(0, paytableCell(n, 2).top(), kHeadingWidth, kCellHeight);
        drawCentredLines(p, down, {QString::number(n)}, headingFont, QColor(kHeadingText));
    }

    // The amounts: a blank cell pays nothing.
    for (int spots = 2; spots <= 10; ++spots) {
        const QRect rowRect(kHeadingWidth, paytableCell(spots, 2).top(), kPaytableWidth - kHeadingWidth,
                            kCellHeight);
        p.fillRect(rowRect, QColor(spots % 2 == 0 ? kRowEven : kRowOdd));
        for (int hits = 2; hits <= 10; ++hits) {
            const double credits = rows[spots - 1][hits - 1] * coins;
            if (credits <= 0) continue;
            drawCentredLines(p, paytableCell(spots, hits), {QString::number(credits, 'f', 0)}, valueFont,
                             QColor(credits > kJackpotLimit ? kJackpotText : kValueText));
        }
    }

    // The grid: a line right of the headings and under the heading row, and
    // faint lines between the columns.
    p.fillRect(QRect(kHeadingWidth - 1, 0, 1, kPaytableHeight), QColor(kHeadingText));
    p.fillRect(QRect(0, kCellHeight - 1, kPaytableWidth, 1), QColor(kHeadingText));
    for (int hits = 3; hits <= 10; ++hits)
        p.fillRect(QRect(paytableCell(2, hits).left(), kCellHeight, 1, kPaytableHeight - kCellHeight),
                   QColor(kGrid));
    p.end();
    return toIndexed8(image);
}

}  // namespace keno::qtui::art
