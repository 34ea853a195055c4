// An error escaping a window's handler, on every road by which Qt calls into
// the game: it stops at the view's one door, which puts the display back,
// tells the player once and asks for a non-zero exit, and lets no further
// event into the game. The ending's steps are recorded instead of run, so
// that this process survives them.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "qt/view/form_window.h"
#include "qt/view/guarded_call.h"
#include "qt/view/qt_views.h"
#include "qt_world.h"

namespace keno {
namespace {

// None matches no real handler, so a form left with throwing set to None never throws; the road
// test also compares against None when reached is empty, and that comparison fails for every road.
enum class Handler { None, Click, Key, Timer, Change, QueryUnload, Activate };

// The thrower form uses every row; Quiet and Bomb take only the first row, the button. The timer
// row starts disabled with an interval of 1, so it ticks only while fireTimer enables it. 'entry'
// is a menu item under 'menu' and is reached as window()->action("entry").
const ControlRow kRows[] = {
    {.name = "btn", .kind = ControlKind::Button, .x = 0, .y = 0, .w = 80, .h = 24, .caption = "Go"},
    {.name = "chk", .kind = ControlKind::CheckBox, .x = 0, .y = 30, .w = 80, .h = 20, .caption = "Box"},
    {.name = "bar", .kind = ControlKind::ScrollBar, .x = 0, .y = 60, .w = 120, .h = 14, .min = 0, .max = 10},
    {.name = "txt", .kind = ControlKind::TextBox, .x = 0, .y = 80, .w = 120, .h = 20},
    {.name = "tick", .kind = ControlKind::Timer, .enabled = false, .interval = 1},
    {.name = "menu", .kind = ControlKind::Menu, .caption = "&Menu"},
    {.name = "entry", .kind = ControlKind::Menu, .caption = "&Entry", .parent = "menu"},
};

// Records every event that reaches it and throws from the handler it is told to.
class Thrower final : public Form {
public:
    static constexpr const char* kName = "thrower";
    explicit Thrower(Registry& r) : Form(r, {.name = "thrower", .width = 200, .height = 120}, kRows) {}

    // Which handler throws. It stays None while SetUp shows the form, so any handlers that show()
    // reaches at that point end nothing.
    Handler throwing = Handler::None;
    // Handler calls in the order they arrived, including the call that throws, because reach
    // records before it throws.
    std::vector<Handler> reached;

protected:
    void onClick(Control&) override { reach(Handler::Click); }
    void onKeyDown(Integer&, Integer) override { reach(Handler::Key); }
    void onTimer(Control&) override { reach(Handler::Timer); }
    void onChange(Control&) override { reach(Handler::Change); }
    // Sets cancel before recording, so cancel is already set by the time reach throws on the
    // CloseBox road.
    void onQueryUnload(Integer& cancel, UnloadMode) override {
        cancel = 1;
        reach(Handler::QueryUnload);
    }
    void onActivate() override { reach(Handler::Activate); }

private:
    // Records first and throws second, so a throwing handler is still the last entry in reached,
    // which is what the road test compares against.
    void reach(Handler h) {
        reached.push_back(h);
        if (h == throwing) throw std::out_of_range("no control lost_button on thrower");
    }
};

// Another window, to take the activation away.
class Quiet final : public Form {
public:
    static constexpr const char* kName = "quiet";
    // Showing this second form moves activation away from thrower, so the Activation road can give
    // thrower a fresh activation.
    explicit Quiet(Registry& r) : Form(r, {.name = "quiet", .width = 100, .height = 40}, std::span(kRows, 1)) {}
};

// What the ending was asked to do.
struct Ending {
    // Each step is counted on its own, so expectOneEnding can check that restore, tell and exit
    // each ran exactly once.
    int restores = 0;
    std::vector<std::string> told;
    std::vector<int> exits;
    // Runs inside the message, as events from its own event loop would.
    std::function<void()> whileTelling;
};

// Every test starts with the ending's three steps recording into ending instead of acting, and
// with thrower shown and its record emptied.
class FatalError : public ::testing::Test {
public:
    void SetUp() override {
        // The lambdas capture this, so TearDown has to clear the ending before the fixture is
        // destroyed.
        qtui::setFatalErrorEnding({.restoreDisplay = [this] { ++ending.restores; },
                                   .tell =
                                       [this](const std::string& text) {
                                           ending.told.push_back(text);
                                           // Events sent from whileTelling arrive while tell is
                                           // still running, which is how events from the message
                                           // box's own loop would arrive.
                                           if (ending.whileTelling) ending.whileTelling();
                                       },
                                   .exit = [this](int status) { ending.exits.push_back(status); }});
        form().show();
        // Clearing after show() drops whatever handlers showing the form reached, so reached holds
        // only what the test itself causes.
        form().reached.clear();
    }
    void TearDown() override { qtui::setFatalErrorEnding({}); }

    Thrower& form() { return w.registry.get<Thrower>(); }
    // The Qt window for the form; widget and action lookups by control name go through it.
    qtui::FormWindow* window() { return w.views.windowOf(form()); }
    template <class W>
    W* widget(const char* name) {
        // qobject_cast gives null when the named widget is not a W.
        return qobject_cast<W*>(window()->widget(name));
    }
    // Lets the window's timer fire once.
    void fireTimer() {
        // The form has only one Timer row, so the window is expected to have exactly one direct
        // QTimer child.
        auto* timer = window()->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(timer, nullptr);
        // The spy is attached before the timer is enabled, so a timeout that comes right away is
        // still caught.
        QSignalSpy fired(timer, &QTimer::timeout);
        form().control("tick").setEnabled(true);
        ASSERT_TRUE(fired.wait(5000));
        // Disabled again after the first timeout, so later steps of a test see no further ticks.
        form().control("tick").setEnabled(false);
    }
    // The exit status only has to be non-zero; its exact value is checked only in the
    // separate-process test at the end.
    void expectOneEnding(const std::string& text) {
        EXPECT_EQ(ending.restores, 1);
        ASSERT_EQ(ending.told.size(), 1u);
        EXPECT_EQ(ending.told[0], text);
        ASSERT_EQ(ending.exits.size(), 1u);
        EXPECT_NE(ending.exits[0], 0);
    }

    // w.registry gives forms by their type, and w.views gives the Qt window of a form.
    QtWorld w;
    Ending ending;
};

// A road from Qt into the game, and the handler at its end.
struct Road {
    const char* name;
    Handler handler;
    // take drives Qt toward the handler. It gets the fixture so it can reach widgets, windows and
    // the registry.
    std::function<void(FatalError&)> take;
};

// Lets gtest print a road by its name instead of by its bytes.
void PrintTo(const Road& r, std::ostream* os) { *os << r.name; }

class FatalErrorOnRoad : public FatalError, public ::testing::WithParamInterface<Road> {};

// The handler must be the last one reached; this shows the ending came from that road's handler,
// since after the throw nothing else should reach the game.
TEST_P(FatalErrorOnRoad, RestoresTheDisplayTellsThePlayerOnceAndAsksForAFailingExit) {
    const Road& road = GetParam();
    form().throwing = road.handler;
    road.take(*this);
    ASSERT_EQ(form().reached.empty() ? Handler::None : form().reached.back(), road.handler)
        << "the road did not reach its handler";
    expectOneEnding("no control lost_button on thrower");
}

// Eight roads. The button click, the check box click and the menu entry all end in onClick; the
// others end in the key, change, timer, query-unload and activate handlers.
INSTANTIATE_TEST_SUITE_P(
    Roads, FatalErrorOnRoad,
    ::testing::Values(
        Road{"ButtonClick", Handler::Click,
             [](FatalError& t) { QTest::mouseClick(t.widget<QPushButton>("btn"), Qt::LeftButton); }},
        Road{"CheckBoxClick", Handler::Click,
             [](FatalError& t) { QTest::mouseClick(t.widget<QCheckBox>("chk"), Qt::LeftButton); }},
        Road{"Key", Handler::Key, [](FatalError& t) { QTest::keyClick(t.window(), Qt::Key_A); }},
        Road{"MenuEntry", Handler::Click, [](FatalError& t) { t.window()->action("entry")->trigger(); }},
        Road{"ScrollBar", Handler::Change, [](FatalError& t) { t.widget<QScrollBar>("bar")->setValue(4); }},
        Road{"Timer", Handler::Timer, [](FatalError& t) { t.fireTimer(); }},
        Road{"CloseBox", Handler::QueryUnload, [](FatalError& t) { t.window()->close(); }},
        Road{"Activation", Handler::Activate,
             [](FatalError& t) {
                 // Another window first, so that ours becomes the active one anew.
                 QApplication::processEvents();
                 // processEvents runs before and after each step so that activation changes reach
                 // the registry before the check and before thrower is activated.
                 t.w.registry.get<Quiet>().show();
                 QApplication::processEvents();
                 // An ASSERT inside this void lambda only returns from the lambda; the road test's
                 // own check then reports that the handler was not reached.
                 ASSERT_EQ(t.w.registry.active(), &t.w.registry.get<Quiet>());
                 t.window()->activateWindow();
                 QApplication::processEvents();
             }}),
    [](const ::testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

// After one ending, a click, a key, a menu action, a scroll change, a focus move, typing, a close
// and a timer tick must all leave the game unchanged, and none of them may start a second ending.
TEST_F(FatalError, AfterwardsNoEventReachesTheGame) {
    form().throwing = Handler::Click;
    QTest::mouseClick(widget<QPushButton>("btn"), Qt::LeftButton);
    ASSERT_EQ(ending.exits.size(), 1u);
    form().throwing = Handler::None;
    // Throwing is turned off and reached is cleared, so any later entry means an event got
    // through, not that a second throw happened.
    form().reached.clear();
    // The game's focus is saved so the check below can tell whether the setFocus on the text box
    // reached the game.
    const std::string focus = form().focus();

    QTest::mouseClick(widget<QPushButton>("btn"), Qt::LeftButton);
    QTest::keyClick(window(), Qt::Key_A);
    window()->action("entry")->trigger();
    widget<QScrollBar>("bar")->setValue(7);
    widget<QLineEdit>("txt")->setFocus();
    QTest::keyClicks(widget<QLineEdit>("txt"), "x");
    window()->close();
    // fireTimer still asserts that the Qt timer fires; the only thing checked here is that the
    // tick does not reach the game.
    fireTimer();
    EXPECT_TRUE(form().reached.empty());
    EXPECT_EQ(form().focus(), focus) << "a focus change reached the game";
    EXPECT_EQ(form().control("txt").text(), "") << "a text edit reached the game";
    expectOneEnding("no control lost_button on thrower");
}

TEST_F(FatalError, EventsFromTheMessagesOwnLoopDoNotReachTheGame) {
    form().throwing = Handler::Click;
    // With throwing turned off, a click or key from inside tell that reached the game would add a
    // second entry to reached.
    ending.whileTelling = [this] {
        form().throwing = Handler::None;
        QTest::mouseClick(widget<QPushButton>("btn"), Qt::LeftButton);
        QTest::keyClick(window(), Qt::Key_A);
    };
    QTest::mouseClick(widget<QPushButton>("btn"), Qt::LeftButton);
    // Only the first click, the one that threw, is recorded.
    EXPECT_EQ(form().reached, (std::vector<Handler>{Handler::Click}));
    expectOneEnding("no control lost_button on thrower");
}

// A second error while the first is handled: each step still runs once, and
// the program still ends.
struct SecondError {
    const char* name;
    // inRestore makes restoreDisplay throw a std::runtime_error; inTell makes tell throw an int.
    bool inRestore;
    bool inTell;
};

void PrintTo(const SecondError& s, std::ostream* os) { *os << s.name; }

class FatalErrorTwice : public FatalError, public ::testing::WithParamInterface<SecondError> {};

TEST_P(FatalErrorTwice, StillTellsAndEndsOnce) {
    const SecondError& second = GetParam();
    // Replaces the fixture's ending for this test only; TearDown clears it, including the
    // references these lambdas hold to second.
    qtui::setFatalErrorEnding({.restoreDisplay =
                                   [&] {
                                       ++ending.restores;
                                       if (second.inRestore) throw std::runtime_error("restore failed");
                                   },
                               .tell =
                                   [&](const std::string& text) {
                                       ending.told.push_back(text);
                                       if (second.inTell) throw 42;
                                   },
                               .exit = [this](int status) { ending.exits.push_back(status); }});
    // The key road is used; even when one step throws, each step is still expected to run once and
    // exit to be asked for once with a non-zero status.
    form().throwing = Handler::Key;
    QTest::keyClick(window(), Qt::Key_A);
    expectOneEnding("no control lost_button on thrower");
}

INSTANTIATE_TEST_SUITE_P(Steps, FatalErrorTwice,
                         ::testing::Values(SecondError{"InRestoringTheDisplay", true, false},
                                           SecondError{"InTellingThePlayer", false, true}),
                         [](const ::testing::TestParamInfo<SecondError>& info) { return std::string(info.param.name); });

// Not every error is a std::exception.
class Bomb final : public Form {
public:
    static constexpr const char* kName = "bomb";
    explicit Bomb(Registry& r) : Form(r, {.name = "bomb", .width = 100, .height = 40}, std::span(kRows, 1)) {}

protected:
    // Throws an int, which is not derived from std::exception, so the message is the fixed phrase
    // for an unknown kind and does not include the value 7.
    void onClick(Control&) override { throw 7; }
};

TEST_F(FatalError, AnErrorOfUnknownKindIsToldAsSuch) {
    Bomb& bomb = w.registry.get<Bomb>();
    bomb.show();
    QTest::mouseClick(qobject_cast<QPushButton*>(w.views.windowOf(bomb)->widget("btn")), Qt::LeftButton);
    expectOneEnding("an error of unknown kind");
}

// The player's message, as the program shows it: a box of its own, titled
// with the game's name, that says the game must close and why.
TEST_F(FatalError, ThePlayerIsToldInAMessageBoxTitledWithTheGamesName) {
    // tell is left empty; the test then expects a real QMessageBox to appear.
    qtui::setFatalErrorEnding({.restoreDisplay = [this] { ++ending.restores; },
                               .tell = {},
                               .exit = [this](int status) { ending.exits.push_back(status); }});
    QString title, text;
    // Zero delay queues the call, so it runs inside the box's modal loop once the box is up. It
    // reads the title and text and then accepts the box so the click can return.
    QTimer::singleShot(0, [&] {
        // If no QMessageBox is the active modal widget, title and text stay empty and the checks
        // below fail.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            box->accept();
        }
    });
    form().throwing = Handler::Click;
    QTest::mouseClick(widget<QPushButton>("btn"), Qt::LeftButton);
    // The title must be the game's name.
    EXPECT_EQ(title, QString("Corvana Video Keno"));
    EXPECT_TRUE(text.contains("must close because of an internal error")) << text.toStdString();
    EXPECT_TRUE(text.contains("no control lost_button on thrower")) << text.toStdString();
    EXPECT_EQ(ending.restores, 1);
    ASSERT_EQ(ending.exits.size(), 1u);
    EXPECT_NE(ending.exits[0], 0);
}

}  // namespace

namespace {

// The same with the game's real platform, in a process of its own: the
// display is back before the message shows, and the program ends at once
// with a failing status.
TEST(FatalErrorInTheProgram, RestoresTheDisplayTellsThePlayerAndEndsWithAFailingStatus) {
    QTemporaryDir store;
    QProcess probe;
    // Runs a separate probe program, given the temporary directory as its store. It reports the
    // message's title and text, and whether the display was still scaled, on its standard output.
    probe.start(KENO_FATAL_ERROR_PROBE, {store.path()});
    // Gives up after 15 s instead of hanging when the probe does not end.
    ASSERT_TRUE(probe.waitForFinished(15000)) << "the probe did not end";
    EXPECT_EQ(probe.readAllStandardOutput().toStdString(),
              "title: Corvana Video Keno\n"
              "text: The game must close because of an internal error:  paytable has no entry at (11, 4)\n"
              "scaled: no\n");
    // A normal exit means the probe ended with a status rather than crashing, and that status must
    // be the internal error status.
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), qtui::kInternalErrorStatus);
}

}  // namespace
}  // namespace keno
