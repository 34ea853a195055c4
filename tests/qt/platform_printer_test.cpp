// Printing a window's image through QPrinter, checked on the PDF printer.

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>

#include "fake/fake_platform.h"
#include "qt/platform/qt_printer.h"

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

TEST_F(Printing, EachCallPrintsTheWindowsImageOnOnePage) {
    for (int call = 1; call <= 2; ++call) {
        SCOPED_TRACE(call);
        QFile::remove(pdfPath);
        ASSERT_TRUE(printer.printWindow(form));
        const QByteArray out = pdf();
        ASSERT_TRUE(out.startsWith("%PDF"));
        EXPECT_EQ(pageCount(out), 1);
        // The window's grab, at its own size in pixels.
        EXPECT_TRUE(out.contains("/Width 320")) << "image width";
        EXPECT_TRUE(out.contains("/Height 200")) << "image height";
    }
}

TEST_F(Printing, AWindowWithoutAWidgetPrintsNothing) {
    EXPECT_FALSE(printer.printWindow(otherForm));
    EXPECT_FALSE(QFile::exists(pdfPath));
}

}  // namespace
