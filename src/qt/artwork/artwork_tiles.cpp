// The tiles laid over a spot: the drawn number, the hit and the player's mark.

#include "qt/artwork/artwork_paint.h"

namespace keno::qtui::art {

namespace {
constexpr TileLook kRed{kRedTile, kRedTileLight, kRedTileShade, qRgb(255, 255, 255)};
constexpr TileLook kMark{kMarkTile, kMarkTileLight, kMarkTileShade, qRgb(255, 255, 255)};
}  // namespace

QImage drawNumberTile(int n) {
    QImage image = canvas(41, 27, kRedTile);
    QPainter p(&image);
    drawTile(p, image.rect(), kRed, QString::number(n), 17);
    p.end();
    return toIndexed8(image);
}

// A plain tile with a tick on it; a darker edge under the tick lifts it off
// the face.
QImage drawTickTile(const TileLook& look, QColor tick) {
    QImage image = canvas(42, 28, look.face);
    QPainter p(&image);
    drawTile(p, image.rect(), look, {}, 0);
    drawTick(p, QRectF(11.5, 4.5, 20, 19), QColor(look.shade), 6);
    drawTick(p, QRectF(10.5, 3.5, 20, 19), tick, 4);
    p.end();
    return toIndexed8(image);
}

QImage drawHitTile() { return drawTickTile(kRed, QColor(kTickYellow)); }

QImage drawCheckTile() { return drawTickTile(kMark, QColor(255, 255, 255)); }

}  // namespace keno::qtui::art
