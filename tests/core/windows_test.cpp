// The nine windows, as declared: each opens through the registry, holds
// exactly the controls it is known by, and carries the texts, places and
// first states the player sees before any handler has run.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <tuple>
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
#include "shell/splash.h"
#include "shell/statsform.h"

namespace keno {
namespace {

struct WindowCase {
    std::string name;
    std::function<Form&(Registry&)> open;
    std::function<const FormRow&()> formRow;
    std::function<std::span<const ControlRow>()> rows;
    std::vector<std::string> controls;  // every control the window is known by
    // The window as designed, made outside the registry so that its load
    // handler does not run.
    std::function<std::unique_ptr<Form>(Registry&)> build;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

template <class T>
WindowCase windowCase(const FormRow& (*formRow)(), std::span<const ControlRow> (*rows)(),
                      std::vector<std::string> controls) {
    return {T::kName, [](Registry& r) -> Form& { return r.get<T>(); }, formRow, rows, std::move(controls),
            [](Registry& r) -> std::unique_ptr<Form> { return std::make_unique<T>(r); }};
}

std::vector<std::string> optionsNames() {
    return {// buttons, speed bar and captions, file dialog
            "moremoney", "cmdOK", "cmdCancel", "HScroll1", "Label1", "Label3", "dialog",
            // statistics panel
            "statsframe", "Label6", "payrate", "Label4", "bet_total", "Label5", "credits_won", "Label2",
            "deals_label",
            // paytable panel
            "paytableimage", "pay(0)", "pay(1)", "pay(2)", "pay(3)", "pay_label",
            // menus
            "gamemenu", "lastgame", "line2", "newgame", "loadgame", "savegame", "line", "printer", "line6", "exit",
            "options", "automenu", "line7", "sound", "soundon", "soundoff", "line3", "showpaytable", "stats",
            "line10", "fullscreenmode", "aboutkeno", "aboutform"};
}

std::vector<std::string> boardNames() {
    std::vector<std::string> names = {"autobar",       "autoplaylabel", "spots_marked", "top_display",
                                      "paid_label",    "hits_label",    "bottom_display", "coinsin_label",
                                      "credits_label", "change_button", "erase_button", "play4_button",
                                      "betone",        "start_button"};
    for (const char* prefix : {"c", "h", "d"})
        for (int n = 1; n <= 80; ++n) names.push_back(prefix + std::to_string(n));
    return names;
}

std::vector<WindowCase> allWindows() {
    return {
        windowCase<Board>(boardFormRow, boardControlRows, boardNames()),
        windowCase<Options>(optionsFormRow, optionsControlRows, optionsNames()),
        windowCase<FrmTip>(frmTipFormRow, frmTipControlRows, {"Label1", "cmdOK", "cmdNextTip", "accept"}),
        windowCase<Splash>(splashFormRow, splashControlRows, {"Image1", "Image2", "Label1", "Label2", "Timer1"}),
        windowCase<NewGameDollars>(newgamedollarsFormRow, newgamedollarsControlRows,
                                   {"Picture1", "Image2", "Image1", "Label2", "Label1", "Timer1"}),
        windowCase<About>(aboutFormRow, aboutControlRows,
                          {"Image2", "Label4", "Line1", "Label3", "Label2", "Label1", "Image1"}),
        windowCase<AutoplayForm>(autoplayformFormRow, autoplayformControlRows,
                                 {"Label2", "Label3", "with1bet", "with2bet", "with3bet", "with4bet", "Label1",
                                  "repeattext", "Label4", "bettext", "gobutton", "cancelbutton"}),
        windowCase<Print2Form>(print2formFormRow, print2formControlRows,
                               {"printboard", "printoptions", "cancel", "CommonDialog1"}),
        windowCase<StatsForm>(statsformFormRow, statsformControlRows,
                              {"Label1", "namelabel", "statsframe", "Label6", "payrate", "Label4", "bet_total",
                               "Label5", "credits_won", "Label2", "deals_label", "Command1", "Command2",
                               "CommonDialog1", "newplayer"}),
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

TEST_P(Windows, HoldsExactlyItsNamedControls) {
    Form& form = GetParam().open(w.registry);
    for (const std::string& name : GetParam().controls) EXPECT_TRUE(form.hasControl(name)) << name;
    const std::set<std::string> known(GetParam().controls.begin(), GetParam().controls.end());
    for (const auto& c : form.controls()) EXPECT_TRUE(known.contains(c->name())) << "unknown control " << c->name();
}

TEST_P(Windows, ParentsExistBeforeTheirChildren) {
    const auto rows = GetParam().rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ControlRow& r = rows[i];
        if (r.parent.empty()) continue;
        const ControlRow* parent = nullptr;
        for (std::size_t j = 0; j < i; ++j)
            if (rows[j].name == r.parent) parent = &rows[j];
        ASSERT_NE(parent, nullptr) << r.name << " names " << r.parent << ", not declared before it";
        if (r.kind == ControlKind::Menu || r.kind == ControlKind::MenuSeparator)
            EXPECT_EQ(parent->kind, ControlKind::Menu) << r.name;
        else
            EXPECT_EQ(parent->kind, ControlKind::Frame) << r.name;
    }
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

// --- window properties

struct FormCase {
    std::string window;
    std::string caption;
    int width, height;
    Border border;
    bool controlBox, showInTaskbar, keyPreview;
    std::optional<Rgb> backColor;
    std::string defaultButton, cancelButton;
};

void PrintTo(const FormCase& c, std::ostream* os) { *os << c.window; }

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

class WindowsForm : public ::testing::TestWithParam<FormCase> {};

TEST_P(WindowsForm, HasItsDesignProperties) {
    const FormCase& c = GetParam();
    std::optional<FormRow> found;
    for (const WindowCase& wc : allWindows())
        if (wc.name == c.window) found = wc.formRow();
    ASSERT_TRUE(found) << c.window;
    const FormRow& f = *found;
    EXPECT_EQ(f.caption, c.caption);
    EXPECT_EQ(f.width, c.width);
    EXPECT_EQ(f.height, c.height);
    EXPECT_EQ(f.border, c.border);
    EXPECT_TRUE(f.centred);
    EXPECT_FALSE(f.minButton);
    EXPECT_FALSE(f.maxButton);
    EXPECT_EQ(f.controlBox, c.controlBox);
    EXPECT_EQ(f.showInTaskbar, c.showInTaskbar);
    EXPECT_EQ(f.keyPreview, c.keyPreview);
    EXPECT_EQ(f.backColor, c.backColor);
    EXPECT_EQ(f.defaultButton, c.defaultButton);
    EXPECT_EQ(f.cancelButton, c.cancelButton);
    // Escape and Enter press buttons the window has.
    fake::World w;
    for (const WindowCase& wc : allWindows()) {
        if (wc.name != c.window) continue;
        Form& form = wc.open(w.registry);
        for (const std::string& b : {c.defaultButton, c.cancelButton})
            if (!b.empty()) {
                ASSERT_TRUE(form.hasControl(b)) << b;
                EXPECT_TRUE(form.control(b).isButton()) << b;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowsForm,
    ::testing::Values(
        FormCase{"board", "Corvana Video Keno", 641, 479, Border::None, false, true, true, Rgb{128, 0, 0}, "", ""},
        FormCase{"options", "Keno Settings", 443, 338, Border::Fixed, true, true, true, std::nullopt, "", "cmdCancel"},
        FormCase{"frmTip", "License Agreement.", 432, 263, Border::FixedTool, true, false, false, std::nullopt,
                 "cmdOK", "cmdOK"},
        FormCase{"Splash", "", 497, 314, Border::FixedDialog, false, false, false, kBlack, "", ""},
        FormCase{"newgamedollars", "", 318, 123, Border::FixedDialog, false, false, false, kBlack, "", ""},
        FormCase{"about", "About Keno", 560, 316, Border::FixedTool, true, false, false, kBlack, "", ""},
        FormCase{"autoplayform", "AutoPlay Settings  (lazy day keno)", 271, 347, Border::Fixed, false, false, false,
                 kBlack, "gobutton", "cancelbutton"},
        FormCase{"print2form", "Bragging Board", 169, 111, Border::Fixed, true, false, false, std::nullopt, "",
                 "cancel"},
        FormCase{"statsform", "Keno Ticket", 355, 335, Border::Fixed, true, false, false, kWhite, "", "Command2"}),
    [](const ::testing::TestParamInfo<FormCase>& info) { return info.param.window; });

// --- controls: texts, kinds, places and first states

struct ControlCase {
    std::string window;
    std::string control;
    ControlKind kind;
    std::string caption;
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    std::string tooltip{};
};

void PrintTo(const ControlCase& c, std::ostream* os) { *os << c.window << "." << c.control; }

class WindowsControl : public ::testing::TestWithParam<ControlCase> {
protected:
    fake::World w;
    std::unique_ptr<Form> designed;
    // The window before its load handler has run.
    Form& open(const std::string& window) {
        for (const WindowCase& wc : allWindows())
            if (wc.name == window) return *(designed = wc.build(w.registry));
        throw std::out_of_range(window);
    }
};

TEST_P(WindowsControl, StartsAsDesigned) {
    const ControlCase& c = GetParam();
    Form& form = open(c.window);
    ASSERT_TRUE(form.hasControl(c.control));
    const Control& ctl = form.control(c.control);
    EXPECT_EQ(ctl.kind(), c.kind);
    EXPECT_EQ(ctl.caption(), c.caption);
    EXPECT_EQ(ctl.visible(), c.visible);
    EXPECT_EQ(ctl.enabled(), c.enabled);
    EXPECT_EQ(ctl.checked(), c.checked);
    EXPECT_EQ(ctl.toolTip(), c.tooltip);
}

using K = ControlKind;

INSTANTIATE_TEST_SUITE_P(
    WindowsOptions, WindowsControl,
    ::testing::Values(
        ControlCase{"options", "moremoney", K::Button, "Get 100 Credits", false},
        ControlCase{"options", "cmdOK", K::Button, "Apply", true, false},
        ControlCase{"options", "cmdCancel", K::Button, "Cancel"},
        ControlCase{"options", "statsframe", K::Frame, "Keno Stats", false},
        ControlCase{"options", "Label6", K::Label, "Your Return"},
        ControlCase{"options", "payrate", K::Label, ""},
        ControlCase{"options", "Label4", K::Label, "Total Bet this game.="},
        ControlCase{"options", "bet_total", K::Label, "0"},
        ControlCase{"options", "Label5", K::Label, "Total Credits won this game.="},
        ControlCase{"options", "credits_won", K::Label, "0"},
        ControlCase{"options", "Label2", K::Label, "Total Deals.="},
        ControlCase{"options", "deals_label", K::Label, "0"},
        ControlCase{"options", "paytableimage", K::PictureBox, "", false},
        ControlCase{"options", "pay(0)", K::OptionButton, "1 BET", false, true, true},
        ControlCase{"options", "pay(1)", K::OptionButton, "2 BET", false},
        ControlCase{"options", "pay(2)", K::OptionButton, "3 BET", false},
        ControlCase{"options", "pay(3)", K::OptionButton, "4 BET", false},
        ControlCase{"options", "pay_label", K::Label, "Keno Paytable", false},
        ControlCase{"options", "HScroll1", K::ScrollBar, ""},
        ControlCase{"options", "Label1", K::Label, ""},
        ControlCase{"options", "Label3", K::Label, ""},
        ControlCase{"options", "dialog", K::CommonDialog, ""},
        ControlCase{"options", "gamemenu", K::Menu, "&Game Menu"},
        ControlCase{"options", "lastgame", K::Menu, "L&ast Game"},
        ControlCase{"options", "line2", K::MenuSeparator, "-"},
        ControlCase{"options", "newgame", K::Menu, "&New Game"},
        ControlCase{"options", "loadgame", K::Menu, "&Load Game"},
        ControlCase{"options", "savegame", K::Menu, "&Save Game"},
        ControlCase{"options", "printer", K::Menu, "&Print", true, false},
        ControlCase{"options", "exit", K::Menu, "&Exit"},
        ControlCase{"options", "options", K::Menu, "&Options"},
        ControlCase{"options", "automenu", K::Menu, "A&uto Play Menu", true, false},
        ControlCase{"options", "sound", K::Menu, "&Sound"},
        ControlCase{"options", "soundon", K::Menu, "&On", true, true, true},
        ControlCase{"options", "soundoff", K::Menu, "O&ff", true, true, false},
        ControlCase{"options", "showpaytable", K::Menu, "Show &Paytable", true, true, false},
        ControlCase{"options", "stats", K::Menu, "Show S&tats", true, false, false},
        ControlCase{"options", "fullscreenmode", K::Menu, "&Full Screen Mode", true, false, false},
        ControlCase{"options", "aboutkeno", K::Menu, "&About"},
        ControlCase{"options", "aboutform", K::Menu, "Keno Info"}));

INSTANTIATE_TEST_SUITE_P(
    WindowsStartUp, WindowsControl,
    ::testing::Values(
        ControlCase{"frmTip", "cmdOK", K::Button, "Accept"},
        ControlCase{"frmTip", "cmdNextTip", K::Button, "Do Not Accept"},
        ControlCase{"frmTip", "accept", K::CheckBox, " I Accept These Terms.", true, true, false,
                    "I Accept The Terms."},
        ControlCase{"frmTip", "Label1", K::Label, ""},
        ControlCase{"Splash", "Timer1", K::Timer, ""},
        ControlCase{"newgamedollars", "Label1", K::Label, "You have 50 credits to start with. "},
        ControlCase{"newgamedollars", "Label2", K::Label,
                    "Don't forget to save your game (credits and marks will be saved)."},
        ControlCase{"newgamedollars", "Image2", K::Image, ""},
        ControlCase{"newgamedollars", "Picture1", K::PictureBox, ""},
        ControlCase{"newgamedollars", "Timer1", K::Timer, ""},
        ControlCase{"about", "Image2", K::Image, ""},
        ControlCase{"about", "Line1", K::Line, ""},
        ControlCase{"about", "Label4", K::Label,
                    "Yes, this game is freeware and is not crippled or function limited in any way.  Yes it has "
                    "secret codes.  Yes I would like feedback VIA E-mail (see below).  "},
        ControlCase{"about", "Label3", K::Label,
                    "The rules are very simple.  Bet 1 to 4 coins. Mark 2-10 spots.  Press Start.  I could go into "
                    "probabilities, percantage of payback and a bunch of other boring stuff but why bother?    "
                    "It's all luck anyway.   Just enjoy!"}));

INSTANTIATE_TEST_SUITE_P(
    WindowsAutoplayAndPrint, WindowsControl,
    ::testing::Values(
        ControlCase{"autoplayform", "Label2", K::Label, " "},
        ControlCase{"autoplayform", "Label3", K::Label,
                    "Autoplay will not accept settings that exceed your current amount of credits."},
        ControlCase{"autoplayform", "Label1", K::Label, "Enter the number of times to repeat."},
        ControlCase{"autoplayform", "Label4", K::Label, "Enter Amount to bet."},
        ControlCase{"autoplayform", "repeattext", K::TextBox, "", true, true, false, "Enter Number of Deals"},
        ControlCase{"autoplayform", "bettext", K::TextBox, "", true, true, false, "Enter Amount of Bet."},
        ControlCase{"autoplayform", "gobutton", K::Button, "GO"},
        ControlCase{"autoplayform", "cancelbutton", K::Button, "&Cancel"},
        ControlCase{"print2form", "printoptions", K::Button, "Print Keno Stats"},
        ControlCase{"print2form", "cancel", K::Button, "&CANCEL"},
        ControlCase{"print2form", "CommonDialog1", K::CommonDialog, ""},
        ControlCase{"statsform", "Label1", K::Label, "Players Name:"},
        ControlCase{"statsform", "namelabel", K::Label, ""},
        ControlCase{"statsform", "statsframe", K::Frame, "Keno Stats"},
        ControlCase{"statsform", "Label6", K::Label, "Your Return"},
        ControlCase{"statsform", "payrate", K::Label, ""},
        ControlCase{"statsform", "Label4", K::Label, "Total Bet this game.="},
        ControlCase{"statsform", "bet_total", K::Label, "0"},
        ControlCase{"statsform", "Label5", K::Label, "Total Credits won this game.="},
        ControlCase{"statsform", "credits_won", K::Label, "0"},
        ControlCase{"statsform", "Label2", K::Label, "Total Deals.="},
        ControlCase{"statsform", "deals_label", K::Label, "0"},
        ControlCase{"statsform", "Command1", K::Button, "&Print", true, true, false, "Print Stats Form"},
        ControlCase{"statsform", "Command2", K::Button, "&Cancel"},
        ControlCase{"statsform", "newplayer", K::Menu, "New Player"}));

// --- places and sizes of a sample of controls, as the view will lay them out

struct PlaceCase {
    std::string window, control;
    int x, y, w, h;
    std::string parent{};
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.window << "." << c.control; }

class WindowsPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(WindowsPlace, LiesWhereDesigned) {
    const PlaceCase& c = GetParam();
    const ControlRow* row = nullptr;
    for (const WindowCase& wc : allWindows())
        if (wc.name == c.window) row = findRow(wc.rows(), c.control);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->x, c.x);
    EXPECT_EQ(row->y, c.y);
    EXPECT_EQ(row->w, c.w);
    EXPECT_EQ(row->h, c.h);
    EXPECT_EQ(row->parent, c.parent);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowsPlace,
    ::testing::Values(
        PlaceCase{"options", "moremoney", 129, 312, 113, 25}, PlaceCase{"options", "cmdOK", 264, 312, 73, 25},
        PlaceCase{"options", "cmdCancel", 344, 312, 73, 25}, PlaceCase{"options", "HScroll1", 121, 264, 265, 14},
        PlaceCase{"options", "Label1", 80, 251, 342, 13}, PlaceCase{"options", "Label3", 85, 279, 342, 21},
        PlaceCase{"options", "statsframe", 84, 29, 335, 178},
        PlaceCase{"options", "Label5", -2, 94, 256, 27, "statsframe"},
        PlaceCase{"options", "Label4", 13, 55, 241, 26, "statsframe"},
        PlaceCase{"options", "paytableimage", 72, 19, 364, 194}, PlaceCase{"options", "pay(3)", 10, 135, 57, 25},
        PlaceCase{"options", "pay_label", 128, -4, 217, 25}, PlaceCase{"frmTip", "accept", 128, 216, 233, 29},
        PlaceCase{"frmTip", "cmdNextTip", 344, 40, 81, 25}, PlaceCase{"newgamedollars", "Image2", 1, 6, 316, 118},
        PlaceCase{"newgamedollars", "Label1", 5, 2, 321, 25}, PlaceCase{"about", "Line1", 31, 194, 540, 194},
        PlaceCase{"about", "Label1", 21, 262, 521, 55}, PlaceCase{"autoplayform", "bettext", 152, 224, 33, 23},
        PlaceCase{"autoplayform", "with4bet", 116, 136, 38, 13},
        PlaceCase{"print2form", "cancel", 40, 80, 89, 25},
        PlaceCase{"statsform", "statsframe", 8, 72, 335, 178},
        PlaceCase{"statsform", "deals_label", 259, 134, 49, 16, "statsframe"},
        PlaceCase{"statsform", "Command2", 200, 288, 89, 33}));

// --- the game window: each fixed control's row whole, and the spot grid

struct BoardCase {
    std::string control;
    ControlKind kind;
    int x, y, w, h;
    std::string tooltip{};
    bool visible = true, enabled = true;
    double points = 0;  // labels only: an "MS Sans Serif" font of this size
    bool bold = false;
    Align align = Align::Left;
};

void PrintTo(const BoardCase& c, std::ostream* os) { *os << c.control; }

class BoardControl : public ::testing::TestWithParam<BoardCase> {};

TEST_P(BoardControl, IsDeclaredAsDesigned) {
    const BoardCase& c = GetParam();
    const ControlRow* row = findRow(boardControlRows(), c.control);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->kind, c.kind);
    EXPECT_EQ(std::tuple(row->x, row->y, row->w, row->h), std::tuple(c.x, c.y, c.w, c.h));
    EXPECT_EQ(row->tooltip, c.tooltip);
    EXPECT_EQ(row->visible, c.visible);
    EXPECT_EQ(row->enabled, c.enabled);
    EXPECT_EQ(row->caption, c.control == "autoplaylabel" ? "AutoPlay Progress" : "");
    EXPECT_EQ(row->autosize, c.control == "autoplaylabel");
    if (c.kind == K::Label) {
        // White text on a transparent background.
        EXPECT_EQ(row->font.family, "MS Sans Serif");
        EXPECT_DOUBLE_EQ(row->font.points, c.points);
        EXPECT_EQ(row->font.bold, c.bold);
        EXPECT_EQ(row->align, c.align);
        EXPECT_EQ(row->foreColor, kWhite);
        EXPECT_TRUE(row->transparent);
    }
    if (c.kind == K::PictureButton) {
        // Only the Change button has black around its face.
        EXPECT_EQ(row->backColor, c.control == "change_button" ? std::optional(kBlack) : std::nullopt);
        EXPECT_TRUE(row->caption.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Board, BoardControl,
    ::testing::Values(
        BoardCase{"autobar", K::ProgressBar, 48, 16, 545, 17, "AutoPlay Progress Meter", false},
        BoardCase{"autoplaylabel", K::Label, 264, 0, 105, 13, "", false, true, 8.25, true, Align::Center},
        BoardCase{"spots_marked", K::Label, 96, 45, 39, 33, "", true, true, 24, false, Align::Left},
        BoardCase{"top_display", K::Image, 256, 42, 129, 19},
        BoardCase{"paid_label", K::Label, 290, 55, 54, 28, "", true, true, 18, false, Align::Center},
        BoardCase{"hits_label", K::Label, 506, 43, 29, 31, "Spots Hit", true, true, 24, false, Align::Center},
        BoardCase{"bottom_display", K::Image, 211, 387, 208, 38},
        BoardCase{"coinsin_label", K::Label, 131, 404, 22, 23, "Amount Bet", true, true, 13.5, true, Align::Center},
        BoardCase{"credits_label", K::Label, 458, 405, 85, 18, "Amount Of Credits Left", true, true, 12, true,
                  Align::Center},
        BoardCase{"change_button", K::PictureButton, 56, 441, 72, 30, "Keno Options"},
        BoardCase{"erase_button", K::PictureButton, 175, 437, 79, 32, "Erase All Marks", true, false},
        BoardCase{"play4_button", K::PictureButton, 321, 438, 79, 32, "Play 4 Credits", true, false},
        BoardCase{"betone", K::PictureButton, 413, 440, 57, 29, "Bet One Credit"},
        BoardCase{"start_button", K::PictureButton, 495, 437, 79, 33, "Deal Numbers", true, false}),
    [](const ::testing::TestParamInfo<BoardCase>& info) { return info.param.control; });

// Pictures and labels stack in this order, the spots' clickable images above
// their hit tiles above their drawn tiles.
TEST(Windows, BoardPicturesAndLabelsStackAsDesigned) {
    std::vector<std::string> expected = {"autoplaylabel", "paid_label",    "top_display", "bottom_display",
                                         "coinsin_label", "credits_label", "hits_label",  "spots_marked"};
    for (const char* prefix : {"c", "h", "d"})
        for (int n = 1; n <= 80; ++n) expected.push_back(prefix + std::to_string(n));
    std::vector<std::string> stacked;
    for (const ControlRow& r : boardControlRows())
        if (isLightweight(r.kind)) stacked.emplace_back(r.name);
    EXPECT_EQ(stacked, expected);
}

// Spot n lies on the tile painted for n: ten to a row, the upper block of
// four rows for 1 to 40 and the lower block for 41 to 80; its hit tile one
// pixel to the right, its drawn tile one right and one up.
TEST(Windows, BoardSpotsLieOnTheirGrid) {
    constexpr int upperLeft[10] = {92, 137, 183, 229, 274, 320, 365, 411, 456, 502};
    constexpr int lowerLeft[10] = {90, 135, 181, 228, 273, 319, 366, 411, 457, 503};
    constexpr int rowTop[8] = {87, 122, 158, 193, 240, 276, 314, 350};
    const auto rows = boardControlRows();
    for (int n = 1; n <= 80; ++n) {
        SCOPED_TRACE(n);
        const int row = (n - 1) / 10, col = (n - 1) % 10;
        const ControlRow* c = findRow(rows, "c" + std::to_string(n));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->kind, K::Image);
        EXPECT_EQ(c->x, row < 4 ? upperLeft[col] : lowerLeft[col]);
        EXPECT_EQ(c->y, rowTop[row]);
        if (col == 9 && row < 7) {
            EXPECT_EQ(c->w, 45);
        } else {
            EXPECT_GE(c->w, 40);
            EXPECT_LE(c->w, 44);
        }
        const int height = n == 74 || n == 75 ? 27 : n == 44 || n == 45 || n == 46 || n == 55 ? 30 : 29;
        EXPECT_EQ(c->h, height);
        EXPECT_TRUE(c->visible && c->enabled && c->picture.empty() && c->tooltip.empty());
        for (const auto& [prefix, dx, dy] : {std::tuple("h", 1, 0), std::tuple("d", 1, -1)}) {
            const ControlRow* t = findRow(rows, prefix + std::to_string(n));
            ASSERT_NE(t, nullptr) << prefix;
            EXPECT_EQ(t->kind, K::Image) << prefix;
            EXPECT_EQ(std::tuple(t->x, t->y, t->w, t->h), std::tuple(c->x + dx, c->y + dy, c->w, c->h)) << prefix;
            EXPECT_TRUE(t->picture.empty() && t->tooltip.empty()) << prefix;
        }
    }
}

// --- whole-window checks that catch a slip in one row

TEST(Windows, OptionsMenusInMenuOrder) {
    std::vector<std::string> menu;
    for (const ControlRow& r : optionsControlRows())
        if (r.kind == ControlKind::Menu || r.kind == ControlKind::MenuSeparator)
            menu.push_back(std::string(r.parent) + "/" + std::string(r.name));
    const std::vector<std::string> expected = {
        "/gamemenu", "gamemenu/lastgame", "gamemenu/line2", "gamemenu/newgame", "gamemenu/loadgame",
        "gamemenu/savegame", "gamemenu/line", "gamemenu/printer", "gamemenu/line6", "gamemenu/exit",
        "/options", "options/automenu", "options/line7", "options/sound", "sound/soundon", "sound/soundoff",
        "options/line3", "options/showpaytable", "options/stats", "options/line10", "options/fullscreenmode",
        "/aboutkeno", "aboutkeno/aboutform"};
    EXPECT_EQ(menu, expected);
}

TEST(Windows, StatisticsLabelsBelongToTheirFrame) {
    for (auto rows : {optionsControlRows(), statsformControlRows()})
        for (const char* name : {"Label6", "payrate", "Label4", "bet_total", "Label5", "credits_won", "Label2",
                                 "deals_label"}) {
            const ControlRow* r = findRow(rows, name);
            ASSERT_NE(r, nullptr) << name;
            EXPECT_EQ(r->parent, "statsframe") << name;
        }
}

TEST(Windows, OptionsSpeedBarRunsFromSlowToFast) {
    const ControlRow* bar = findRow(optionsControlRows(), "HScroll1");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->min, 500);
    EXPECT_EQ(bar->max, 1);
    EXPECT_EQ(bar->value, 1);
    EXPECT_EQ(bar->smallChange, 1);
    EXPECT_EQ(bar->largeChange, 50);
}

TEST(Windows, OptionsPanelsLookAsDesigned) {
    const auto rows = optionsControlRows();
    const ControlRow* more = findRow(rows, "moremoney");
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->backColor, (Rgb{0, 128, 0}));
    EXPECT_TRUE(more->graphical);
    const ControlRow* frame = findRow(rows, "statsframe");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->backColor, (Rgb{0, 0, 0}));
    EXPECT_EQ(frame->foreColor, (Rgb{255, 0, 0}));
    const ControlRow* payrate = findRow(rows, "payrate");
    ASSERT_NE(payrate, nullptr);
    EXPECT_EQ(payrate->foreColor, (Rgb{192, 255, 255}));
    const ControlRow* picture = findRow(rows, "paytableimage");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->picture, "pay1");
    for (const char* name : {"pay(0)", "pay(1)", "pay(2)", "pay(3)"}) {
        const ControlRow* b = findRow(rows, name);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->graphical) << name << " is drawn as a push button";
    }
    const ControlRow* title = findRow(rows, "pay_label");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font.family, "Times New Roman");
    EXPECT_DOUBLE_EQ(title->font.points, 14.25);
}

TEST(Windows, TimersRunFromCreation) {
    fake::World w;
    struct {
        Form& form;
        int interval;
    } timers[] = {{w.registry.get<Splash>(), 3000}, {w.registry.get<NewGameDollars>(), 7000}};
    for (auto& t : timers) {
        const Control& timer = t.form.control("Timer1");
        EXPECT_EQ(timer.row().interval, t.interval) << t.form.name();
        EXPECT_TRUE(timer.enabled()) << t.form.name();
    }
}

TEST(Windows, AboutLineIsANavyRule) {
    const ControlRow* line = findRow(aboutControlRows(), "Line1");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->foreColor, (Rgb{0, 0, 128}));
    EXPECT_EQ(line->borderWidth, 5);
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
