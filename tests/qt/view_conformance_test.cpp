// Every row of every window's control table, built as the real view on the
// offscreen platform: the widget must show what the model says (place, size,
// font, colours, enabled, visible, text, a menu entry's handler, a scroll
// bar's direction). The windows are built straight from their tables, with
// no handlers, so that each click the view forwards can be seen.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <set>

#include "fake/fake_platform.h"
#include "qt_world.h"
#include "machine/board.h"
#include "qt/view/control_widgets.h"
#include "qt/view/fonts.h"
#include "qt/view/form_window.h"
#include "qt/view/qt_views.h"
#include "shell/about.h"
#include "shell/autoplayform.h"
#include "shell/frmtip.h"
#include "shell/newgamedollars.h"
#include "shell/options.h"
#include "shell/print2form.h"
#include "shell/splash.h"
#include "shell/statsform.h"

namespace keno {
namespace {

// One window's name with the functions that return its form row and its control rows; both
// functions are called only in TableForm's constructor, through `building`.
struct WindowTable {
    const char* name;
    const FormRow& (*form)();
    std::span<const ControlRow> (*rows)();
};

// Lets gtest print a parameter by the window's name alone in failure messages, instead of dumping
// the struct's bytes.
void PrintTo(const WindowTable& t, std::ostream* os) { *os << t.name; }

// Each entry becomes one instance of the parameterised suite and one pass of forEachWindow, in
// this order.
const WindowTable kWindows[] = {
    {"board", boardFormRow, boardControlRows},
    {"options", optionsFormRow, optionsControlRows},
    {"frmTip", frmTipFormRow, frmTipControlRows},
    {"Splash", splashFormRow, splashControlRows},
    {"newgamedollars", newgamedollarsFormRow, newgamedollarsControlRows},
    {"about", aboutFormRow, aboutControlRows},
    {"autoplayform", autoplayformFormRow, autoplayformControlRows},
    {"print2form", print2formFormRow, print2formControlRows},
    {"statsform", statsformFormRow, statsformControlRows},
};

// The table that TableForm's constructor reads. It must point at an entry of kWindows before the
// registry builds a TableForm, which is why SetUp and forEachWindow both set it before calling
// get<TableForm>.
const WindowTable* building = nullptr;
// Names of the controls whose clicks reached the form, in order. It is cleared before each window
// is built and before each menu entry is triggered.
std::vector<std::string> clicks;

// A window as its table declares it, with no handler but one that records.
class TableForm final : public Form {
public:
    static constexpr const char* kName = "table form";
    // Reads both functions of the current table through `building`, so that pointer must be set
    // before the registry constructs this form.
    explicit TableForm(Registry& r) : Form(r, renamed(building->form()), building->rows()) {}

private:
    // One type serves every table, so it registers under its own name.
    static FormRow renamed(FormRow row) {
        row.name = kName;
        return row;
    }

protected:
    // The form's only handler records the clicked control's name, so a test can tell which clicks
    // the view forwarded and which it dropped.
    void onClick(Control& c) override { clicks.emplace_back(c.name()); }
};

// Maps a designed family to the font the offscreen platform is expected to resolve: Times New
// Roman becomes Liberation Serif, and every other family becomes Liberation Sans.
QString metricFamily(std::string_view designed) {
    return designed == "Times New Roman" ? QStringLiteral("Liberation Serif") : QStringLiteral("Liberation Sans");
}

// Translates a row's alignment to Qt's horizontal flag; anything other than Center or Right counts
// as left.
Qt::Alignment horizontal(Align a) {
    return a == Align::Center ? Qt::AlignHCenter : a == Align::Right ? Qt::AlignRight : Qt::AlignLeft;
}

// Sum of the absolute channel differences, from 0 for equal colours up to 765; alpha is ignored.
// For example, (255,0,0) against (250,10,0) gives 5 + 10 + 0 = 15.
int distance(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// The opaque pixel of `image` nearest to `c`, as a distance.
int nearest(const QImage& image, QColor c, QRect within = {}) {
    // A default QRect is null, so leaving out the area means the whole image; the intersection
    // then keeps the loops inside the image.
    if (within.isNull()) within = image.rect();
    within &= image.rect();
    // Starts above the largest possible distance of 765, so an area with no opaque pixel returns
    // 1000 and fails every threshold of 60 used below.
    int best = 1000;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (p.alpha() == 255) best = std::min(best, distance(p, c));
        }
    return best;
}

// Builds each window in turn, as the view builds it, for the checks that run
// over one kind of row that only some windows have.
template <class Visit>
void forEachWindow(Visit visit) {
    for (const WindowTable& table : kWindows) {
        SCOPED_TRACE(table.name);
        clicks.clear();
        // Each pass builds a fresh QtWorld and clears the clicks, so no window inherits state from
        // the one before. `building` is set first because get<TableForm> runs the constructor that
        // reads it.
        building = &table;
        QtWorld w;
        Form& form = w.registry.get<TableForm>();
        form.show();
        qtui::FormWindow* window = w.views.windowOf(form);
        ASSERT_NE(window, nullptr);
        visit(form, *window);
    }
}

// Runs once per entry of kWindows; SetUp sets `building` before fetching the TableForm, in the
// same order as forEachWindow.
class ViewConformance : public ::testing::TestWithParam<WindowTable> {
protected:
    void SetUp() override {
        clicks.clear();
        building = &GetParam();
        form = &w.registry.get<TableForm>();
        form->show();
        window = w.views.windowOf(*form);
        ASSERT_NE(window, nullptr);
    }
    QtWorld w;
    Form* form = nullptr;
    qtui::FormWindow* window = nullptr;
};

TEST_P(ViewConformance, EveryWidgetHasThePlaceFontStateAndTextOfItsRow) {
    for (const auto& owned : form->controls()) {
        const Control& c = *owned;
        const ControlKind k = c.kind();
        // These kinds are not looked up as widgets here; menu entries are checked through their
        // actions in the menu test instead.
        if (k == ControlKind::Menu || k == ControlKind::MenuSeparator || k == ControlKind::Timer ||
            k == ControlKind::CommonDialog)
            continue;
        SCOPED_TRACE(c.name());
        QWidget* wid = window->widget(c.name());
        ASSERT_NE(wid, nullptr);
        // A line's row is checked by two points, (left, top) and (width, height), which must both
        // fall inside the widget, rather than by an exact rectangle.
        if (k == ControlKind::Line) {
            EXPECT_TRUE(wid->geometry().contains(QPoint(c.left(), c.top())));
            EXPECT_TRUE(wid->geometry().contains(QPoint(c.width(), c.height())));
        } else if (c.row().autosize && k == ControlKind::Label) {
            EXPECT_EQ(wid->y(), c.top());
        } else {
            EXPECT_EQ(wid->geometry(), QRect(c.left(), c.top(), c.width(), c.height()));
        }
        const QFontInfo font(wid->font());
        EXPECT_EQ(font.family(), metricFamily(c.font().family));
        // Points are converted at 96 pixels per inch and rounded: 8 pt gives 10.67, so 11 px, and
        // 12 pt gives exactly 16 px.
        EXPECT_EQ(font.pixelSize(), std::lround(c.font().points * 96.0 / 72.0));
        EXPECT_EQ(font.bold(), c.font().bold);
        EXPECT_EQ(font.italic(), c.font().italic);
        EXPECT_EQ(!wid->isHidden(), c.visible());
        // The attribute reflects the widget's own enabled setting, whereas isEnabled() would also
        // turn false when a parent is disabled.
        EXPECT_EQ(!wid->testAttribute(Qt::WA_Disabled), c.enabled());
        EXPECT_EQ(wid->toolTip().toStdString(), c.toolTip());
        if (auto* label = qobject_cast<QLabel*>(wid)) {
            EXPECT_EQ(label->text().toStdString(), c.caption());
            EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, horizontal(c.row().align));
        } else if (auto* edit = qobject_cast<QLineEdit*>(wid)) {
            EXPECT_EQ(edit->text().toStdString(), c.text());
            EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, horizontal(c.row().align));
        } else if (auto* group = qobject_cast<QGroupBox*>(wid)) {
            EXPECT_EQ(group->title().toStdString(), c.caption());
        } else if (auto* button = qobject_cast<QAbstractButton*>(wid); button && k != ControlKind::PictureButton) {
            EXPECT_EQ(button->text().toStdString(), c.caption());
            EXPECT_EQ(button->isChecked(), c.checked());
        }
    }
}

TEST(ViewConformanceRows, EveryFixedLabelHoldsItsTextInItsPlace) {
    int labels = 0;
    forEachWindow([&](Form& form, qtui::FormWindow& window) {
        for (const auto& owned : form.controls()) {
            const Control& c = *owned;
            // Only labels with a fixed size and some text are measured; autosized labels and empty
            // captions are skipped.
            if (c.kind() != ControlKind::Label || c.row().autosize || c.caption().empty()) continue;
            SCOPED_TRACE(c.name());
            ++labels;
            auto* label = qobject_cast<QLabel*>(window.widget(c.name()));
            ASSERT_NE(label, nullptr);
            const QRect room = label->contentsRect();
            // The text is measured in a box of the label's content width and a height of 10000, so
            // the height found is what the text needs. Word wrap is applied only where the row
            // asks for it.
            const QRect text =
                QFontMetrics(label->font())
                    .boundingRect(QRect(0, 0, room.width(), 10000),
                                  int(label->alignment()) | (c.row().wordWrap ? Qt::TextWordWrap : 0), label->text());
            // The last line's descenders may reach the edge, as they did in
            // the bitmap fonts the tables were made with; no line may be cut.
            EXPECT_LE(text.height() - QFontMetrics(label->font()).descent(), room.height());
            // With word wrap the measuring box sets the width, so widths are compared only for
            // unwrapped labels.
            if (!c.row().wordWrap) {
                EXPECT_LE(text.width(), room.width());
            }
        }
    });
    // Ensures the filter above left at least one label, so the test cannot pass without checking
    // anything.
    EXPECT_GT(labels, 0);
}

// What the rendered widget shows of the control's colours.
void expectColours(const Control& c, QWidget* wid) {
    // The widget's own rendering, children included, is sampled; each kind is checked at a point
    // or area where its colour should show.
    const QImage shot = wid->grab().toImage();
    const auto fore = c.foreColor();
    const auto back = c.backColor();
    switch (c.kind()) {
        case ControlKind::Frame: {
            auto* group = static_cast<QGroupBox*>(wid);
            if (back) {
                // Wherever no child lies, the frame shows its own ground.
                std::set<QRgb> ground;
                // Samples a 7-pixel grid from y = 30, below the caption, to 6 pixels short of the
                // other edges. A point within 2 pixels of any child widget is skipped, so children
                // and their borders stay out of the set.
                for (int y = 30; y < wid->height() - 6; y += 7)
                    for (int x = 6; x < wid->width() - 6; x += 7) {
                        bool covered = false;
                        for (QObject* child : wid->children())
                            if (auto* cw = qobject_cast<QWidget*>(child))
                                covered = covered || cw->geometry().adjusted(-2, -2, 2, 2).contains(x, y);
                        if (!covered) ground.insert(shot.pixel(x, y));
                    }
                // Exactly one colour may appear among the uncovered samples: the row's back
                // colour.
                EXPECT_EQ(ground, (std::set<QRgb>{qtui::colorOf(*back).rgb()}));
            }
            if (fore) {
                // The caption, in the top line of the frame.
                const QRect title(0, 0, group->width(), QFontMetrics(group->font()).height());
                // A margin of 60 allows for antialiasing: some pixel of the caption strip must
                // come close to the fore colour.
                EXPECT_LT(nearest(shot, qtui::colorOf(*fore), title), 60);
            }
            break;
        }
        case ControlKind::Label:
            if (back && !c.row().transparent) {
                // A bordered label's corner belongs to its border, so its ground is read two
                // pixels in.
                const int inset = c.row().bordered ? 2 : 0;
                EXPECT_EQ(shot.pixelColor(inset, inset), qtui::colorOf(*back));
            }
            // An empty or single-space caption draws no ink, so there is nothing to find in the
            // fore colour.
            if (fore && !c.caption().empty() && c.caption() != " ") {
                EXPECT_LT(nearest(shot, qtui::colorOf(*fore)), 60);
            }
            break;
        case ControlKind::PictureButton:
            // Around the face: its own ground, or the toolkit's button colour.
            EXPECT_EQ(shot.pixelColor(0, 0), back ? qtui::colorOf(*back) : wid->palette().color(QPalette::Button));
            break;
        case ControlKind::Button:
            if (back) {
                EXPECT_EQ(shot.pixelColor(5, wid->height() / 2), qtui::colorOf(*back));
            }
            break;
        case ControlKind::PictureBox:
            // A picture would cover the centre, so the ground is checked only on boxes without
            // one.
            if (back && c.picture().empty()) {
                EXPECT_EQ(shot.pixelColor(wid->width() / 2, wid->height() / 2), qtui::colorOf(*back));
            }
            if (c.row().bordered) {
                // A border makes the corner pixel differ from the one four pixels in.
                EXPECT_NE(shot.pixelColor(0, 0), shot.pixelColor(4, 4));
            }
            break;
        default: break;
    }
}

TEST_P(ViewConformance, EveryWidgetShowsTheColoursOfItsRow) {
    for (const auto& owned : form->controls()) {
        QWidget* wid = window->widget(owned->name());
        // Lines are skipped, as are controls for which the window has no widget.
        if (!wid || owned->kind() == ControlKind::Line) continue;
        SCOPED_TRACE(owned->name());
        expectColours(*owned, wid);
    }
}

TEST(ViewConformanceRows, EveryWidgetFollowsALaterChangeOfItsBackColour) {
    int coloured = 0;
    forEachWindow([&](Form& form, qtui::FormWindow& window) {
        for (const auto& owned : form.controls()) {
            QWidget* wid = window.widget(owned->name());
            // Only controls whose rows set a back colour are recoloured; lines are left out as in
            // the test above.
            if (!wid || !owned->backColor() || owned->kind() == ControlKind::Line) continue;
            SCOPED_TRACE(owned->name());
            ++coloured;
            // A fixed new colour, (20, 160, 90), so expectColours compares against it rather than
            // against the table's colour.
            owned->setBackColor(Rgb{20, 160, 90});
            // Without its picture a picture box shows its ground all over.
            if (owned->kind() == ControlKind::PictureBox) owned->setPicture("");
            expectColours(*owned, wid);
        }
    });
    // Ensures at least one coloured control was found across all windows.
    EXPECT_GT(coloured, 0);
}

TEST(ViewConformanceRows, EveryMenuEntryShowsItsStateAndRunsItsHandler) {
    int entries = 0;
    forEachWindow([&](Form& form, qtui::FormWindow& window) {
        std::set<std::string> titles;
        for (const auto& owned : form.controls())
            if (!owned->row().parent.empty()) titles.insert(std::string(owned->row().parent));
        for (const auto& owned : form.controls()) {
            const Control& c = *owned;
            if (c.kind() != ControlKind::Menu) continue;
            SCOPED_TRACE(c.name());
            ++entries;
            QAction* action = window.action(c.name());
            ASSERT_NE(action, nullptr);
            EXPECT_EQ(action->text().toStdString(), c.caption());
            EXPECT_EQ(action->isEnabled(), c.enabled());
            EXPECT_EQ(action->isVisible(), c.visible());
            EXPECT_EQ(action->isChecked(), c.checked());
            if (titles.contains(c.name())) continue;
            clicks.clear();
            // QAction::trigger does nothing on a disabled action, so a disabled entry must leave
            // the clicks empty.
            action->trigger();
            EXPECT_EQ(clicks, c.enabled() ? std::vector<std::string>{c.name()} : std::vector<std::string>{});
        }
    });
    EXPECT_GT(entries, 0);
}

TEST(ViewConformanceRows, EveryScrollBarMovesItsValueTowardsTheEndItsThumbGoes) {
    int bars = 0;
    forEachWindow([&](Form& form, qtui::FormWindow& window) {
        for (const auto& owned : form.controls()) {
            Control& c = *owned;
            if (c.kind() != ControlKind::ScrollBar) continue;
            SCOPED_TRACE(c.name());
            ++bars;
            auto* bar = qobject_cast<QScrollBar*>(window.widget(c.name()));
            ASSERT_NE(bar, nullptr);
            // The midpoint leaves room to move either way; for a bar from 500 to 1 it is 250.
            c.setValue((c.row().min + c.row().max) / 2);
            const int before = c.value();
            const int thumbBefore = scrollPart(bar, QStyle::SC_ScrollBarSlider).x();
            QTest::keyClick(bar, Qt::Key_Right);
            // Right runs towards the table's right end, and the thumb follows.
            EXPECT_EQ(c.value() - before, c.row().max > c.row().min ? c.row().smallChange : -c.row().smallChange);
            // Twenty more presses move the thumb far enough for its position to change by at least
            // a pixel.
            for (int i = 0; i < 20; ++i) QTest::keyClick(bar, Qt::Key_Right);
            EXPECT_GT(scrollPart(bar, QStyle::SC_ScrollBarSlider).x(), thumbBefore);
        }
    });
    // Ensures at least one scroll bar was found across all windows.
    EXPECT_GT(bars, 0);
}

// Enter and Space act on the focused control however the focus came there,
// so every control that can take it shows it. Here the focus comes the way
// the game moves it, not by Tab, after which styles draw it anyway.
TEST(ViewConformanceRows, EveryControlThatTakesTheFocusShowsIt) {
    // Collects each kind seen taking the focus across all windows; at the end it must equal the
    // exact set of focusable kinds.
    std::set<ControlKind> kinds;
    forEachWindow([&](Form& form, qtui::FormWindow& window) {
        for (const auto& owned : form.controls()) {
            // Every control is made visible and enabled first, so a row that starts hidden or
            // disabled does not keep its kind out of the set.
            owned->setVisible(true);
            owned->setEnabled(true);
        }
        // Only the active window's controls hold the focus.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        for (const auto& owned : form.controls()) {
            Control& c = *owned;
            if (!c.canFocus()) continue;
            SCOPED_TRACE(c.name());
            QWidget* wid = window.widget(c.name());
            ASSERT_NE(wid, nullptr);
            // Clearing the focus first makes the grab taken before setFocus show the unfocused
            // look, and lets hasFocus confirm that setFocus moved the focus there.
            if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
            ASSERT_FALSE(wid->hasFocus());
            const QImage without = wid->grab().toImage();
            c.setFocus();
            ASSERT_TRUE(wid->hasFocus());
            // Any difference between the two images counts as showing the focus.
            EXPECT_NE(wid->grab().toImage(), without);
            kinds.insert(c.kind());
        }
    });
    // Every kind of control that can take the focus was seen with it.
    EXPECT_EQ(kinds, (std::set<ControlKind>{ControlKind::Button, ControlKind::PictureButton, ControlKind::TextBox,
                                            ControlKind::CheckBox, ControlKind::OptionButton,
                                            ControlKind::ScrollBar}));
}

TEST_P(ViewConformance, AWindowLeftOutOfTheTaskBarIsAToolWindow) {
    // A window is a tool window exactly when its row leaves it out of the taskbar or gives it the
    // fixed tool border; either one is enough.
    EXPECT_EQ(window->windowType() == Qt::Tool, !form->row().showInTaskbar || form->row().border == Border::FixedTool);
}

// Names each instance after its window, so a failing instance reads with a suffix such as board or
// options.
INSTANTIATE_TEST_SUITE_P(AllWindows, ViewConformance, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace keno
