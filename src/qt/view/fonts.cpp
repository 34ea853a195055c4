#include "qt/view/fonts.h"

#include <cmath>

namespace keno::qtui {

QFont fontFor(const FontSpec& design) {
    // Nothing on Linux answers to the old bitmap sans; Liberation Sans keeps
    // the metrics of the fonts the layout was made with.
    QString family = QString::fromUtf8(design.family.data(), static_cast<qsizetype>(design.family.size()));
    if (family.compare("MS Sans Serif", Qt::CaseInsensitive) == 0 || family.isEmpty())
        family = QStringLiteral("Liberation Sans");
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(static_cast<int>(std::lround(design.points * 96.0 / 72.0)));
    font.setBold(design.bold);
    font.setItalic(design.italic);
    font.setUnderline(design.underline);
    return font;
}

QColor colorOf(Rgb c) { return QColor(c.r, c.g, c.b); }

}  // namespace keno::qtui
