#include "qt/view/fonts.h"

#include <cmath>
#include <utility>

namespace keno::qtui {

namespace {

// Nothing on Linux answers to the old bitmap fonts; the Liberation fonts keep
// the metrics of the fonts the layout was made with, so each text fits the
// place its table gives it.
QString familyFor(const QString& family) {
    static const std::pair<const char*, const char*> kMetricTwins[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"System", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
    };
    if (family.isEmpty()) return QStringLiteral("Liberation Sans");
    for (const auto& [designed, twin] : kMetricTwins)
        if (family.compare(QLatin1String(designed), Qt::CaseInsensitive) == 0) return QString::fromLatin1(twin);
    return family;
}

}  // namespace

QFont fontFor(const FontSpec& design) {
    QFont font(familyFor(QString::fromUtf8(design.family.data(), static_cast<qsizetype>(design.family.size()))));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(static_cast<int>(std::lround(design.points * 96.0 / 72.0)));
    font.setBold(design.bold);
    font.setItalic(design.italic);
    font.setUnderline(design.underline);
    return font;
}

QColor colorOf(Rgb c) { return QColor(c.r, c.g, c.b); }

}  // namespace keno::qtui
