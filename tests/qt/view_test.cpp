// The generic window view: clicks on pictures, stacking, picture buttons and
// plain-text labels, on the offscreen platform.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProcess>
#include <QStandardPaths>
#include <functional>
#include <QLabel>
#include <optional>
#include <QScrollBar>
#include <QWheelEvent>
#include <QTest>

#include "fake/fake_platform.h"
#include "machine/board.h"
#include "qt/artwork/artwork.h"
#include "qt/view/control_widgets.h"
#include "qt/view/fonts.h"
#include "qt/view/form_window.h"
#include "qt/view/qt_views.h"
#include "qt_world.h"

namespace keno {
namespace {

// Four rows in a 200 by 100 window. The two images share one rectangle at (0, 60), 42 by 28, so
// only their stacking decides which one a point hits.
const ControlRow kRows[] = {
    {.name = "btn", .kind = ControlKind::PictureButton, .x = 0, .y = 0, .w = 79, .h = 32},
    {.name = "lbl", .kind = ControlKind::Label, .x = 0, .y = 40, .w = 120, .h = 20},
    {.name = "top", .kind = ControlKind::Image, .x = 0, .y = 60, .w = 42, .h = 28},
    {.name = "under", .kind = ControlKind::Image, .x = 0, .y = 60, .w = 42, .h = 28},
};

// Control names that the Probe form's handler saw; SetUp clears it for each test.
std::vector<std::string> clicks;

class Probe final : public Form {
public:
    static constexpr const char* kName = "probe";
    // Registers under "probe" with the four rows above.
    explicit Probe(Registry& r) : Form(r, {.name = "probe", .width = 200, .height = 100}, kRows) {}

protected:
    void onClick(Control& c) override { clicks.emplace_back(c.name()); }
};

class ViewTest : public ::testing::Test {
protected:
    void SetUp() override { clicks.clear(); }
    QtWorld w;
    Probe& probe() { return w.registry.get<Probe>(); }
    // Looks the widget up by control name in the Probe's window.
    QWidget* widget(const char* name) { return w.views.windowOf(probe())->widget(name); }
};

TEST_F(ViewTest, AClickOnAnEmptyEnabledImageReachesTheWindowAndADisabledOneDoesNot) {
    probe().show();
    // (20, 14) lies near the middle of the 42 by 28 image.
    QTest::mouseClick(widget("top"), Qt::LeftButton, {}, QPoint(20, 14));
    probe().control("top").setEnabled(false);
    // The same click after disabling must not add a second entry.
    QTest::mouseClick(widget("top"), Qt::LeftButton, {}, QPoint(20, 14));
    EXPECT_EQ(clicks, (std::vector<std::string>{"top"}));
}

TEST_F(ViewTest, TheFirstRowLiesOnTopAndHidingItUncoversTheNext) {
    probe().show();
    QWidget* client = w.views.clientOf(probe());
    // (10, 70) lies inside both images, which span y 60 to 88, so the widget found is whichever
    // lies on top.
    EXPECT_EQ(client->childAt(10, 70), widget("top"));
    probe().control("top").setVisible(false);
    EXPECT_EQ(client->childAt(10, 70), widget("under"));
}

TEST_F(ViewTest, ButtonsLieAboveThePicturesOfTheGameWindow) {
    Board& board = w.registry.get<Board>();
    QWidget* client = w.views.clientOf(board);
    // The coins-in label's rectangle and the spots overlap nothing but the
    // background; the buttons sit above everything at their places.
    for (const char* name : {"change_button", "erase_button", "play4_button", "betone", "start_button"}) {
        const Control& c = board.control(name);
        // The centre of each button's row rectangle must hit that button's own widget, not a
        // picture stacked over it.
        EXPECT_EQ(client->childAt(c.left() + c.width() / 2, c.top() + c.height() / 2),
                  w.views.windowOf(board)->widget(name))
            << name;
    }
    // For every spot, c lies above h, which lies above d.
    const SpotRect r = spotRect(37);
    // A point 10 pixels in from the corner of spot 37's rectangle, where the stacked widgets of
    // that spot overlap.
    EXPECT_EQ(client->childAt(r.x + 10, r.y + 10), w.views.windowOf(board)->widget("c37"));
    board.c(37).setVisible(false);
    // With c37 hidden, the same point must now hit h37.
    EXPECT_EQ(client->childAt(r.x + 10, r.y + 10), w.views.windowOf(board)->widget("h37"));
}

TEST_F(ViewTest, APictureButtonShowsItsFaceItsPressedFaceWhileHeldAndADimmedFaceWhenDisabled) {
    probe().control("btn").setPicture("start_lit");
    probe().control("btn").setPressedPicture("start_lit_down");
    probe().show();
    auto* button = static_cast<qtui::PictureButton*>(widget("btn"));
    // For the 79 by 32 button this is (39, 22). The test expects the bitmap's pixel (37, 20)
    // there, which places the face two pixels in from the top left.
    const QPoint centre(button->width() / 2, button->height() / 2 + 6);
    auto pixel = [&] { return button->grab().toImage().pixelColor(centre); };
    const QColor up = pixel();
    EXPECT_EQ(up, qtui::bitmap("start_lit").pixelColor(37, 20));
    // setDown shows the pressed face without a real mouse press.
    button->setDown(true);
    const QColor down = pixel();
    EXPECT_EQ(down, qtui::bitmap("start_lit_down").pixelColor(37, 20));
    EXPECT_NE(down, up);
    button->setDown(false);
    const QImage enabledLook = button->grab().toImage();
    probe().control("btn").setEnabled(false);
    // Only a change is required for the disabled look, not any particular dimming.
    EXPECT_NE(button->grab().toImage(), enabledLook);
}

TEST_F(ViewTest, ALabelShowsMarkupAsThePlainCharacters) {
    // In rich text the tags would render as a bold x; in plain text all eight characters stay.
    probe().control("lbl").setCaption("<b>x</b>");
    auto* label = qobject_cast<QLabel*>(widget("lbl"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString("<b>x</b>"));
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

TEST_F(ViewTest, AnUnloadedWindowLeavesTheScreenAtOnceAndTakesNoMoreClicks) {
    probe().show();
    // QPointer becomes null if unload deletes the widget, so the checks below hold whether the
    // widget is gone or only hidden.
    QPointer<QWidget> top = widget("top");
    Probe& p = probe();
    p.unload();
    EXPECT_TRUE(top.isNull() || !top->isVisible());
    // A click on a widget that survives must not reach the form either.
    if (!top.isNull()) QTest::mouseClick(top, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(clicks.empty());
}

}  // namespace
}  // namespace keno

namespace keno {
namespace {

// Where the pixels of a label's text lie, drawn without its ground.
QRect ink(QLabel* label) {
    // The image starts fully transparent and the label is drawn with DrawChildren alone, without
    // the window background, so only what the label itself paints gets any alpha.
    QImage image(label->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // Union of every pixel with nonzero alpha; it stays an empty QRect if nothing was drawn.
    QRect inked;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) inked |= QRect(x, y, 1, 1);
    return inked;
}

// The paid count keeps its place and size at the game's biggest moments: an
// amount wider than the box is drawn whole in a smaller size of the same
// font, on the baseline the amounts that fit stand on at the design size.
TEST(ViewLabels, EveryPaidAmountShowsWholeInsideItsBox) {
    QtWorld w;
    Board& board = w.registry.get<Board>();
    board.show();
    Control& paid = board.control("paid_label");
    auto* label = qobject_cast<QLabel*>(w.views.windowOf(board)->widget("paid_label"));
    ASSERT_NE(label, nullptr);
    // The font the paid label's row asks for at its design size, against which each amount's font
    // is compared.
    const QFont design = qtui::fontFor(paid.font());
    std::optional<int> baseline;
    // The first three amounts fit at the design size; from 10000 on, the label must use a smaller
    // font. "0" comes first and sets the baseline.
    for (const auto& [amount, designSize] : {std::pair("0", true), std::pair("600", true), std::pair("9400", true),
                                             std::pair("10000", false), std::pair("18800", false),
                                             std::pair("40000", false)}) {
        SCOPED_TRACE(amount);
        paid.setCaption(amount);
        // Shrinking changes only the font; the label's rectangle stays the row's.
        EXPECT_EQ(label->geometry(), QRect(paid.left(), paid.top(), paid.width(), paid.height()));
        EXPECT_EQ(label->font().family(), design.family());
        EXPECT_EQ(label->font().bold(), design.bold());
        EXPECT_EQ(label->font().pixelSize() == design.pixelSize(), designSize) << label->font().pixelSize();
        // The whole amount in the chosen font fits the box, and what is
        // drawn is all of it: a cut text is narrower than the font draws it.
        const int whole = QFontMetrics(label->font()).tightBoundingRect(amount).width();
        EXPECT_LE(whole, label->contentsRect().width());
        const QRect text = ink(label);
        // A one-pixel tolerance covers rounding between the metric box and the drawn pixels.
        EXPECT_NEAR(text.width(), whole, 1);
        // The ink must stay clear of the label's top and bottom rows, so nothing is cut at either
        // edge.
        EXPECT_GT(text.top(), 0);
        EXPECT_LT(text.bottom(), label->height() - 1);
        // The first amount, "0", fixes the baseline, and every later amount, shrunk or not, must
        // end within a pixel of it.
        if (!baseline) baseline = text.bottom();
        EXPECT_NEAR(text.bottom(), *baseline, 1);
    }
}

}  // namespace
}  // namespace keno

namespace keno {
namespace {

TEST(ViewKeys, EscapeOnTheGameWindowReachesItsKeyHandlerAsCode27) {
    QtWorld w;
    w.g.gametype = gamenew;
    w.g.credits = 10;
    Board& board = w.registry.get<Board>();
    board.show();
    qtui::FormWindow* window = w.views.windowOf(board);
    // A plain letter is sent first to show that not every key sets the flag; only Escape does.
    QTest::keyClick(window, Qt::Key_A);
    EXPECT_EQ(w.g.cancelauto, 0);
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(w.g.cancelauto, 1);
}

}  // namespace
}  // namespace keno

namespace keno {
namespace {

// A speed bar whose left end is its largest value, as the settings window's.
const ControlRow kBarRows[] = {
    {.name = "speed", .kind = ControlKind::ScrollBar, .x = 0, .y = 0, .w = 265, .h = 14, .min = 500, .max = 1,
     .value = 50, .smallChange = 1, .largeChange = 50},
};

// Counts calls to the change handler, so a test can tell that a move reached the form and not only
// the widget.
class BarForm final : public Form {
public:
    static constexpr const char* kName = "barform";
    explicit BarForm(Registry& r) : Form(r, {.name = "barform", .width = 265, .height = 14}, kBarRows) {}
    int changes = 0;

protected:
    void onChange(Control&) override { ++changes; }
};

// Every way of moving the thumb, as a player does it with the mouse and the
// keys: the thumb goes where the player pointed, and to the right the value
// gets smaller.
struct BarMove {
    const char* name;
    // Acts on the bar as a player would; the test calls it once, after setting the value to 250.
    std::function<void(QScrollBar*)> move;
};

// Prints the move by name in failure messages.
void PrintTo(const BarMove& m, std::ostream* os) { *os << m.name; }

// A press and a release at one point, so the click lands on whatever part of the bar lies there.
void clickAt(QScrollBar* bar, QPoint at) {
    QTest::mousePress(bar, Qt::LeftButton, {}, at);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
}

class ViewScrollBar : public ::testing::TestWithParam<BarMove> {};

TEST_P(ViewScrollBar, MovingTheThumbRightMakesTheValueOfABarFromLargeToSmallSmaller) {
    QtWorld w;
    BarForm& form = w.registry.get<BarForm>();
    form.show();
    auto* bar = qobject_cast<QScrollBar*>(w.views.windowOf(form)->widget("speed"));
    ASSERT_NE(bar, nullptr);
    // The largest value lies at the left end.
    form.control("speed").setValue(500);
    // At 500, the bar's min, the thumb's left edge meets the groove's, which puts the largest
    // value at the left end.
    EXPECT_EQ(scrollPart(bar, QStyle::SC_ScrollBarSlider).left(), scrollPart(bar, QStyle::SC_ScrollBarGroove).left());
    form.control("speed").setValue(250);
    // The change count and thumb position are read after the value is set to 250, so only the move
    // itself is measured.
    const int changes = form.changes;
    const int thumb = scrollPart(bar, QStyle::SC_ScrollBarSlider).x();
    GetParam().move(bar);
    // For this bar, moving right must lower the value below 250.
    EXPECT_LT(form.control("speed").value(), 250);
    EXPECT_GT(form.changes, changes);
    EXPECT_GT(scrollPart(bar, QStyle::SC_ScrollBarSlider).x(), thumb);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, ViewScrollBar,
    ::testing::Values(
        BarMove{"RightArrow",
                [](QScrollBar* bar) {
                    // One step moves the thumb less than a pixel: hold the arrow.
                    for (int i = 0; i < 10; ++i) clickAt(bar, scrollPart(bar, QStyle::SC_ScrollBarAddLine).center());
                }},
        BarMove{"TrackRightOfTheThumb",
                [](QScrollBar* bar) { clickAt(bar, scrollPart(bar, QStyle::SC_ScrollBarAddPage).center()); }},
        BarMove{"DragToTheRight",
                [](QScrollBar* bar) {
                    const QPoint from = scrollPart(bar, QStyle::SC_ScrollBarSlider).center();
                    const QPoint to = from + QPoint(40, 0);
                    QTest::mousePress(bar, Qt::LeftButton, {}, from);
                    // The move event carries the held left button in its buttons argument, so the
                    // bar treats it as a drag of the thumb.
                    QMouseEvent drag(QEvent::MouseMove, to, bar->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                                     Qt::NoModifier);
                    QApplication::sendEvent(bar, &drag);
                    QTest::mouseRelease(bar, Qt::LeftButton, {}, to);
                }},
        BarMove{"RightKey",
                [](QScrollBar* bar) {
                    bar->setFocus();
                    // With smallChange 1, ten presses should take the value from 250 to 240.
                    for (int i = 0; i < 10; ++i) QTest::keyClick(bar, Qt::Key_Right);
                }},
        // As on any horizontal bar: the wheel turned down moves the thumb right.
        BarMove{"WheelDown",
                [](QScrollBar* bar) {
                    const QPointF at = bar->rect().center();
                    for (int i = 0; i < 3; ++i) {
                        // An angle delta of (0, -120) is one wheel notch turned down; three
                        // notches are sent.
                        QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                                          Qt::NoModifier, Qt::NoScrollPhase, false);
                        QApplication::sendEvent(bar, &wheel);
                    }
                }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace keno

namespace keno {
namespace {

// Two bar entries with items of their own (opts, holding alpha and beta) and two without (go and
// newplayer). The ampersand marks the letter that Alt uses.
const ControlRow kMenuRows[] = {
    {.name = "opts", .kind = ControlKind::Menu, .caption = "&Options"},
    {.name = "alpha", .kind = ControlKind::Menu, .caption = "&Alpha", .parent = "opts"},
    {.name = "beta", .kind = ControlKind::Menu, .caption = "&Beta", .parent = "opts"},
    {.name = "go", .kind = ControlKind::Menu, .caption = "&Go"},
    {.name = "newplayer", .kind = ControlKind::Menu, .caption = "New Player"},
};

class MenuForm final : public Form {
public:
    static constexpr const char* kName = "menuform";
    explicit MenuForm(Registry& r) : Form(r, {.name = "menuform", .width = 300, .height = 100}, kMenuRows) {}
    // This form keeps its own record, separate from the file-level clicks that Probe uses.
    std::vector<std::string> clicks;

protected:
    void onClick(Control& c) override { clicks.emplace_back(c.name()); }
};

class ViewMenus : public ::testing::Test {
protected:
    void SetUp() override {
        form.show();
        window = w.views.windowOf(form);
        bar = window->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
    }
    QtWorld w;
    // Initialised after w, which is declared first, so the registry exists when the form is
    // fetched.
    MenuForm& form = w.registry.get<MenuForm>();
    qtui::FormWindow* window = nullptr;
    QMenuBar* bar = nullptr;
};

TEST_F(ViewMenus, AnEntryOfTheBarWithoutEntriesOfItsOwnRunsItsHandlerOnAClick) {
    // Clicks the middle of the entry's rectangle in the bar.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(window->action("newplayer")).center());
    EXPECT_EQ(form.clicks, (std::vector<std::string>{"newplayer"}));
}

TEST_F(ViewMenus, AnEntryOfTheBarWithoutEntriesOfItsOwnRunsItsHandlerOnItsAltKey) {
    // Alt shortcuts reach only the active window, so the test waits until the window is active.
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // Alt+G matches "&Go", an entry with nothing beneath it, so it runs its handler at once.
    QTest::keyClick(window, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(form.clicks, (std::vector<std::string>{"go"}));
}

TEST_F(ViewMenus, AltAloneLeadsIntoTheBarWhereEnterRunsTheChosenEntry) {
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // Alt alone puts the bar on its first entry, opts; two Rights pass go and reach newplayer,
    // which Return then runs.
    QTest::keyClick(window, Qt::Key_Alt);
    QTest::keyClick(bar, Qt::Key_Right);
    QTest::keyClick(bar, Qt::Key_Right);
    QTest::keyClick(bar, Qt::Key_Return);
    EXPECT_EQ(form.clicks, (std::vector<std::string>{"newplayer"}));
}

TEST_F(ViewMenus, AnEntryLooksTheSameUncheckedBeforeAndAfterItWasChecked) {
    QMenu* menu = window->action("opts")->menu();
    ASSERT_NE(menu, nullptr);
    // Sizes the menu without showing it, so the grabs have its real size.
    menu->adjustSize();
    const QImage before = menu->grab().toImage();
    form.control("alpha").setChecked(true);
    EXPECT_NE(menu->grab().toImage(), before) << "a checked entry shows its mark";
    form.control("alpha").setChecked(false);
    // After unchecking, the menu must look exactly as it did before it was first checked.
    EXPECT_EQ(menu->grab().toImage(), before);
}

}  // namespace
}  // namespace keno

namespace keno {
namespace {

TEST(ViewRaise, ShowingAShownWindowBringsItToTheFront) {
    // Stacking order is checked by a separate helper program run under xvfb-run, and the test is
    // skipped where xvfb-run is not installed.
    if (QStandardPaths::findExecutable("xvfb-run").isEmpty()) GTEST_SKIP() << "xvfb-run is not installed";
    QProcess helper;
    // -a picks a free display, and the server gets one 640 by 480 screen at 24 bits.
    helper.start("xvfb-run", {"-a", "-s", "-screen 0 640x480x24", KENO_RAISE_HELPER});
    // Waits at most 30 seconds; a helper still running after that fails the test.
    ASSERT_TRUE(helper.waitForFinished(30000));
    ASSERT_EQ(helper.exitCode(), 0) << helper.readAllStandardError().toStdString();
    // The helper prints one line per snapshot, naming the windows from bottom to top.
    const QStringList order = QString::fromUtf8(helper.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // Bottom to top: the window shown last lies in front, until the first
    // one is shown again.
    EXPECT_EQ(order, (QStringList{"first second", "second first"}));
}

}  // namespace
}  // namespace keno
