// The message pictures of the two displays: "winner_paid" above the paid
// count, on the slate of the panel, and the bottom display's messages, on
// the black of its window.

#include "qt/artwork/artwork_paint.h"

namespace keno::qtui::art {
namespace {

constexpr int kDisplayWidth = 208;
constexpr int kDisplayHeight = 38;

// One or more lines, each in its own colour, centred on black. Lines share
// one font size, the largest at which all fit.
struct MessageLine {
    QString text;
    QRgb colour;
};

// A lit display's letters bleed a little light around them: a dim halo one
// pixel wide under the letters.
void drawLitLine(QPainter& p, const QRectF& box, const QString& text, const QFont& font, QRgb colour) {
    const QColor halo(qRed(colour) * 2 / 7, qGreen(colour) * 2 / 7, qBlue(colour) * 2 / 7);
    for (const QPointF d : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
        drawCentredLines(p, box.translated(d), {text}, font, halo);
    drawCentredLines(p, box, {text}, font, QColor(colour));
}

QImage drawDisplayMessage(const std::vector<MessageLine>& lines, int maxPixels) {
    QImage image = canvas(kDisplayWidth, kDisplayHeight, kDisplayBlack);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const QRectF box = QRectF(image.rect()).adjusted(9, 4, -9, -4);
    QStringList texts;
    for (const MessageLine& l : lines) texts << l.text;
    const QFont font = fitFont(texts, box.size(), maxPixels);
    // Lay the lines out as one block, then draw each in its colour.
    const qreal gap = 3;
    const qreal lineHeight = (box.height() - gap * static_cast<qreal>(lines.size() - 1)) /
                             static_cast<qreal>(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QRectF lineBox(box.left(), box.top() + static_cast<qreal>(i) * (lineHeight + gap), box.width(),
                             lineHeight);
        drawLitLine(p, lineBox, lines[i].text, font, lines[i].colour);
    }
    p.end();
    return toIndexed8(image);
}

}  // namespace

QImage drawWinnerPaid() {
    QImage image = canvas(129, 19, kSlate);
    QPainter p(&image);
    const QRectF box = QRectF(image.rect()).adjusted(3, 2, -3, -2);
    const QStringList text{QStringLiteral("WINNER PAID")};
    drawCentredLines(p, box, text, fitFont(text, box.size(), 15), QColor(kMessageRed));
    p.end();
    return toIndexed8(image);
}

QImage drawInsertCoins() { return drawDisplayMessage({{QStringLiteral("INSERT COINS"), kMessageRed}}, 24); }

QImage drawPlay4Coins() { return drawDisplayMessage({{QStringLiteral("Play 4 Coins!"), kMessageWhite}}, 24); }

QImage drawJackpot() { return drawDisplayMessage({{QStringLiteral("JACKPOT"), kMessageRed}}, 26); }

QImage drawHandPay() { return drawDisplayMessage({{QStringLiteral("HAND PAY"), kMessageWhite}}, 26); }

QImage drawHopperEmpty() {
    return drawDisplayMessage(
        {{QStringLiteral("HOPPER EMPTY"), kMessageGreen}, {QStringLiteral("Call Attendant"), kMessageRed}}, 16);
}

}  // namespace keno::qtui::art
