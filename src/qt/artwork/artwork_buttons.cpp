// The faces of the five picture buttons of the game window. A button that
// cannot be used yet shows its dim face; a usable one its lit face, and its
// pressed face while held down.

#include "qt/artwork/artwork_paint.h"

namespace keno::qtui::art {
namespace {

constexpr int kFaceHeight = 28;

struct FaceColours {
    QRgb frame, face, light, shade, text;
    int frameWidth;
    bool sunk;
};

FaceColours coloursFor(FaceLook look, QRgb text) {
    switch (look) {
    case FaceLook::Dim:
        return {qRgb(58, 58, 58), qRgb(150, 150, 150), qRgb(190, 190, 190), qRgb(106, 106, 106),
                qRgb(64, 64, 64), 1, false};
    case FaceLook::Lit:
        return {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(255, 255, 255), qRgb(184, 184, 184), text, 2, false};
    case FaceLook::LitDown:
        break;
    }
    return {qRgb(0, 0, 0), qRgb(206, 206, 206), qRgb(128, 128, 128), qRgb(232, 232, 232), text, 2, true};
}

QImage drawFace(const QStringList& lines, int width, const FaceColours& c) {
    QImage image = canvas(width, kFaceHeight, c.frame);
    QPainter p(&image);
    const QRect inside = image.rect().adjusted(c.frameWidth, c.frameWidth, -c.frameWidth, -c.frameWidth);
    // A raised face is light above and to the left; a sunk one is shaded
    // there, as if the frame cast its shadow into it.
    fillBevelled(p, inside, QColor(c.face), QColor(c.light), QColor(c.shade), c.sunk ? 2 : 1);
    QRectF textBox = QRectF(inside).adjusted(3, 2, -3, -2);
    if (c.sunk) textBox.translate(1, 1);
    // Every face of a button uses the same size, fitted to the lit face's
    // box, so the letters do not jump when the button is pressed.
    const QSizeF fitBox = QRectF(image.rect().adjusted(2, 2, -2, -2)).adjusted(3, 2, -3, -2).size();
    const int maxPixels = lines.size() > 1 ? 11 : 15;
    drawCentredLines(p, textBox, lines, fitFont(lines, fitBox, maxPixels), QColor(c.text), 2);
    p.end();
    return toIndexed8(image);
}

}  // namespace

QImage drawButtonFace(const QStringList& lines, int width, FaceLook look) {
    return drawFace(lines, width, coloursFor(look, qRgb(0, 0, 0)));
}

QImage drawChangeFace(bool down) {
    FaceColours c = coloursFor(down ? FaceLook::LitDown : FaceLook::Lit, qRgb(214, 0, 0));
    c.frame = qRgb(40, 40, 40);
    return drawFace({QStringLiteral("CHANGE")}, 74, c);
}

}  // namespace keno::qtui::art
