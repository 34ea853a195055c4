// Printing a window's image through QPrinter, checked on the PDF printer.

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>

#include "fake/fake_platform.h"
#include "qt/platform/qt_printer.h"
#include "qt/qt_platform.h"

namespace {

using keno::qtui::QtPrinter;

constexpr keno::FormRow kRow{.name = "board", .caption = "Keno", .width = 320, .height = 200};

int pageCount(const QByteArray& pdf) {
    // Page objects, not the /Pages tree node.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return static_cast<int>(QString::fromLatin1(pdf).count(page));
}

class Printing : public ::testing::Test {
protected:
    Printing() {
        widget.resize(kRow.width, kRow.height);
        auto* label = new QLabel(QStringLiteral("Spots Marked"), &widget);
        label->move(10, 10);
        printer.setPdfOutput(pdfPath);
    }

    QByteArray pdf() const {
        QFile f(pdfPath);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    keno::fake::World world;
    keno::Form form{world.registry, kRow, {}};
    keno::Form otherForm{world.registry, keno::FormRow{.name = "options", .width = 10, .height = 10}, {}};
    QWidget widget;
    QTemporaryDir dir;
    QString pdfPath = dir.filePath(QStringLiteral("out.pdf"));
    QtPrinter printer{[this](const keno::Form& f) { return &f == &form ? &widget : nullptr; }};
};

// The copies of one request are the pages of one job: a printer that writes
// to a file keeps every copy, and each job rewrites the file.
TEST_F(Printing, EachJobPrintsTheWindowsImageOnAPagePerCopy) {
    for (const int copies : {1, 3, 2}) {
        SCOPED_TRACE(copies);
        ASSERT_TRUE(printer.printWindow(form, copies));
        const QByteArray out = pdf();
        ASSERT_TRUE(out.startsWith("%PDF"));
        EXPECT_EQ(pageCount(out), copies);
        // The window's grab, at its own size in pixels.
        EXPECT_TRUE(out.contains("/Width 320")) << "image width";
        EXPECT_TRUE(out.contains("/Height 200")) << "image height";
    }
}

TEST_F(Printing, AWindowWithoutAWidgetOrNoCopyPrintsNothing) {
    EXPECT_FALSE(printer.printWindow(otherForm, 1));
    EXPECT_FALSE(printer.printWindow(form, 0));
    EXPECT_FALSE(QFile::exists(pdfPath));
}

// Qt's print support plugin is slow to load: the program must start
// without a printer and make one only when printing is asked for.
TEST(PrinterDevice, IsMadeOnlyWhenPrintingIsAskedFor) {
    QTemporaryDir store;
    keno::qtui::QtPlatform qt(store.path());
    EXPECT_FALSE(qt.printer.hasDevice());
    keno::fake::World world;
    keno::Form form{world.registry, kRow, {}};
    EXPECT_FALSE(qt.printer.printWindow(form, 1)) << "a window the program does not show";
    EXPECT_FALSE(qt.printer.hasDevice()) << "nothing to print needs no printer";
    qt.printer.device();
    EXPECT_TRUE(qt.printer.hasDevice());
}

}  // namespace
