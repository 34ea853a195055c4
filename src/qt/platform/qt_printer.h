#pragma once
// Printing a window's image: what the window shows, controls included, as
// one page per call, at the size it has on a 96 dpi screen (scaled down only
// when it would not fit the page).

#include <QPrinter>
#include <QString>
#include <functional>

#include "common/ports.h"

class QWidget;

namespace keno::qtui {

class QtPrinter final : public keno::Printer {
public:
    // The widget that shows a window's client area, or nullptr when the
    // window has none (not created or not shown).
    using WidgetResolver = std::function<QWidget*(const keno::Form&)>;

    explicit QtPrinter(WidgetResolver widgetOf);

    // One print job of one page; false when the window has no widget or the
    // printer cannot be opened.
    bool printWindow(const keno::Form& form) override;

    // Prints to this PDF file instead of a printer: each call rewrites it.
    void setPdfOutput(const QString& path);
    // The printer the jobs go to; the printer dialog sets it up.
    QPrinter& device() { return m_printer; }

private:
    WidgetResolver m_widgetOf;
    QPrinter m_printer;
};

}  // namespace keno::qtui
