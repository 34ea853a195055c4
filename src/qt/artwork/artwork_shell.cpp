// The pictures of the windows around the game: the settings window's
// background ("optionback"), the new-game notice's strip ("600coins") and
// icon ("round_icon"), and the logos of the splash and the about box
// ("maker_logo", "title_logo"). All but the strip lie on black windows, so
// their backgrounds are black.

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

#include "qt/artwork/artwork_paint.h"

namespace keno::qtui::art {
namespace {

// --- shared by the pictures of this file

// One line of text as a path, its ink centred in box on whole pixels.
QPainterPath centredTextPath(const QString& text, const QFont& font, const QRectF& box) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QPointF shift = box.center() - path.boundingRect().center();
    path.translate(std::round(shift.x()), std::round(shift.y()));
    return path;
}

// A sphere's shading: light from the upper left.
QRadialGradient sphereShade(QPointF centre, qreal radius, QColor light, QColor face, QColor dark) {
    QRadialGradient g(centre, radius, centre + QPointF(-radius * 0.38, -radius * 0.42));
    g.setColorAt(0, light);
    g.setColorAt(0.55, face);
    g.setColorAt(1, dark);
    return g;
}

// --- "optionback", the settings window's client area (443 x 338)

constexpr int kOptionWidth = 443;
constexpr int kOptionHeight = 338;

// The SET THE SPEED panel: around the speed bar (121,264 265x14) and its
// two captions (80,251 342x13 and 85,279 342x21), clear of the buttons
// along the bottom (y 312..337).
constexpr QRect kSpeedPanel(70, 222, 363, 85);  // x 70..432, y 222..306
constexpr QRect kSpeedCaption(74, 226, 355, 21);  // y 226..246, above the first caption

constexpr QRgb kOptionRed = qRgb(232, 28, 28);
constexpr QRgb kPanelGreen = qRgb(168, 236, 156);
constexpr QRgb kPanelGreenLight = qRgb(222, 255, 214);
constexpr QRgb kPanelGreenShade = qRgb(64, 132, 60);
constexpr QRgb kPanelBlue = qRgb(0, 40, 196);

// A title line in white block letters, cut out of a slab that recedes to the
// lower right.
void drawBlockLine(QPainter& p, const QString& text, const QFont& font, const QRectF& box, int depth) {
    const QPainterPath face = centredTextPath(text, font, box.adjusted(0, 0, -depth, -depth));
    for (int i = depth; i >= 1; --i) {
        const int level = 150 - 90 * i / depth;
        p.fillPath(face.translated(i, i), QColor(level, level, level + 12));
    }
    p.fillPath(face, QColor(255, 255, 255));
}

}  // namespace

QImage drawOptionBack() {
    QImage image = canvas(kOptionWidth, kOptionHeight, kDisplayBlack);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    // The invitation across the top, in red small capitals.
    QFont invitation = artFont(15);
    invitation.setCapitalization(QFont::SmallCaps);
    invitation.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    drawCentredLines(p, QRectF(40, 3, 400, 18), {QStringLiteral("Select Game Menu To Play")}, invitation,
                     QColor(kOptionRed));

    // KENO and JACKPOT down the left edge, letter above letter, a small
    // diamond between the two words.
    const QString column = QStringLiteral("KENO*JACKPOT");
    const QFont columnFont = artFont(19);
    const qreal slot = 276.0 / static_cast<qreal>(column.size());
    for (qsizetype i = 0; i < column.size(); ++i) {
        const QRectF box(4, 28 + slot * static_cast<qreal>(i), 30, slot);
        if (column[i] == QLatin1Char('*')) {
            p.save();
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(kOptionRed));
            const QPointF c = box.center();
            p.drawPolygon(QPolygonF({c + QPointF(0, -5), c + QPointF(4, 0), c + QPointF(0, 5), c + QPointF(-4, 0)}));
            p.restore();
            continue;
        }
        drawCentredLines(p, box, {QString(column[i])}, columnFont, QColor(255, 255, 255));
    }

    // The game's title on three rows, one size for all.
    p.setRenderHint(QPainter::Antialiasing, true);
    const QStringList title{QStringLiteral("CORVANA"), QStringLiteral("VIDEO"), QStringLiteral("KENO")};
    constexpr int kDepth = 4;
    const QRectF titleArea(44, 26, 392, 190);
    const qreal rowHeight = titleArea.height() / 3;
    const QFont titleFont = fitFont({title[0]}, QSizeF(titleArea.width() - kDepth - 8, rowHeight - kDepth - 16), 80);
    for (qsizetype i = 0; i < title.size(); ++i) {
        const QRectF row(titleArea.left(), titleArea.top() + rowHeight * static_cast<qreal>(i), titleArea.width(),
                         rowHeight);
        drawBlockLine(p, title[i], titleFont, row, kDepth);
    }
    p.setRenderHint(QPainter::Antialiasing, false);

    // The speed panel, light green with a bevel, its caption at the top.
    fillBevelled(p, kSpeedPanel, QColor(kPanelGreen), QColor(kPanelGreenLight), QColor(kPanelGreenShade), 2);
    const QStringList caption{QStringLiteral("SET THE SPEED")};
    drawCentredLines(p, kSpeedCaption, caption, fitFont(caption, QSizeF(kSpeedCaption.size()) - QSizeF(8, 4), 17),
                     QColor(kPanelBlue));
    p.end();
    return toIndexed8(image);
}

// --- "600coins", the new-game notice's strip (300 x 30)

QImage draw600Coins() {
    QImage image = canvas(300, 30, kDisplayBlack);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    fillBevelled(p, image.rect(), QColor(kRedTile), QColor(kRedTileLight), QColor(kRedTileShade), 2);
    const QRectF box = QRectF(image.rect()).adjusted(7, 5, -7, -5);
    const QStringList text{QStringLiteral("THIS MACHINE PAYS 600 COINS MAXIMUM")};
    drawCentredLines(p, box, text, fitFont(text, box.size(), 16), QColor(0, 0, 0));
    p.end();
    return toIndexed8(image);
}

// --- "maker_logo", the maker's logo of the splash and the about box (370 x 120)

namespace {

// The emblem's colours, blade by blade clockwise from the top; the rule
// under the wordmark repeats them.
constexpr QRgb kEmblemColours[] = {qRgb(232, 52, 60), qRgb(246, 146, 30), qRgb(246, 214, 40),
                                   qRgb(54, 184, 88), qRgb(36, 140, 222), qRgb(132, 72, 204)};

// The maker's emblem: a ring of six coloured blades around a dark eye, like
// a camera's iris, in a circle of the given radius.
void drawIris(QPainter& p, QPointF centre, qreal radius) {
    p.save();
    p.setPen(Qt::NoPen);
    const qreal inner = radius * 0.42;
    for (int k = 0; k < 6; ++k) {
        // Each blade: from the inner circle at one angle, out to the rim
        // 60 degrees on, and back along the rim, curved like a pinwheel.
        const qreal a0 = (static_cast<qreal>(k) * 60.0 - 90.0) * std::numbers::pi / 180.0;
        const qreal a1 = a0 + std::numbers::pi / 3.0;
        auto at = [&](qreal angle, qreal r) { return centre + QPointF(std::cos(angle) * r, std::sin(angle) * r); };
        QPainterPath blade;
        blade.moveTo(at(a0, inner));
        blade.quadTo(at(a0 + 0.55, radius * 0.62), at(a1, radius));
        blade.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                    -a1 * 180.0 / std::numbers::pi, 60.0);
        blade.quadTo(at(a0 - 0.05, radius * 0.7), at(a0, inner));
        blade.closeSubpath();
        QLinearGradient shade(at(a0, inner), at(a1 - 0.3, radius));
        shade.setColorAt(0, QColor(kEmblemColours[k]).lighter(135));
        shade.setColorAt(1, QColor(kEmblemColours[k]));
        p.setBrush(shade);
        p.drawPath(blade);
    }
    // The eye, with a glint.
    p.setBrush(sphereShade(centre, inner * 1.05, QColor(70, 80, 100), QColor(22, 26, 36), QColor(6, 6, 10)));
    p.drawEllipse(centre, inner * 1.05, inner * 1.05);
    p.setBrush(QColor(255, 255, 255, 210));
    p.drawEllipse(centre + QPointF(-inner * 0.35, -inner * 0.38), inner * 0.22, inner * 0.22);
    // A thin silver rim.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 206, 216), 1.5));
    p.drawEllipse(centre, radius + 1.5, radius + 1.5);
    p.restore();
}

}  // namespace

QStringList makerLogoLines() { return {QStringLiteral("CORVANA"), QStringLiteral("VIDEO KENO TEAM")}; }

QImage drawMakerLogo() {
    QImage image = canvas(370, 120, kDisplayBlack);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    drawIris(p, QPointF(60, 60), 40);

    // The wordmark, shaded from a pale sky blue at the top to deep blue.
    const QRectF wordBox(118, 20, 240, 52);
    const QStringList lines = makerLogoLines();
    const QStringList word{lines[0]};
    const QPainterPath mark = centredTextPath(word[0], fitFont(word, wordBox.size(), 64), wordBox);
    const QRectF ink = mark.boundingRect();
    QLinearGradient sky(ink.topLeft(), ink.bottomLeft());
    sky.setColorAt(0, QColor(196, 236, 255));
    sky.setColorAt(0.5, QColor(72, 168, 240));
    sky.setColorAt(1, QColor(28, 84, 196));
    p.fillPath(mark.translated(2, 2), QColor(30, 34, 46));
    p.fillPath(mark, sky);

    // A rule in the emblem's colours, then the rest of the makers' name,
    // spaced out, beneath.
    QLinearGradient rainbow(ink.left(), 0, ink.right(), 0);
    for (int k = 0; k < 6; ++k) rainbow.setColorAt(k / 5.0, QColor(kEmblemColours[k]));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRectF(std::round(ink.left()), std::round(ink.bottom()) + 6, std::round(ink.width()), 2), rainbow);

    const QStringList rest{lines[1]};
    const QRectF restBox(ink.left(), std::round(ink.bottom()) + 13, ink.width(), 18);
    QFont font = fitFont(rest, restBox.size(), 15);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    drawCentredLines(p, restBox.adjusted(0, 0, 3, 0), rest, font, QColor(214, 220, 230));
    p.end();
    return toIndexed8(image);
}

// --- "title_logo", the game's title on the splash (400 x 120)

namespace {

constexpr QRgb kGold = qRgb(255, 204, 52);
constexpr QRgb kGoldLight = qRgb(255, 246, 176);
constexpr QRgb kGoldDark = qRgb(170, 104, 10);
constexpr QRgb kMarqueeRed = qRgb(168, 12, 16);
constexpr QRgb kMarqueeRedDark = qRgb(86, 0, 4);

// A keno ball: a shaded sphere of the given colour with a white disc that
// carries its number.
void drawKenoBall(QPainter& p, QPointF centre, qreal radius, QColor colour, const QString& number) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(sphereShade(centre, radius, colour.lighter(170), colour, colour.darker(260)));
    p.drawEllipse(centre, radius, radius);
    const qreal disc = radius * 0.56;
    const QPointF discCentre = centre + QPointF(-radius * 0.06, -radius * 0.06);
    p.setBrush(sphereShade(discCentre, disc, QColor(255, 255, 255), QColor(246, 246, 246), QColor(200, 200, 206)));
    p.drawEllipse(discCentre, disc, disc);
    const QStringList text{number};
    const QSizeF box(disc * 1.45, disc * 1.1);
    p.fillPath(centredTextPath(number, fitFont(text, box, 40), QRectF(discCentre - QPointF(box.width() / 2,
                                                                                            box.height() / 2), box)),
               QColor(20, 20, 20));
    // The shine on the ball's shoulder.
    QRadialGradient shine(centre + QPointF(-radius * 0.45, -radius * 0.5), radius * 0.35);
    shine.setColorAt(0, QColor(255, 255, 255, 200));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    p.drawEllipse(centre + QPointF(-radius * 0.45, -radius * 0.5), radius * 0.35, radius * 0.35);
    p.restore();
}

// Gold lettering with a dark red edge and a drop shadow.
void drawGoldLine(QPainter& p, const QPainterPath& path, qreal edge) {
    const QRectF ink = path.boundingRect();
    p.fillPath(path.translated(2, 3), QColor(0, 0, 0, 180));
    p.strokePath(path, QPen(QColor(kMarqueeRedDark), edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient gold(ink.topLeft(), ink.bottomLeft());
    gold.setColorAt(0, QColor(kGoldLight));
    gold.setColorAt(0.45, QColor(kGold));
    gold.setColorAt(0.55, QColor(kGoldDark));
    gold.setColorAt(1, QColor(kGold));
    p.fillPath(path, gold);
}

}  // namespace

QImage drawTitleLogo() {
    QImage image = canvas(400, 120, kDisplayBlack);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    // The marquee: a red sign with a gold edge, its border lined with bulbs.
    const QRectF sign(5.5, 5.5, 389, 109);
    QLinearGradient red(sign.topLeft(), sign.bottomLeft());
    red.setColorAt(0, QColor(kMarqueeRed).lighter(125));
    red.setColorAt(1, QColor(kMarqueeRedDark));
    p.setPen(QPen(QColor(kGold), 3));
    p.setBrush(red);
    p.drawRoundedRect(sign, 16, 16);
    p.setPen(QPen(QColor(kGoldDark), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(sign.adjusted(8, 8, -8, -8), 10, 10);
    const QRectF lane = sign.adjusted(4, 4, -4, -4);  // the bulbs' centre line
    auto bulb = [&](QPointF c) {
        QRadialGradient glow(c, 2.6, c - QPointF(0.7, 0.7));
        glow.setColorAt(0, QColor(255, 255, 236));
        glow.setColorAt(0.6, QColor(kGold));
        glow.setColorAt(1, QColor(kGoldDark));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, 2.4, 2.4);
    };
    for (int i = 0; i <= 36; ++i) {
        const qreal x = lane.left() + 12 + (lane.width() - 24) * i / 36.0;
        bulb(QPointF(x, lane.top()));
        bulb(QPointF(x, lane.bottom()));
    }
    for (int i = 1; i < 8; ++i) {
        const qreal y = lane.top() + (lane.height()) * i / 8.0;
        bulb(QPointF(lane.left(), y));
        bulb(QPointF(lane.right(), y));
    }

    // A keno ball at each side.
    drawKenoBall(p, QPointF(56, 62), 30, QColor(36, 96, 220), QStringLiteral("7"));
    drawKenoBall(p, QPointF(344, 62), 30, QColor(36, 150, 60), QStringLiteral("80"));

    // "Video" above "KENO", both in gold.
    QFont video = artFont(24);
    video.setItalic(true);
    drawGoldLine(p, centredTextPath(QStringLiteral("Video"), video, QRectF(100, 16, 200, 22)), 3);
    const QStringList keno{QStringLiteral("KENO")};
    const QRectF kenoBox(96, 42, 208, 58);
    drawGoldLine(p, centredTextPath(keno[0], fitFont(keno, kenoBox.size(), 90), kenoBox), 4);
    p.end();
    return toIndexed8(image);
}

// --- "round_icon", the new-game notice's icon (32 x 32)

QImage drawRoundIcon() {
    QImage image = canvas(32, 32, kDisplayBlack);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    // Coloured rings from the rim in, then a white centre.
    const QPointF centre(16, 16);
    const QColor rings[] = {QColor(220, 30, 40), QColor(250, 150, 20), QColor(250, 220, 30),
                            QColor(40, 180, 70), QColor(30, 120, 230)};
    qreal r = 15.5;
    for (const QColor& c : rings) {
        p.setBrush(c);
        p.drawEllipse(centre, r, r);
        r -= 2;
    }
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(centre, r, r);
    p.setRenderHint(QPainter::Antialiasing, false);
    drawCentredLines(p, QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), {QStringLiteral("K")}, artFont(8),
                     QColor(0, 0, 0));
    // Shade it like a ball: darker towards the lower right, a shine on the
    // upper left.
    p.setRenderHint(QPainter::Antialiasing, true);
    QRadialGradient shade(centre, 15.5, centre + QPointF(-5, -6));
    shade.setColorAt(0, QColor(255, 255, 255, 90));
    shade.setColorAt(0.45, QColor(255, 255, 255, 0));
    shade.setColorAt(0.85, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 70));
    p.setBrush(shade);
    p.drawEllipse(centre, 15.5, 15.5);
    p.end();
    return toIndexed8(image);
}

}  // namespace keno::qtui::art
