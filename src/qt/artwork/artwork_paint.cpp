// Fonts, text placement, bevels and tiles shared by every theme.

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPen>

#include <cmath>
#include <vector>

#include "machine/board.h"
#include "qt/artwork/artwork_paint.h"

namespace keno::qtui::art {

// Builds the fonts and painting primitives that the artwork painters share. fitFont searches font
// sizes through linesFit, which measures each line's ink box with the same 2-pixel gap that
// drawCentredLines uses by default, so a fitted font lays out as it was measured. drawCentredLines
// places text by its ink rather than by its baseline or advance box. fillInset reuses fillBevelled
// with light and shade swapped, and drawTile combines fillBevelled with drawCentredLines.
QFont artFont(int pixelSize, bool bold) {
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    // Hinting follows the platform's settings otherwise; full hinting keeps
    // the small captions crisp and the same on every desktop.
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

namespace {

// Uses tight ink bounds rather than advance widths, so side bearings do not count; the first line
// wider than the box fails the whole check at once.
bool linesFit(const QStringList& lines, QSizeF box, const QFont& font, qreal lineGap) {
    const QFontMetricsF fm(font);
    qreal height = 0;
    for (const QString& line : lines) {
        const QRectF ink = fm.tightBoundingRect(line);
        if (ink.width() > box.width()) return false;
        height += ink.height();
    }
    height += lineGap * static_cast<qreal>(lines.size() - 1);
    return height <= box.height();
}

}  // namespace

QFont fitFont(const QStringList& lines, QSizeF box, int maxPixels, int minPixels) {
    for (int px = maxPixels; px >= minPixels; --px) {
        const QFont f = artFont(px);
        if (linesFit(lines, box, f, 2)) return f;
    }
    for (int px = maxPixels; px >= minPixels; --px) {
        QFont f = artFont(px);
        f.setStretch(QFont::Condensed);
        if (linesFit(lines, box, f, 2)) return f;
    }
    // Nothing fitted, so the smallest condensed font is returned anyway and the text may overflow
    // the box.
    QFont f = artFont(minPixels);
    f.setStretch(QFont::Condensed);
    return f;
}

void drawCentredLines(QPainter& p, const QRectF& box, const QStringList& lines, const QFont& font,
                      QColor colour, qreal lineGap) {
    const QFontMetricsF fm(font);
    // Lines of capitals share one ink height so that two lines sit evenly;
    // a line with ascenders or descenders uses its own.
    std::vector<QRectF> inks;
    qreal total = 0;
    for (const QString& line : lines) {
        inks.push_back(fm.tightBoundingRect(line));
        total += inks.back().height();
    }
    total += lineGap * static_cast<qreal>(lines.size() - 1);

    p.save();
    p.setFont(font);
    p.setPen(colour);
    // top is where the block's ink starts; subtracting ink.top(), which is negative above the
    // baseline, turns it into a baseline: centre 19, one line of ink top -11 and height 11 gives
    // top 13.5 and baseline 24.5.
    qreal top = box.center().y() - total / 2;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRectF& ink = inks[static_cast<std::size_t>(i)];
        // Subtracting ink.left() removes the left bearing, so the ink itself is centred.
        const qreal x = box.center().x() - ink.width() / 2 - ink.left();
        const qreal baseline = top - ink.top();
        p.drawText(QPointF(std::round(x), std::round(baseline)), lines[i]);
        top += ink.height() + lineGap;
    }
    p.restore();
}

void fillBevelled(QPainter& p, const QRect& r, QColor face, QColor light, QColor shade, int width) {
    p.fillRect(r, face);
    for (int i = 0; i < width; ++i) {
        const QRect e = r.adjusted(i, i, -i, -i);
        p.fillRect(QRect(e.left(), e.top(), e.width(), 1), light);
        p.fillRect(QRect(e.left(), e.top(), 1, e.height()), light);
        // Shade starts one pixel in, so the top-right and bottom-left corner pixels stay light.
        p.fillRect(QRect(e.left() + 1, e.bottom(), e.width() - 1, 1), shade);
        p.fillRect(QRect(e.right(), e.top() + 1, 1, e.height() - 1), shade);
    }
}

void fillInset(QPainter& p, const QRect& r, QColor inside, QColor shade, QColor light, int width) {
    // An inset is a bevel with light and shade swapped: the shade goes top and left.
    fillBevelled(p, r, inside, shade, light, width);
}

void drawTile(QPainter& p, const QRect& r, const TileLook& look, const QString& text, int textPixels) {
    fillBevelled(p, r, QColor(look.face), QColor(look.light), QColor(look.shade), 2);
    // Soften the two bevel corners where light meets shade.
    p.fillRect(QRect(r.right() - 1, r.top(), 2, 2), QColor(look.face));
    p.fillRect(QRect(r.left(), r.bottom() - 1, 2, 2), QColor(look.face));
    if (!text.isEmpty())
        drawCentredLines(p, QRectF(r).adjusted(2, 2, -2, -2), {text}, artFont(textPixels), QColor(look.text));
}

void drawTick(QPainter& p, const QRectF& r, QColor colour, qreal width) {
    QPainterPath path;
    path.moveTo(r.left() + r.width() * 0.12, r.top() + r.height() * 0.55);
    path.lineTo(r.left() + r.width() * 0.40, r.top() + r.height() * 0.88);
    path.lineTo(r.left() + r.width() * 0.90, r.top() + r.height() * 0.10);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

// RGB32 has no alpha; toIndexed8 later reduces it to a palette.
QImage canvas(int w, int h, QRgb fill) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

QRect paintedTileRect(int n) {
    const SpotRect s = spotRect(n);
    // The one-pixel shift right and the 41x26 size keep the tile inside every overlay picture
    // drawn over the spot.
    return QRect(s.x + 1, s.y, 41, 26);
}

}  // namespace keno::qtui::art
