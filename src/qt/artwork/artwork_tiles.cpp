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

QImage drawHitTile() {
    QImage image = canvas(42, 28, kRedTile);
    QPainter p(&image);
    drawTile(p, image.rect(), kRed, {}, 0);
    // A dark edge under the tick lifts it off the red face.
    drawTick(p, QRectF(11.5, 4.5, 20, 19), QColor(kRedTileShade), 6);
    drawTick(p, QRectF(10.5, 3.5, 20, 19), QColor(kTickYellow), 4);
    p.end();
    return toIndexed8(image);
}

QImage drawCheckTile() {
    QImage image = canvas(42, 28, kMarkTile);
    QPainter p(&image);
    drawTile(p, image.rect(), kMark, {}, 0);
    drawTick(p, QRectF(11.5, 4.5, 20, 19), QColor(kMarkTileShade), 6);
    drawTick(p, QRectF(10.5, 3.5, 20, 19), QColor(255, 255, 255), 4);
    p.end();
    return toIndexed8(image);
}

}  // namespace keno::qtui::art
