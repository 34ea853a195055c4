// The start-up windows: the terms dialog and its stored acceptance, the
// splash with its measurements, the full-screen mode of the last run and its
// shake, the new-game notice and the about box.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/keys.h"
#include "fake/fake_platform.h"
#include "machine/board.h"
#include "shell/about.h"
#include "shell/frmtip.h"
#include "shell/newgamedollars.h"
#include "shell/options.h"
#include "shell/splash.h"

namespace keno {
namespace {

// Fixture for the start-up windows. The world `w` owns the globals and the fake platform, and its
// helpers read and write the fake store under kAppTitle and ask the form registry about forms.
class StartUpTest : public ::testing::Test {
protected:
    // `g` and `fake` are references bound from `w` when the fixture is built. Members are
    // initialised in declaration order, so `w` must stay declared above them or they would bind to
    // an object not yet constructed.
    fake::World w;
    Global& g = w.g;
    fake::FakePlatform& fake = w.fake;

    // Takes the section exactly as given. `stored` and `hasStored` always look in "options".
    void store(const std::string& section, const std::string& key, const std::string& value) {
        fake.store.set(kAppTitle, section, key, value);
    }
    std::string stored(const std::string& key) { return fake.store.get(kAppTitle, "options", key); }
    // Tests only whether the key exists, not its value, so even an empty stored string counts. The
    // decline and refusal tests use it to prove that nothing was written.
    bool hasStored(const std::string& key) const {
        return fake.store.values.contains(fake::FakeStore::path(kAppTitle, "options", key));
    }
    bool loaded(const char* name) const { return w.registry.isLoaded(name); }
    // Looks the form up with find and treats a form that is not there as not shown. Asking
    // therefore does not go through get.
    bool shown(const char* name) const {
        const Form* f = w.registry.find(name);
        return f != nullptr && f->visible();
    }
    FrmTip& tip() { return w.registry.get<FrmTip>(); }
};

// --- the terms dialog

std::vector<std::string> lines(const std::string& text) {
    // Splits on the two-character "\r\n" separator. For example, "a\r\nb" gives {"a", "b"}, text
    // ending in "\r\n" gives a last empty line, and empty text gives one empty line.
    std::vector<std::string> out;
    std::size_t from = 0;
    // `at + 2` steps past both separator characters, so the next piece starts right after the
    // "\n".
    for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
        out.push_back(text.substr(from, at - from));
    // The piece after the last separator is always added, so the count is always separators plus
    // one.
    out.push_back(text.substr(from));
    return out;
}

// Fifteen lines means fourteen "\r\n" separators in the caption. Only the lines listed here are
// checked word for word.
TEST_F(StartUpTest, TheTermsAreFifteenLines) {
    FrmTip::start(w.registry);
    const std::vector<std::string> terms = lines(tip().control("Label1").caption());
    ASSERT_EQ(terms.size(), 15u);
    EXPECT_EQ(terms[0], "Welcome To Corvana Video KENO");
    EXPECT_EQ(terms[3], "");
    EXPECT_EQ(terms[4], "This Program is Freeware.");
    EXPECT_EQ(terms[5], "This program is not crippled");
    EXPECT_EQ(terms[6], "or function limited in any way.");
    EXPECT_EQ(terms[7], "");
    EXPECT_EQ(terms[8], "By clicking below and pressing accept");
    EXPECT_EQ(terms[9], " You agree to the terms below and understand");
    EXPECT_EQ(terms[10], "that this program offers no warranties express or implied");
    EXPECT_EQ(terms[11], "and will not be held liable for any loss of data.");
    EXPECT_EQ(terms[12], "");
    EXPECT_EQ(terms[13], "");
    EXPECT_EQ(terms[14], "See about box for more information.");
}

// One stored value for the licence key and whether it should count as accepted.
struct LicenseCase {
    const char* stored;  // nullptr: no key
    bool accepted;
};

// Gives each case a readable name in gtest output, and "(missing)" where no key is written.
void PrintTo(const LicenseCase& c, std::ostream* os) { *os << (c.stored ? c.stored : "(missing)"); }

class StartUpLicense : public StartUpTest, public ::testing::WithParamInterface<LicenseCase> {};

// By the rows below, any whole number other than 0 counts as accepted, including 7 and -2, and
// surrounding spaces are ignored. "99999999999" is out of range and so counts as not accepted.
// Neither outcome ends the program or raises a message.
TEST_P(StartUpLicense, AcceptedTermsGoStraightToTheSplash) {
    const LicenseCase& c = GetParam();
    // The key is written under "Options" with a capital O.
    if (c.stored) store("Options", "license", c.stored);
    FrmTip::start(w.registry);
    EXPECT_EQ(loaded(FrmTip::kName), !c.accepted);
    EXPECT_EQ(shown(FrmTip::kName), !c.accepted);
    EXPECT_EQ(shown(Splash::kName), c.accepted);
    EXPECT_FALSE(fake.program.ended);
    EXPECT_TRUE(fake.dialogs.messages.empty());
}

// A stored value that is not a whole number in range counts as not accepted.
INSTANTIATE_TEST_SUITE_P(StartUp, StartUpLicense,
                         ::testing::Values(LicenseCase{nullptr, false}, LicenseCase{"0", false},
                                           LicenseCase{"", false}, LicenseCase{"yes", false},
                                           LicenseCase{"99999999999", false}, LicenseCase{"1", true},
                                           LicenseCase{"7", true}, LicenseCase{"-2", true},
                                           LicenseCase{" 1 ", true}));

// Accept is pressed by a click, by Escape, and by Enter while Do Not Accept
// does not have the focus.
enum class Press { Click, Escape, Enter };

// Parameterised over how Accept is pressed. `press` turns each kind into the matching event on the
// dialog.
class StartUpAccept : public StartUpTest, public ::testing::WithParamInterface<Press> {
protected:
    void press(FrmTip& dialog) {
        switch (GetParam()) {
            case Press::Click: dialog.click("cmdOK"); break;
            case Press::Escape: dialog.keyDown(keys::Escape); break;
            // Enter is sent with the focus left where the dialog puts it, not moved to Do Not
            // Accept.
            case Press::Enter: dialog.keyDown(keys::Return); break;
        }
    }
};

// The box is ticked by a click, and the ASSERT makes sure the click really ticked it, so a failure
// later is put down to the press and not to the tick.
TEST_P(StartUpAccept, WithTheBoxTickedStoresTheAcceptanceAndOpensTheSplash) {
    FrmTip::start(w.registry);
    tip().click("accept");
    ASSERT_TRUE(tip().control("accept").checked());
    press(tip());
    // The acceptance is stored as "1" under Options/license.
    EXPECT_EQ(fake.store.get(kAppTitle, "Options", "license"), "1");
    EXPECT_FALSE(loaded(FrmTip::kName));
    EXPECT_TRUE(shown(Splash::kName));
    EXPECT_FALSE(fake.program.ended);
    EXPECT_TRUE(fake.dialogs.messages.empty());
}

// Without the tick, every kind of press gives the same reminder. The dialog stays up, the splash
// is never loaded and no licence key appears.
TEST_P(StartUpAccept, WithoutTheBoxAsksForItAndStoresNothing) {
    FrmTip::start(w.registry);
    press(tip());
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "Please Check The I Agree Box Below, or press disagree to exit");
    EXPECT_EQ(fake.dialogs.messages[0].title, "Corvana Video Keno");
    EXPECT_EQ(fake.dialogs.messages[0].buttons, MsgButtons::Ok);
    EXPECT_FALSE(hasStored("license"));
    EXPECT_TRUE(shown(FrmTip::kName));
    EXPECT_FALSE(loaded(Splash::kName));
    EXPECT_FALSE(fake.program.ended);
}

INSTANTIATE_TEST_SUITE_P(StartUp, StartUpAccept, ::testing::Values(Press::Click, Press::Escape, Press::Enter));

// Writes are made to fail only after the box is ticked, so only the acceptance write fails. The
// player still reaches the splash.
TEST_F(StartUpTest, AStoreThatCannotBeWrittenStillLetsThePlayerIn) {
    FrmTip::start(w.registry);
    tip().click("accept");
    fake.store.failWrites = true;
    tip().click("cmdOK");
    EXPECT_TRUE(shown(Splash::kName));
    EXPECT_FALSE(loaded(FrmTip::kName));
}

// Declining ends the program at once and stores nothing, however it is done.
enum class Decline { DoNotAccept, EnterOnDoNotAccept, CloseBox, System };

class StartUpDecline : public StartUpTest, public ::testing::WithParamInterface<Decline> {};

// The box is ticked first, so each decline is tested with Accept ready to go. Every path still
// ends the program without a write and without loading the splash.
TEST_P(StartUpDecline, EndsTheProgramAndStoresNothing) {
    FrmTip::start(w.registry);
    tip().click("accept");
    switch (GetParam()) {
        case Decline::DoNotAccept: tip().click("cmdNextTip"); break;
        case Decline::EnterOnDoNotAccept:
            // Moves the focus to Do Not Accept, so that Enter presses it instead of Accept.
            tip().control("cmdNextTip").setFocus();
            tip().keyDown(keys::Return);
            break;
        case Decline::CloseBox: tip().close(UnloadMode::CloseBox); break;
        case Decline::System: tip().close(UnloadMode::System); break;
    }
    EXPECT_TRUE(fake.program.ended);
    EXPECT_FALSE(hasStored("license"));
    EXPECT_FALSE(loaded(Splash::kName));
}

INSTANTIATE_TEST_SUITE_P(StartUp, StartUpDecline,
                         ::testing::Values(Decline::DoNotAccept, Decline::EnterOnDoNotAccept, Decline::CloseBox,
                                           Decline::System));

// --- the splash

TEST_F(StartUpTest, TheSplashResetsThePlayAndMeasuresTheDesktop) {
    // Non-default values are set first so the splash's reset to 0 and 50 can be seen. The desktop
    // size is copied into the globals.
    g.autoplaying = 1;
    g.drawdelay = 7;
    fake.screen.w = 1280;
    fake.screen.h = 1024;
    w.registry.get<Splash>();
    EXPECT_EQ(g.autoplaying, 0);
    EXPECT_EQ(g.drawdelay, 50);
    EXPECT_EQ(g.screenwidth, 1280);
    EXPECT_EQ(g.screenheight, 1024);
}

// `fullmode` is the value the global should hold after loading the splash. `switches` is whether
// the display mode is changed.
struct FullmodeCase {
    const char* stored;  // nullptr: no key
    Integer fullmode;
    bool switches;
};

void PrintTo(const FullmodeCase& c, std::ostream* os) { *os << (c.stored ? c.stored : "(missing)"); }

class StartUpFullmode : public StartUpTest, public ::testing::WithParamInterface<FullmodeCase> {};

// Only a stored 1 switches the display. "2" is read as 2 but does not switch. "full" is unreadable
// and "70000" is beyond 32767, so both read as 0.
TEST_P(StartUpFullmode, OnlyTheStoredOneSwitchesTheDisplay) {
    const FullmodeCase& c = GetParam();
    if (c.stored) store("options", "fullmode", c.stored);
    w.registry.get<Splash>();
    EXPECT_EQ(g.fullmode, c.fullmode);
    // The fake screen starts at 1024 by 768, and the splash takes those values rather than the 640
    // by 480 it switches to.
    EXPECT_EQ(g.screenwidth, 1024) << "measured before any switch";
    EXPECT_EQ(g.screenheight, 768);
    if (c.switches) {
        // Exactly one change, to 640 by 480. The Options window is created at once, with its
        // full-screen entry enabled and checked.
        EXPECT_EQ(fake.display.changes, (std::vector<std::pair<int, int>>{{640, 480}}));
        ASSERT_TRUE(loaded(Options::kName));
        const Control& entry = w.registry.get<Options>().control("fullscreenmode");
        EXPECT_TRUE(entry.enabled());
        EXPECT_TRUE(entry.checked());
    } else {
        EXPECT_TRUE(fake.display.changes.empty());
        EXPECT_FALSE(loaded(Options::kName)) << "the settings window is left for the timer to create";
    }
}

INSTANTIATE_TEST_SUITE_P(StartUp, StartUpFullmode,
                         ::testing::Values(FullmodeCase{"1", 1, true}, FullmodeCase{nullptr, 0, false},
                                           FullmodeCase{"0", 0, false}, FullmodeCase{"2", 2, false},
                                           FullmodeCase{"full", 0, false}, FullmodeCase{"70000", 0, false}));

// The splash timer runs every 3000 ms. When it fires on a shown splash, the Options window
// replaces the splash.
TEST_F(StartUpTest, AfterThreeSecondsTheSettingsWindowTakesOver) {
    const Splash& splash = w.registry.get<Splash>();
    EXPECT_EQ(splash.control("Timer1").row().interval, 3000);
    w.registry.get<Splash>().show();
    w.registry.get<Splash>().timer("Timer1");
    EXPECT_TRUE(shown(Options::kName));
    EXPECT_FALSE(loaded(Splash::kName));
}

// --- the shake

TEST(FormCircle, TravelsOnceRoundTheLoopAndBack) {
    // Forty steps a quarter gives 160 offsets in twips, {left, top}. The four checks are the ends
    // of each quarter, and the last offset returns to {0, 0}.
    const std::vector<TwipOffset> path = formcirclePath(40);
    ASSERT_EQ(path.size(), 160u);
    EXPECT_EQ(path[39], (TwipOffset{-780, 820}));
    EXPECT_EQ(path[79], (TwipOffset{40, 1600}));
    EXPECT_EQ(path[119], (TwipOffset{820, 780}));
    EXPECT_EQ(path[159], (TwipOffset{0, 0}));
    // First down and to the left: every step of the loop lies below the start.
    for (const TwipOffset& at : path) EXPECT_GE(at.top, 0);
}

// With one step a quarter the path is just the four corners of a one-twip square, ending at the
// start.
TEST(FormCircle, OneStepAQuarterMakesASquare) {
    EXPECT_EQ(formcirclePath(1),
              (std::vector<TwipOffset>{{0, 1}, {1, 1}, {1, 0}, {0, 0}}));
}

// Zero or negative steps give an empty path, so nothing moves.
TEST(FormCircle, NoStepsMoveNothing) {
    EXPECT_TRUE(formcirclePath(0).empty());
    EXPECT_TRUE(formcirclePath(-5).empty());
}

// Where a window is moved to, in pixels.
class MoveRecorder final : public FormView {
public:
    // Holds references to the form and the vector, so the vector must outlive the recorder. Here
    // the vector is local to the test body.
    MoveRecorder(const Form& form, std::vector<std::pair<int, int>>& moves) : form_(form), moves_(moves) {}
    void controlChanged(const Control&, Prop) override {}
    void repaintControl(const Control&) override {}
    void formChanged(FormProp prop) override {
        // Only geometry changes are recorded, as the form's left and top at that moment. Other
        // properties and repaints are ignored.
        if (prop == FormProp::Geometry) moves_.emplace_back(form_.left(), form_.top());
    }
    void repaintForm() override {}

private:
    const Form& form_;
    std::vector<std::pair<int, int>>& moves_;
};

TEST_F(StartUpTest, TheSplashShakesItselfBeforeItCloses) {
    Splash& splash = w.registry.get<Splash>();
    splash.show();
    // The start position is read, and the recorder attached, only after show, so the show's own
    // placement is not counted as a move.
    const int left = splash.left(), top = splash.top();
    std::vector<std::pair<int, int>> moves;
    splash.attachView(std::make_unique<MoveRecorder>(splash, moves));

    splash.timer("Timer1");

    // One move per offset of formcirclePath(40).
    ASSERT_EQ(moves.size(), 160u);
    // Each step lands on the nearest pixel of the path in twips.
    EXPECT_EQ(moves[39], std::make_pair(left - 52, top + 55));
    // The rows fit 15 twips a pixel. -780/15 is exactly -52, 820/15 = 54.7 rounds to 55, 1600/15 =
    // 106.7 rounds to 107, and 40/15 = 2.7 rounds to 3.
    EXPECT_EQ(moves[79], std::make_pair(left + 3, top + 107));
    EXPECT_EQ(moves[119], std::make_pair(left + 55, top + 52));
    EXPECT_EQ(moves[159], std::make_pair(left, top));
    // The same timer that shakes the splash unloads it at the end.
    EXPECT_FALSE(loaded(Splash::kName));
}

// --- the new-game notice

TEST_F(StartUpTest, TheNoticeShowsTheSixHundredCoinsStrip) {
    // The notice shows the "600coins" strip and closes itself after a 7000 ms timer.
    EXPECT_EQ(w.registry.get<NewGameDollars>().control("Picture1").picture(), "600coins");
    EXPECT_EQ(w.registry.get<NewGameDollars>().control("Timer1").row().interval, 7000);
}

enum class NoticeEnd { Click, Timer };

class StartUpNotice : public StartUpTest, public ::testing::WithParamInterface<NoticeEnd> {};

TEST_P(StartUpNotice, StartsANewGameWithFiftyCredits) {
    // Credits of 7 make the reset to 50 visible. Ending the notice by either way unloads it and
    // shows the board with 50 credits and betone enabled.
    g.credits = 7;
    g.gametype = gamenew;
    NewGameDollars& notice = w.registry.get<NewGameDollars>();
    notice.show();
    if (GetParam() == NoticeEnd::Click)
        notice.click("Image2");
    else
        notice.timer("Timer1");
    EXPECT_FALSE(loaded(NewGameDollars::kName));
    EXPECT_EQ(g.credits, 50);
    ASSERT_TRUE(shown(Board::kName));
    EXPECT_EQ(w.registry.get<Board>().control("credits_label").caption(), "50");
    EXPECT_TRUE(w.registry.get<Board>().control("betone").enabled());
}

INSTANTIATE_TEST_SUITE_P(StartUp, StartUpNotice, ::testing::Values(NoticeEnd::Click, NoticeEnd::Timer));

// Only Image2 or the timer end the notice. A click on Picture1 leaves the notice up, the credits
// alone and the board unloaded.
TEST_F(StartUpTest, AClickOnTheStripDoesNothing) {
    g.credits = 7;
    NewGameDollars& notice = w.registry.get<NewGameDollars>();
    notice.show();
    notice.click("Picture1");
    EXPECT_TRUE(shown(NewGameDollars::kName));
    EXPECT_EQ(g.credits, 7);
    EXPECT_FALSE(loaded(Board::kName));
}

// --- the about box

TEST_F(StartUpTest, AClickOnTheAboutBoxClosesIt) {
    About& about = w.registry.get<About>();
    about.show();
    about.click("Label3");
    ASSERT_TRUE(shown(About::kName)) << "a label beneath the covering image takes no click of its own";
    // Image2 is the control whose click closes and unloads the about box.
    about.click("Image2");
    EXPECT_FALSE(loaded(About::kName));
}

}  // namespace
}  // namespace keno
