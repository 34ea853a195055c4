#include "qt_printer.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <algorithm>

namespace keno::qtui {

namespace {
constexpr double kScreenDpi = 96.0;
}

QtPrinter::QtPrinter(WidgetResolver widgetOf) : m_widgetOf(std::move(widgetOf)) {}

void QtPrinter::setPdfOutput(const QString& path) {
    m_printer.setOutputFormat(QPrinter::PdfFormat);
    m_printer.setOutputFileName(path);
}

bool QtPrinter::printWindow(const keno::Form& form) {
    QWidget* widget = m_widgetOf ? m_widgetOf(form) : nullptr;
    if (widget == nullptr) return false;
    const QPixmap image = widget->grab();
    if (image.isNull()) return false;

    QPainter painter;
    if (!painter.begin(&m_printer)) return false;
    const QRectF page = m_printer.pageLayout().paintRectPixels(m_printer.resolution());
    const QSizeF logical = image.deviceIndependentSize();
    double scale = m_printer.resolution() / kScreenDpi;
    scale = std::min({scale, page.width() / logical.width(), page.height() / logical.height()});
    painter.drawPixmap(QRectF(QPointF(0, 0), logical * scale), image, QRectF(image.rect()));
    return painter.end();
}

}  // namespace keno::qtui
