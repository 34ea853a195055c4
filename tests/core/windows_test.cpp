// The nine windows' tables, held to the rules the program and the view rely
// on: names, parents, stacking, places, the control arrays and the game
// window's spot grid. What each row shows is the view conformance test's.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include "common/form.h"
#include "common/registry.h"
#include "fake/fake_platform.h"
#include "machine/board.h"
#include "shell/about.h"
#include "shell/autoplayform.h"
#include "shell/frmtip.h"
#include "shell/newgamedollars.h"
#include "shell/options.h"
#include "shell/print2form.h"
#include "shell/settings_schema.h"
#include "shell/splash.h"
#include "shell/statsform.h"

namespace keno {
namespace {

using K = ControlKind;

struct WindowCase {
    std::string name;
    std::function<Form&(Registry&)> open;
    std::function<const FormRow&()> formRow;
    std::function<std::span<const ControlRow>()> rows;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

template <class T>
WindowCase windowCase(const FormRow& (*formRow)(), std::span<const ControlRow> (*rows)()) {
    return {T::kName, [](Registry& r) -> Form& { return r.get<T>(); }, formRow, rows};
}

std::vector<WindowCase> allWindows() {
    return {
        windowCase<Board>(boardFormRow, boardControlRows),
        windowCase<Options>(optionsFormRow, optionsControlRows),
        windowCase<FrmTip>(frmTipFormRow, frmTipControlRows),
        windowCase<Splash>(splashFormRow, splashControlRows),
        windowCase<NewGameDollars>(newgamedollarsFormRow, newgamedollarsControlRows),
        windowCase<About>(aboutFormRow, aboutControlRows),
        windowCase<AutoplayForm>(autoplayformFormRow, autoplayformControlRows),
        windowCase<Print2Form>(print2formFormRow, print2formControlRows),
        windowCase<StatsForm>(statsformFormRow, statsformControlRows),
    };
}

bool isWindowed(ControlKind k) {
    switch (k) {
        case ControlKind::Button:
        case ControlKind::PictureButton:
        case ControlKind::ProgressBar:
        case ControlKind::ScrollBar:
        case ControlKind::TextBox:
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
        case ControlKind::Frame:
        case ControlKind::PictureBox:
            return true;
        default:
            return false;
    }
}

bool isLightweight(ControlKind k) {
    return k == ControlKind::Image || k == ControlKind::Label || k == ControlKind::Line;
}

bool hasNoPlace(ControlKind k) {
    return k == ControlKind::Timer || k == ControlKind::Menu || k == ControlKind::MenuSeparator ||
           k == ControlKind::CommonDialog;
}

const ControlRow* findRow(std::span<const ControlRow> rows, std::string_view name) {
    for (const ControlRow& r : rows)
        if (r.name == name) return &r;
    return nullptr;
}

class Windows : public ::testing::TestWithParam<WindowCase> {
protected:
    fake::World w;
};

TEST_P(Windows, OpensThroughTheRegistryOnce) {
    Form& form = GetParam().open(w.registry);
    EXPECT_EQ(form.name(), GetParam().name);
    EXPECT_EQ(form.row().name, GetParam().name);
    EXPECT_TRUE(w.registry.isLoaded(GetParam().name));
    EXPECT_EQ(&GetParam().open(w.registry), &form) << "a second reference makes a second window";
    EXPECT_EQ(form.controls().size(), GetParam().rows().size());
}

TEST_P(Windows, NoTwoControlsShareAName) {
    Form& form = GetParam().open(w.registry);
    std::set<std::string> seen;
    for (const auto& c : form.controls()) EXPECT_TRUE(seen.insert(c->name()).second) << c->name();
}

// Within one container, no button, bar, box or frame lies beneath a label,
// an image or a line.
TEST_P(Windows, WindowedControlsLieAbovePicturesAndLabels) {
    const auto rows = GetParam().rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!isLightweight(rows[i].kind)) continue;
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            if (isWindowed(rows[j].kind) && rows[j].parent == rows[i].parent)
                ADD_FAILURE() << rows[j].name << " is stacked beneath " << rows[i].name;
    }
}

// Places as declared: a control's corner lies in its window, a frame's
// child's corner in its frame (a label may overhang an edge by a few pixels).
TEST_P(Windows, PlacesLieInsideTheirContainer) {
    const FormRow& form = GetParam().formRow();
    const auto rows = GetParam().rows();
    constexpr int overhang = 4;
    for (const ControlRow& r : rows) {
        if (hasNoPlace(r.kind) || r.kind == ControlKind::Line) continue;
        int width = form.width, height = form.height;
        if (!r.parent.empty()) {
            const ControlRow* frame = findRow(rows, r.parent);
            ASSERT_NE(frame, nullptr) << r.name;
            width = frame->w;
            height = frame->h;
        }
        EXPECT_GE(r.x, -overhang) << r.name;
        EXPECT_GE(r.y, -overhang) << r.name;
        EXPECT_LT(r.x, width) << r.name;
        EXPECT_LT(r.y, height) << r.name;
        EXPECT_GT(r.w, 0) << r.name;
        EXPECT_GT(r.h, 0) << r.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, Windows, ::testing::ValuesIn(allWindows()),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return info.param.name; });

// --- rules for one kind of row, over every window's rows: each must find
// some, or it checks nothing

TEST(Windows, ParentsExistBeforeTheirChildren) {
    int children = 0;
    for (const WindowCase& window : allWindows()) {
        const auto rows = window.rows();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const ControlRow& r = rows[i];
            if (r.parent.empty()) continue;
            ++children;
            const ControlRow* parent = nullptr;
            for (std::size_t j = 0; j < i; ++j)
                if (rows[j].name == r.parent) parent = &rows[j];
            ASSERT_NE(parent, nullptr) << window.name << ": " << r.name << " names " << r.parent
                                       << ", not declared before it";
            if (r.kind == ControlKind::Menu || r.kind == ControlKind::MenuSeparator)
                EXPECT_EQ(parent->kind, ControlKind::Menu) << window.name << ": " << r.name;
            else
                EXPECT_EQ(parent->kind, ControlKind::Frame) << window.name << ": " << r.name;
        }
    }
    EXPECT_GT(children, 0);
}

// A line's two ends lie in its window.
TEST(Windows, LinesLieInsideTheirWindow) {
    int lines = 0;
    for (const WindowCase& window : allWindows()) {
        const FormRow& form = window.formRow();
        for (const ControlRow& r : window.rows()) {
            if (r.kind != ControlKind::Line) continue;
            ++lines;
            for (auto [x, y] : {std::pair(r.x, r.y), std::pair(r.w, r.h)}) {
                EXPECT_TRUE(x >= 0 && x < form.width && y >= 0 && y < form.height)
                    << window.name << ": " << r.name << " at " << x << "," << y;
            }
        }
    }
    EXPECT_GT(lines, 0);
}

// Enter and Escape press buttons the window has.
TEST(Windows, DefaultAndCancelAreButtonsOfTheWindow) {
    int named = 0;
    for (const WindowCase& window : allWindows()) {
        fake::World w;
        const FormRow& row = window.formRow();
        Form& form = window.open(w.registry);
        for (std::string_view b : {row.defaultButton, row.cancelButton}) {
            if (b.empty()) continue;
            ++named;
            ASSERT_TRUE(form.hasControl(b)) << window.name << ": " << b;
            EXPECT_TRUE(form.control(b).isButton()) << window.name << ": " << b;
        }
    }
    EXPECT_GT(named, 0);
}

// --- control arrays: every member, in order, as the handlers count them

std::vector<std::string> rowsNamed(std::span<const ControlRow> rows, const std::function<bool(std::string_view)>& in) {
    std::vector<std::string> names;
    for (const ControlRow& r : rows)
        if (in(r.name)) names.emplace_back(r.name);
    return names;
}

TEST(Windows, ControlArraysAreCompleteAndInOrder) {
    for (const char* prefix : {"c", "h", "d"}) {
        std::vector<std::string> expected;
        for (int n = 1; n <= kSpots; ++n) expected.push_back(prefix + std::to_string(n));
        const auto spots = rowsNamed(boardControlRows(), [prefix](std::string_view name) {
            return name.size() > 1 && name.substr(0, 1) == prefix &&
                   name.find_first_not_of("0123456789", 1) == std::string_view::npos;
        });
        EXPECT_EQ(spots, expected) << prefix;
    }
    const auto pay = rowsNamed(optionsControlRows(), [](std::string_view name) { return name.starts_with("pay("); });
    EXPECT_EQ(pay, (std::vector<std::string>{"pay(0)", "pay(1)", "pay(2)", "pay(3)"}));
}

// --- the game window's spots

const ControlRow& boardRow(const std::string& name) {
    const ControlRow* row = findRow(boardControlRows(), name);
    if (!row) throw std::out_of_range(name);
    return *row;
}

// A row's place in the table: the first row lies on top.
long boardIndex(const std::string& name) {
    const auto rows = boardControlRows();
    return std::find_if(rows.begin(), rows.end(), [&name](const ControlRow& r) { return r.name == name; }) -
           rows.begin();
}

bool overlap(const ControlRow& a, const ControlRow& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Spot n lies on the tile painted for n, ten to a row in reading order, and
// a click lands on one spot only.
TEST(Windows, BoardSpotsLieInReadingOrderWithoutOverlap) {
    for (int n = 1; n <= kSpots; ++n) {
        SCOPED_TRACE(n);
        const ControlRow& c = boardRow("c" + std::to_string(n));
        EXPECT_EQ(c.kind, K::Image);
        EXPECT_GT(c.w, 0);
        EXPECT_GT(c.h, 0);
        if ((n - 1) % 10 != 0) {
            const ControlRow& left = boardRow("c" + std::to_string(n - 1));
            EXPECT_EQ(c.y, left.y) << "a row of ten shares its top";
            EXPECT_GT(c.x, left.x);
        }
        if (n > 10) {
            EXPECT_GT(c.y, boardRow("c" + std::to_string(n - 10)).y);
        }
        for (int m = n + 1; m <= kSpots; ++m)
            EXPECT_FALSE(overlap(c, boardRow("c" + std::to_string(m)))) << "spots " << n << " and " << m;
    }
}

// The hit tile lies one pixel right of its spot, the drawn tile one right and
// one up, both at the spot's size; the clickable spot lies above both, and
// nothing that takes clicks lies above the spot.
TEST(Windows, BoardSpotTilesShareTheSpotsPlace) {
    const auto rows = boardControlRows();
    const auto at = boardIndex;
    for (int n = 1; n <= kSpots; ++n) {
        SCOPED_TRACE(n);
        const std::string number = std::to_string(n);
        const ControlRow& c = boardRow("c" + number);
        for (const auto& [prefix, dx, dy] : {std::tuple("h", 1, 0), std::tuple("d", 1, -1)}) {
            const ControlRow& t = boardRow(prefix + number);
            EXPECT_EQ(t.kind, K::Image) << prefix;
            EXPECT_EQ(std::tuple(t.x, t.y, t.w, t.h), std::tuple(c.x + dx, c.y + dy, c.w, c.h)) << prefix;
        }
        EXPECT_LT(at("c" + number), at("h" + number));
        EXPECT_LT(at("h" + number), at("d" + number));
        for (auto r = rows.begin(); r != rows.begin() + at("c" + number); ++r)
            if (!hasNoPlace(r->kind)) {
                EXPECT_FALSE(overlap(*r, c)) << r->name << " covers it";
            }
    }
}

// The count of credits paid lies across the lower edge of the "WINNER PAID"
// plaque, within its width, and above it, so the plaque never hides a digit.
TEST(Windows, BoardPaidCountLiesOverTheWinnerPaidPlaque) {
    const ControlRow& paid = boardRow("paid_label");
    const ControlRow& plaque = boardRow("top_display");
    EXPECT_TRUE(overlap(paid, plaque));
    EXPECT_GE(paid.x, plaque.x);
    EXPECT_LE(paid.x + paid.w, plaque.x + plaque.w);
    EXPECT_LT(boardIndex("paid_label"), boardIndex("top_display"));
}

// Only the Change button has a ground of its own around its face: black.
TEST(Windows, BoardOnlyTheChangeButtonHasABlackGround) {
    int buttons = 0;
    for (const ControlRow& r : boardControlRows()) {
        if (r.kind != K::PictureButton) continue;
        ++buttons;
        EXPECT_EQ(r.backColor, r.name == "change_button" ? std::optional(kBlack) : std::nullopt) << r.name;
    }
    EXPECT_GT(buttons, 1);
}

// --- other windows

// The settings window shows and hides the statistics panel by its frame alone.
TEST(Windows, StatisticsLabelsBelongToTheirFrame) {
    for (auto rows : {optionsControlRows(), statsformControlRows()})
        for (const char* name : {"Label6", "payrate", "Label4", "bet_total", "Label5", "credits_won", "Label2",
                                 "deals_label"}) {
            const ControlRow* r = findRow(rows, name);
            ASSERT_NE(r, nullptr) << name;
            EXPECT_EQ(r->parent, "statsframe") << name;
        }
}

// The speed bar's value is the drawing delay the store keeps: its two ends
// are the store's bounds.
TEST(Windows, OptionsSpeedBarCoversTheStoredDelays) {
    const ControlRow* bar = findRow(optionsControlRows(), "HScroll1");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(std::min(bar->min, bar->max), settings::delay.low);
    EXPECT_EQ(std::max(bar->min, bar->max), settings::delay.high);
    EXPECT_GE(bar->value, std::min(bar->min, bar->max));
    EXPECT_LE(bar->value, std::max(bar->min, bar->max));
}

// A timer runs from its window's creation; the view starts only one with an
// interval.
TEST(Windows, TimersRunFromCreation) {
    fake::World w;
    for (Form* form : std::initializer_list<Form*>{&w.registry.get<Splash>(), &w.registry.get<NewGameDollars>()}) {
        const Control& timer = form->control("Timer1");
        EXPECT_GT(timer.row().interval, 0) << form->name();
        EXPECT_TRUE(timer.enabled()) << form->name();
    }
}

// The empty image that closes the about box and the new-game notice lies
// above the other pictures and labels; the notice's "600coins" strip lies
// above it, so a click on the strip does nothing.
TEST(Windows, ClosingImagesLieOnTop) {
    const auto about = aboutControlRows();
    EXPECT_EQ(about.front().name, "Image2");
    const auto notice = newgamedollarsControlRows();
    ASSERT_GE(notice.size(), 2u);
    EXPECT_EQ(notice[0].name, "Picture1");
    EXPECT_EQ(notice[1].name, "Image2");
    EXPECT_TRUE(notice[1].picture.empty());
}

// The deal that leaves no credits shows Get 100 Credits and gives it the focus.
TEST(Windows, GetCreditsCanTakeTheFocusOnceShown) {
    fake::World w;
    Options& options = w.registry.get<Options>();
    Control& more = options.control("moremoney");
    more.setFocus();
    EXPECT_NE(options.focus(), "moremoney") << "a hidden button takes the focus";
    more.setVisible(true);
    more.setFocus();
    EXPECT_EQ(options.focus(), "moremoney");
}

}  // namespace
}  // namespace keno
