#pragma once
// Printing a window's image: what the window shows, controls included, at the
// size it has on a 96 dpi screen (scaled down only when it would not fit the
// page). The printer itself, and with it Qt's print support plugin, is made
// when printing is first asked for, not at start-up.

#include <QString>
#include <functional>
#include <memory>

#include "common/ports.h"

class QPrinter;
class QWidget;

namespace keno::qtui {

class QtPrinter final : public keno::Printer {
public:
    // The widget that shows a window's client area, or nullptr when the
    // window has none (not created or not shown).
    using WidgetResolver = std::function<QWidget*(const keno::Form&)>;

    explicit QtPrinter(WidgetResolver widgetOf);
    ~QtPrinter() override;
    QtPrinter(const QtPrinter&) = delete;
    QtPrinter& operator=(const QtPrinter&) = delete;

    // One print job of `copies` pages, each the window's image; false when
    // the window has no widget, no copy is asked for or the printer fails.
    bool printWindow(const keno::Form& form, int copies) override;

    // Prints to this PDF file instead of a printer: each job rewrites it.
    void setPdfOutput(const QString& path);
    // The printer the jobs go to, made on first use; the printer dialog sets
    // it up.
    QPrinter& device();
    // Whether device() has been made yet.
    bool hasDevice() const { return m_printer != nullptr; }

private:
    WidgetResolver m_widgetOf;
    std::unique_ptr<QPrinter> m_printer;
};

}  // namespace keno::qtui
