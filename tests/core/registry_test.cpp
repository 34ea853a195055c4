// The window runtime: create on reference, unload while a handler waits,
// query-unload, and how keys reach a window.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/keys.h"
#include "fake/fake_platform.h"

namespace keno {
namespace {

// The probe's controls in tab order: two buttons, an image and a scroll bar whose design value 50
// a new window starts from.
const ControlRow kProbeControls[] = {
    {.name = "ok", .kind = ControlKind::Button, .x = 10, .y = 10, .w = 80, .h = 25, .caption = "OK"},
    {.name = "cancel", .kind = ControlKind::Button, .x = 100, .y = 10, .w = 80, .h = 25, .caption = "Cancel"},
    {.name = "pic", .kind = ControlKind::Image, .x = 0, .y = 50, .w = 40, .h = 30},
    {.name = "bar", .kind = ControlKind::ScrollBar, .x = 0, .y = 90, .w = 100, .h = 17, .min = 1, .max = 500,
     .value = 50},
};

// Filled by Probe's handlers through Probe::log; owned by the fixture.
struct ProbeLog {
    int loads = 0;
    std::vector<std::string> events;
};

// Its settings are static because the registry constructs it. They outlive each test, so the
// fixture resets them, and preview is read when the window is created.
class Probe final : public Form {
public:
    static constexpr const char* kName = "probe";
    static inline ProbeLog* log = nullptr;
    static inline bool preview = false;
    static inline bool refuseUnload = false;
    static inline std::function<void(Probe&)> onOk;

    explicit Probe(Registry& r) : Form(r, row(), kProbeControls) {}

    // A handler that waits, as a deal does, and reports whether its window
    // was unloaded under it.
    bool waitAndSee() {
        HandlerScope scope(*this);
        platform().pump.processEvents(platform().clock.ticks() + 10);
        return unloaded();
    }

protected:
    void onLoad() override { ++log->loads; }
    void onClick(Control& c) override {
        log->events.push_back("click " + c.name());
        if (c.name() == "ok" && onOk) onOk(*this);
    }
    // Logs the key's number, for example 65 for A.
    void onKeyDown(Integer& key, Integer) override { log->events.push_back("key " + std::to_string(key)); }
    // Setting cancel to 1 refuses the unload.
    void onQueryUnload(Integer& cancel, UnloadMode) override {
        log->events.push_back("query");
        if (refuseUnload) cancel = 1;
    }
    void onChange(Control& c) override { log->events.push_back("change " + c.name()); }

private:
    // The default and cancel buttons are what Return and Escape press.
    static FormRow row() {
        return {.name = "probe", .caption = "Probe", .width = 200, .height = 120, .keyPreview = preview,
                .defaultButton = "ok", .cancelButton = "cancel"};
    }
};

class RuntimeTest : public ::testing::Test {
protected:
    // Resets Probe's statics, which would otherwise carry over from the previous test.
    void SetUp() override {
        Probe::log = &log;
        Probe::preview = false;
        Probe::refuseUnload = false;
        Probe::onOk = nullptr;
    }
    // Declared before w, so the log outlives the windows that w destroys.
    ProbeLog log;
    fake::World w;
};

TEST_F(RuntimeTest, AReferenceCreatesTheWindowAndRunsItsLoadOnce) {
    Probe& a = w.registry.get<Probe>();
    Probe& b = w.registry.get<Probe>();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(log.loads, 1);
}

TEST_F(RuntimeTest, AReferenceAfterUnloadCreatesANewWindow) {
    Probe& first = w.registry.get<Probe>();
    first.control("bar").setValue(200);
    ASSERT_TRUE(first.unload());
    EXPECT_FALSE(w.registry.isLoaded("probe"));
    // No handler was running, so the window is freed at once rather than kept pending.
    EXPECT_EQ(w.registry.pendingDestruction(), 0u);  // nothing ran: freed at once
    Probe& second = w.registry.get<Probe>();
    EXPECT_EQ(log.loads, 2);
    // The bar was set to 200 on the first window, but the new window starts at 50 again.
    EXPECT_EQ(second.control("bar").value(), 50);  // a fresh design state
}

TEST_F(RuntimeTest, AWaitingHandlerLearnsItsWindowWasUnloadedAndIsNotFreedUnderIt) {
    Probe& probe = w.registry.get<Probe>();
    std::size_t keptDuringWait = 0;
    // Runs during the handler's pump, unloading the window while it is still waiting.
    w.fake.pump.actions.push_back([&] {
        w.registry.find("probe")->unload();
        keptDuringWait = w.registry.pendingDestruction();
    });
    EXPECT_TRUE(probe.waitAndSee());
    EXPECT_EQ(keptDuringWait, 1u);
    EXPECT_EQ(w.registry.pendingDestruction(), 0u);  // freed once the handler returned
    // The name now finds a different window or none, never the unloaded one.
    EXPECT_NE(w.registry.find("probe"), &probe);
}

TEST_F(RuntimeTest, QueryUnloadCancelKeepsTheWindow) {
    Probe::refuseUnload = true;
    Probe& probe = w.registry.get<Probe>();
    EXPECT_FALSE(probe.unload());
    probe.close(UnloadMode::CloseBox);
    EXPECT_EQ(w.registry.find("probe"), &probe);
    EXPECT_FALSE(probe.unloaded());
    // Both unload and close ask once each and are both refused.
    EXPECT_EQ(log.events, (std::vector<std::string>{"query", "query"}));
}

TEST_F(RuntimeTest, ClicksReachOnlyEnabledVisibleControlsOfAnEnabledWindow) {
    Probe& probe = w.registry.get<Probe>();
    probe.click("pic");  // an image with no picture still takes clicks
    probe.control("pic").setEnabled(false);
    probe.click("pic");
    probe.control("pic").setEnabled(true);
    probe.control("pic").setVisible(false);
    probe.click("pic");
    probe.control("pic").setVisible(true);
    probe.setEnabled(false);
    probe.click("pic");
    // Only the first click gets through: a disabled control, a hidden control and a disabled
    // window each drop it.
    EXPECT_EQ(log.events, (std::vector<std::string>{"click pic"}));
}

TEST_F(RuntimeTest, EscapeEnterAndTabPressButtonsOrMoveFocusAndNeverReachTheKeyHandler) {
    Probe::preview = true;
    Probe& probe = w.registry.get<Probe>();
    probe.keyDown(keys::Escape);
    // Escape presses cancel; Return with no focus presses the default ok.
    probe.keyDown(keys::Return);              // no focus: the default button
    probe.control("cancel").setFocus();
    probe.keyDown(keys::Return);              // the focused button
    probe.keyDown(keys::Tab);
    // Tab from cancel skips the image and lands on the bar; Shift+Tab goes back.
    EXPECT_EQ(probe.focus(), "bar");
    probe.keyDown(keys::Tab, keys::ShiftMask);
    EXPECT_EQ(probe.focus(), "cancel");
    // Even with key preview on, only the plain key reaches onKeyDown.
    probe.keyDown(keys::A);
    EXPECT_EQ(log.events,
              (std::vector<std::string>{"click cancel", "click ok", "click cancel", "key 65"}));
}

TEST_F(RuntimeTest, WithoutKeyPreviewAFocusedControlKeepsKeysFromTheWindow) {
    Probe& probe = w.registry.get<Probe>();
    probe.keyDown(keys::A);  // nothing has the focus: the window sees it
    probe.control("ok").setFocus();
    probe.keyDown(keys::A);
    EXPECT_EQ(log.events, (std::vector<std::string>{"key 65"}));
}

TEST_F(RuntimeTest, SettingAScrollBarToANewValueRunsItsChangeHandler) {
    Probe& probe = w.registry.get<Probe>();
    // Setting the value it already holds raises no change.
    probe.control("bar").setValue(50);  // unchanged: no event
    probe.control("bar").setValue(7);
    EXPECT_EQ(log.events, (std::vector<std::string>{"change bar"}));
}

TEST_F(RuntimeTest, AWindowUnloadingItselfInItsOwnClickIsKeptUntilTheClickEnds) {
    Probe& probe = w.registry.get<Probe>();
    std::size_t pendingInside = 0;
    Probe::onOk = [&](Probe& p) {
        p.unload();
        // Read inside the click, while the window is pending destruction; it is freed when the
        // click ends.
        pendingInside = w.registry.pendingDestruction();
    };
    probe.click("ok");
    EXPECT_EQ(pendingInside, 1u);
    EXPECT_EQ(w.registry.pendingDestruction(), 0u);
}

// A mistyped name fails loudly wherever it is used, rather than doing nothing.
TEST_F(RuntimeTest, AControlNameTheWindowLacksThrowsInEveryEvent) {
    Probe& probe = w.registry.get<Probe>();
    const std::function<void()> uses[] = {
        [&] { probe.click("okk"); },
        [&] { probe.timer("okk"); },
        [&] { probe.change("okk"); },
        [&] { probe.control("okk"); },
    };
    // Each use throws before any handler runs, so no event is logged.
    for (const auto& use : uses) EXPECT_THROW(use(), std::out_of_range);
    EXPECT_TRUE(log.events.empty());
}

// A window whose event table names a control it lacks.
struct Mistyped final : Form {
    static constexpr const char* kName = "mistyped";
    explicit Mistyped(Registry& r) : Form(r, {.name = "mistyped", .width = 10, .height = 10}, kProbeControls) {}

protected:
    void onClick(Control& control) override {
        // The click on ok throws even though ok's own entry matches, so route checks the whole
        // table, not only the entry it uses.
        static constexpr Route<Mistyped> kClicks[] = {
            {"ok", [](Mistyped&, Control&) {}},
            {"cancle", [](Mistyped&, Control&) {}},
        };
        route(kClicks, *this, control);
    }
};

TEST_F(RuntimeTest, AnEventTableNamingAControlTheWindowLacksThrows) {
    EXPECT_THROW(w.registry.get<Mistyped>().click("ok"), std::out_of_range);
}

// The members of a control array reach the handler with their index.
TEST_F(RuntimeTest, AControlArrayMemberCarriesItsArrayAndIndex) {
    // A control without an array reports its own name as its group.
    const ControlRow rows[] = {{.name = "pay(2)", .array = "pay", .index = 2}, {.name = "alone"}};
    Form form(w.registry, {.name = "arrays"}, rows);
    EXPECT_EQ(form.control("pay(2)").group(), "pay");
    EXPECT_EQ(form.control("pay(2)").index(), 2);
    EXPECT_EQ(form.control("alone").group(), "alone");
}

// A window type registered under a name that is not its window's.
struct Misnamed final : Form {
    static constexpr const char* kName = "misnamed";
    // Its kName is "misnamed" but its window is named "probe"; get refuses it and loads neither.
    explicit Misnamed(Registry& r) : Form(r, {.name = "probe", .width = 10, .height = 10}, {}) {}
};
// Another type under a name the probe holds.
struct Impostor final : Form {
    // The same name as Probe but a different type; get and loaded both refuse it while the probe
    // is loaded.
    static constexpr const char* kName = "probe";
    explicit Impostor(Registry& r) : Form(r, {.name = "probe", .width = 10, .height = 10}, {}) {}
};

TEST_F(RuntimeTest, AWindowTypeWhoseNameDisagreesWithItsWindowIsRefused) {
    EXPECT_THROW(w.registry.get<Misnamed>(), std::logic_error);
    EXPECT_FALSE(w.registry.isLoaded("probe"));
    EXPECT_FALSE(w.registry.isLoaded("misnamed"));
    // loaded only looks: it returns nullptr without creating the window.
    EXPECT_EQ(w.registry.loaded<Probe>(), nullptr) << "looking does not create";
    EXPECT_FALSE(w.registry.isLoaded("probe"));
    Probe& probe = w.registry.get<Probe>();
    EXPECT_THROW(w.registry.get<Impostor>(), std::logic_error);
    EXPECT_THROW(w.registry.loaded<Impostor>(), std::logic_error);
    EXPECT_EQ(w.registry.find("probe"), &probe);
    EXPECT_EQ(w.registry.loaded<Probe>(), &probe);
}

struct Talker final : Form {
    static constexpr const char* kName = "talker";
    explicit Talker(Registry& r) : Form(r, {.name = "talker", .width = 10, .height = 10}, {}) {}
    // One message without a title and one with its own.
    void say() {
        msgbox("hello");
        msgbox("hi", MsgButtons::Ok, "Own title");
    }
};

// The untitled message gets the application's title; the titled one keeps its own.
TEST_F(RuntimeTest, AMessageWithoutATitleShowsTheApplicationsTitle) {
    w.registry.get<Talker>().say();
    ASSERT_EQ(w.fake.dialogs.messages.size(), 2u);
    EXPECT_EQ(w.fake.dialogs.messages[0].title, "Corvana Video Keno");
    EXPECT_EQ(w.fake.dialogs.messages[1].title, "Own title");
}

}  // namespace
}  // namespace keno
