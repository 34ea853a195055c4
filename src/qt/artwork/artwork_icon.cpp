// The program's icon: a corner of the keno card, a few spots marked, and a
// drawn ball rolling over it.

#include <QRadialGradient>

#include "qt/artwork/artwork_paint.h"

namespace keno::qtui::art {

QImage drawIcon() {
    QImage image = canvas(32, 32, kSlate);
    QPainter p(&image);
    fillBevelled(p, image.rect(), QColor(kSlate), QColor(kBrassLight), QColor(kBrassDark), 1);
    p.setPen(QColor(kBrass));
    p.drawRect(image.rect().adjusted(1, 1, -2, -2));

    // A 3 by 3 corner of the card: light-blue spots, two of them marked.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const QRect r(4 + col * 8, 4 + row * 7, 7, 6);
            const bool marked = (row == 0 && col == 1) || (row == 1 && col == 0);
            p.fillRect(r, QColor(marked ? kRedTile : kBlueTile));
            p.fillRect(QRect(r.left(), r.top(), r.width(), 1), QColor(marked ? kRedTileLight : kBlueTileLight));
        }

    // The ball: a red sphere with a white disc for its number.
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF centre(22, 22);
    QRadialGradient shine(QPointF(19.5, 18.5), 10);
    shine.setColorAt(0, QColor(255, 130, 110));
    shine.setColorAt(0.5, QColor(kRedTile));
    shine.setColorAt(1, QColor(kRedTileShade));
    p.setPen(QPen(QColor(40, 0, 0), 1));
    p.setBrush(shine);
    p.drawEllipse(centre, 8.5, 8.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(centre, 4.6, 4.6);
    p.setRenderHint(QPainter::Antialiasing, false);
    drawCentredLines(p, QRectF(17.5, 17.5, 9, 9), {QStringLiteral("K")}, artFont(8), QColor(0, 0, 0));
    p.end();
    return toIndexed8(image);
}

}  // namespace keno::qtui::art
