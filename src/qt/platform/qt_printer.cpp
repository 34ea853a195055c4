/*
 * Prints a window by grabbing its widget's pixels and painting them onto a QPrinter. The printer
 * is made on first use by device(), which setPdfOutput also goes through, so a PDF target chosen
 * beforehand holds for later jobs. printWindow finds the widget through the injected resolver,
 * then paints the same image once per page.
 */
#include "qt_printer.h"

#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QWidget>
#include <algorithm>

namespace keno::qtui {

namespace {
constexpr double kScreenDpi = 96.0;
}

QtPrinter::QtPrinter(WidgetResolver widgetOf) : m_widgetOf(std::move(widgetOf)) {}

QtPrinter::~QtPrinter() = default;

QPrinter& QtPrinter::device() {
    if (!m_printer) m_printer = std::make_unique<QPrinter>();
    return *m_printer;
}

void QtPrinter::setPdfOutput(const QString& path) {
    device().setOutputFormat(QPrinter::PdfFormat);
    device().setOutputFileName(path);
}

bool QtPrinter::printWindow(const keno::Form& form, int copies) {
    if (copies <= 0) return false;
    QWidget* widget = m_widgetOf ? m_widgetOf(form) : nullptr;
    if (widget == nullptr) return false;
    const QPixmap image = widget->grab();
    if (image.isNull()) return false;

    QPrinter& printer = device();
    // The copies are the job's pages; a printer asked for copies of its own
    // as well would multiply them.
    printer.setCopyCount(1);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QSizeF logical = image.deviceIndependentSize();
    // Example: at 600 dpi the factor is 600 / 96 = 6.25. If the page is only 5 times the window's
    // logical width, 5 is taken instead; one factor serves both axes, so the proportions stay.
    double scale = printer.resolution() / kScreenDpi;
    scale = std::min({scale, page.width() / logical.width(), page.height() / logical.height()});
    const QRectF target(QPointF(0, 0), logical * scale);
    for (int copy = 1; copy <= copies; ++copy) {
        if (copy > 1 && !printer.newPage()) {
            painter.end();
            return false;
        }
        painter.drawPixmap(target, image, QRectF(image.rect()));
    }
    return painter.end();
}

}  // namespace keno::qtui
