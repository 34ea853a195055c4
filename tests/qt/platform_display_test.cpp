// The 640x480 display mode against a real X server: an Xvfb of the test's
// own, kept alive across clients (-noreset), so that what one client leaves
// behind is seen by the next. Without Xvfb the tests skip.

#include <gtest/gtest.h>

// Before Xlib, whose macros (None, Display) clash with the game's names.
#include "qt/platform/xrandr_display.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace {

using keno::qtui::XrandrDisplay;
using namespace std::chrono_literals;

constexpr int kStartW = 1024, kStartH = 768;

std::optional<std::string> findInPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        const auto candidate = std::filesystem::path(dir) / program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return std::nullopt;
}

// The sockets this process has open, an X connection among them.
int openSockets() {
    int n = 0;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        if (std::filesystem::read_symlink(fd.path(), ec).string().starts_with("socket:")) ++n;
    }
    return n;
}

// Reads one line from `fd` within `timeout`; nullopt on timeout or end of file.
std::optional<std::string> readLine(int fd, std::chrono::milliseconds timeout) {
    std::string line;
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        pollfd p{fd, POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (poll(&p, 1, static_cast<int>(std::max<long>(left.count(), 1))) <= 0) continue;
        char c;
        if (read(fd, &c, 1) != 1) return std::nullopt;
        if (c == '\n') return line;
        line += c;
    }
    return std::nullopt;
}

// Waits for a child to end; its wait status, or nullopt after `timeout`.
std::optional<int> waitFor(pid_t pid, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return status;
        std::this_thread::sleep_for(10ms);
    }
    return std::nullopt;
}

// A child process whose standard output is read through a pipe.
struct Child {
    pid_t pid = -1;
    int out = -1;
};

// `setEnv` holds NAME=VALUE pairs that replace or add to this process's
// environment for the child.
Child spawn(const std::vector<std::string>& argv, const std::vector<std::string>& setEnv = {}) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // A runner started in the background may ignore SIGINT or SIGHUP, and
    // the child would inherit that; the tests need the defaults.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults, none;
    sigemptyset(&defaults);
    for (const int sig : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&defaults, sig);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<std::string> env = setEnv;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('=') + 1);
        bool replaced = false;
        for (const auto& set : setEnv) replaced = replaced || set.starts_with(name);
        if (!replaced) env.push_back(entry);
    }
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    Child child;
    if (posix_spawn(&child.pid, args[0], &actions, &attr, args.data(), envp.data()) != 0) child.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    close(pipeFds[1]);
    child.out = pipeFds[0];
    return child;
}

// An Xvfb on a display number it picks itself (-displayfd), so the test
// never collides with another server.
class Xvfb {
public:
    static std::unique_ptr<Xvfb> start(std::string& whyNot, const std::vector<std::string>& extra = {}) {
        const auto program = findInPath("Xvfb");
        if (!program) {
            whyNot = "Xvfb is not installed";
            return nullptr;
        }
        // -displayfd writes the display number to standard output once the
        // server accepts connections.
        const std::string geometry = std::to_string(kStartW) + "x" + std::to_string(kStartH) + "x24";
        std::vector<std::string> argv{*program, "-displayfd", "1", "-screen", "0", geometry, "-noreset", "-nolisten", "tcp"};
        argv.insert(argv.end(), extra.begin(), extra.end());
        Child child = spawn(argv);
        if (child.pid < 0) {
            whyNot = "Xvfb could not be started";
            return nullptr;
        }
        auto server = std::unique_ptr<Xvfb>(new Xvfb(child));
        const auto number = readLine(child.out, 15s);
        if (!number || number->empty()) {
            whyNot = "Xvfb did not report a display";
            return nullptr;
        }
        server->m_name = ":" + *number;
        return server;
    }

    ~Xvfb() {
        kill(m_child.pid, SIGTERM);
        if (!waitFor(m_child.pid, 5s)) {
            kill(m_child.pid, SIGKILL);
            waitFor(m_child.pid, 5s);
        }
        close(m_child.out);
    }

    const std::string& name() const { return m_name; }

private:
    explicit Xvfb(Child child) : m_child(child) {}
    Child m_child;
    std::string m_name;
};

// What a fresh client of the server sees: the root window's size and the
// modes the output lists.
struct ScreenState {
    int width = 0, height = 0;
    std::set<std::string> modes;
    bool operator==(const ScreenState&) const = default;
};

std::ostream& operator<<(std::ostream& os, const ScreenState& s) {
    os << s.width << "x" << s.height << " modes {";
    for (const auto& m : s.modes) os << " " << m;
    return os << " }";
}

ScreenState observe(const std::string& displayName) {
    ScreenState s;
    ::Display* dpy = XOpenDisplay(displayName.c_str());
    if (dpy == nullptr) return s;
    const Window root = DefaultRootWindow(dpy);
    XWindowAttributes attrs{};
    XGetWindowAttributes(dpy, root, &attrs);
    s.width = attrs.width;
    s.height = attrs.height;
    if (XRRScreenResources* res = XRRGetScreenResourcesCurrent(dpy, root)) {
        for (int i = 0; i < res->noutput; ++i) {
            XRROutputInfo* out = XRRGetOutputInfo(dpy, res, res->outputs[i]);
            if (out == nullptr) continue;
            for (int m = 0; m < out->nmode; ++m)
                for (int j = 0; j < res->nmode; ++j)
                    if (res->modes[j].id == out->modes[m])
                        s.modes.insert(std::to_string(res->modes[j].width) + "x" + std::to_string(res->modes[j].height));
            XRRFreeOutputInfo(out);
        }
        XRRFreeScreenResources(res);
    }
    XCloseDisplay(dpy);
    return s;
}

class DisplaySwitch : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server = Xvfb::start(whyNot);
        if (server) startState = observe(server->name());
    }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        if (!server) GTEST_SKIP() << whyNot;
        // Every test starts from, and must leave, the server's own start.
        ASSERT_EQ(observe(name()), startState);
    }

    static const std::string& name() { return server->name(); }

    static inline std::unique_ptr<Xvfb> server;
    static inline std::string whyNot;
    static inline ScreenState startState;
};

TEST_F(DisplaySwitch, SwitchesTo640x480AndRestoresTheStart) {
    XrandrDisplay display(name().c_str());
    ASSERT_TRUE(display.available());
    EXPECT_EQ(display.startWidth(), kStartW);
    EXPECT_EQ(display.startHeight(), kStartH);

    // Xvfb lists only its start size, so the switch has to make the mode.
    ASSERT_FALSE(startState.modes.contains("640x480"));
    ASSERT_TRUE(display.changeMode(640, 480));
    const ScreenState switched = observe(name());
    EXPECT_EQ(switched.width, 640);
    EXPECT_EQ(switched.height, 480);
    EXPECT_TRUE(switched.modes.contains("640x480"));

    display.restoreMode();
    // The size, and the output's mode list without the mode added for the switch.
    EXPECT_EQ(observe(name()), startState);
}

// Its own connection to the server costs the program's first window some
// milliseconds: it is opened when the display is first asked about, not
// when the object is made.
TEST_F(DisplaySwitch, TheConnectionIsOpenedWhenFirstNeeded) {
    const int before = openSockets();
    XrandrDisplay display(name().c_str());
    display.restoreMode();  // nothing switched, nothing to go back to
    EXPECT_EQ(openSockets(), before);
    EXPECT_TRUE(display.available());
    EXPECT_EQ(openSockets(), before + 1);
    EXPECT_EQ(display.startWidth(), kStartW);
    EXPECT_EQ(openSockets(), before + 1) << "opened once";
}

TEST_F(DisplaySwitch, AskingForTheStartSizeRestoresTheStart) {
    XrandrDisplay display(name().c_str());
    ASSERT_TRUE(display.changeMode(640, 480));
    EXPECT_TRUE(display.changeMode(kStartW, kStartH));
    EXPECT_EQ(observe(name()), startState);
}

TEST_F(DisplaySwitch, SwitchingTwiceThenRestoringOnceRestoresTheStart) {
    XrandrDisplay display(name().c_str());
    ASSERT_TRUE(display.changeMode(640, 480));
    ASSERT_TRUE(display.changeMode(640, 480));
    EXPECT_EQ(observe(name()).width, 640);
    display.restoreMode();
    EXPECT_EQ(observe(name()), startState);
}

TEST_F(DisplaySwitch, DestroyingTheDisplayRestoresTheStart) {
    {
        XrandrDisplay display(name().c_str());
        ASSERT_TRUE(display.changeMode(640, 480));
    }
    EXPECT_EQ(observe(name()), startState);
}

TEST_F(DisplaySwitch, SizesTheScreenCannotTakeAreRefusedAndChangeNothing) {
    XrandrDisplay display(name().c_str());
    // Xvfb's screen cannot grow beyond the size it started with.
    for (const auto& [w, h] : {std::pair{2048, 1536}, {0, 480}, {640, -1}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        EXPECT_FALSE(display.changeMode(w, h));
        EXPECT_EQ(observe(name()), startState);
    }
}

TEST(DisplayWithoutRandr, CannotChangeTheMode) {
    std::string whyNot;
    const auto server = Xvfb::start(whyNot, {"-extension", "RANDR"});
    if (!server) GTEST_SKIP() << whyNot;
    XrandrDisplay display(server->name().c_str());
    EXPECT_FALSE(display.available());
    EXPECT_FALSE(display.changeMode(640, 480));
    EXPECT_EQ(observe(server->name()).width, kStartW);
}

TEST(DisplayWithoutServer, CannotChangeTheMode) {
    // A display number no server listens on.
    int number = 4711;
    while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number))) ++number;
    XrandrDisplay display((":" + std::to_string(number)).c_str());
    EXPECT_FALSE(display.available());
    EXPECT_FALSE(display.changeMode(640, 480));
    display.restoreMode();  // nothing to restore, and no crash
}

// A signal puts the display back at once, while the program is held outside
// any event loop (a sound, a count of coins); a second one right after does
// not end the program before that; the program then dies by the signal.
TEST_F(DisplaySwitch, ASignalPutsTheDisplayBackWhileTheProgramIsBusy) {
    Child helper = spawn({KENO_DISPLAY_HELPER, name(), "busy"});
    ASSERT_GT(helper.pid, 0);
    ASSERT_EQ(readLine(helper.out, 15s).value_or("<nothing>"), "switched");
    ASSERT_EQ(observe(name()).width, 640);
    const auto sent = std::chrono::steady_clock::now();
    kill(helper.pid, SIGINT);
    std::this_thread::sleep_for(10ms);
    kill(helper.pid, SIGINT);
    while (observe(name()).width != kStartW && std::chrono::steady_clock::now() - sent < 5s)
        std::this_thread::sleep_for(5ms);
    const auto back = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - sent);
    int status = 0;
    const bool runs = waitpid(helper.pid, &status, WNOHANG) == 0;
    EXPECT_LT(back.count(), 1000) << "the display came back after " << back.count() << " ms";
    EXPECT_TRUE(runs) << "the program ended before its busy spell was over";
    const auto ended = runs ? waitFor(helper.pid, 15s) : std::optional<int>(status);
    close(helper.out);
    if (!ended) {
        kill(helper.pid, SIGKILL);
        waitFor(helper.pid, 5s);
        FAIL() << "the helper did not end";
    }
    ASSERT_TRUE(WIFSIGNALED(*ended)) << "status " << *ended;
    EXPECT_EQ(WTERMSIG(*ended), SIGINT);
    EXPECT_EQ(observe(name()), startState);
}

// The display switched is the one the program's windows are on: Qt's own
// connection, named by -display, not $DISPLAY's. The platform switches the
// first and leaves the second alone, and a signal puts the first back.
TEST_F(DisplaySwitch, ThePlatformSwitchesTheDisplayItsWindowsAreOn) {
    std::string whyNot;
    const auto environmentServer = Xvfb::start(whyNot);
    ASSERT_TRUE(environmentServer) << whyNot;
    const ScreenState environmentStart = observe(environmentServer->name());
    Child helper = spawn({KENO_DISPLAY_HELPER, "platform", "wait", "-display", name()},
                         {"DISPLAY=" + environmentServer->name(), "QT_QPA_PLATFORM=xcb"});
    ASSERT_GT(helper.pid, 0);
    const auto line = readLine(helper.out, 15s);
    const ScreenState windows = observe(name());
    const ScreenState environment = observe(environmentServer->name());
    kill(helper.pid, SIGTERM);
    const auto status = waitFor(helper.pid, 15s);
    close(helper.out);
    if (!status) {
        kill(helper.pid, SIGKILL);
        waitFor(helper.pid, 5s);
    }
    ASSERT_EQ(line.value_or("<nothing>"), "switched");
    EXPECT_EQ(windows.width, 640) << "the display given by -display";
    EXPECT_EQ(environment, environmentStart) << "the display of $DISPLAY";
    ASSERT_TRUE(status) << "the helper did not end";
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM) << "status " << *status;
    EXPECT_EQ(observe(name()), startState);
    EXPECT_EQ(observe(environmentServer->name()), environmentStart);
}

// Every way out of the program puts the display back.
struct WayOut {
    const char* way;     // the helper's argument
    int signal;          // sent once it has switched; 0 for none
    bool exits;          // true: ends with exit status `code`; false: killed by signal `code`
    int code;
};

void PrintTo(const WayOut& w, std::ostream* os) { *os << w.way << " signal " << w.signal; }

class DisplayWayOut : public DisplaySwitch, public ::testing::WithParamInterface<WayOut> {};

TEST_P(DisplayWayOut, RestoresTheStart) {
    const WayOut& w = GetParam();
    Child helper = spawn({KENO_DISPLAY_HELPER, name(), w.way});
    ASSERT_GT(helper.pid, 0);
    const auto line = readLine(helper.out, 15s);
    ASSERT_EQ(line.value_or("<nothing>"), "switched");
    if (w.signal != 0) {
        EXPECT_EQ(observe(name()).width, 640);
        kill(helper.pid, w.signal);
    }
    const auto status = waitFor(helper.pid, 15s);
    close(helper.out);
    if (!status) {
        kill(helper.pid, SIGKILL);
        waitFor(helper.pid, 5s);
        FAIL() << "the helper did not end";
    }
    if (w.exits) {
        ASSERT_TRUE(WIFEXITED(*status)) << "status " << *status;
        EXPECT_EQ(WEXITSTATUS(*status), w.code);
    } else {
        ASSERT_TRUE(WIFSIGNALED(*status)) << "status " << *status;
        EXPECT_EQ(WTERMSIG(*status), w.code);
    }
    EXPECT_EQ(observe(name()), startState);
}

INSTANTIATE_TEST_SUITE_P(Ways, DisplayWayOut,
                         ::testing::Values(WayOut{"wait", SIGTERM, false, SIGTERM},
                                           WayOut{"wait", SIGINT, false, SIGINT},
                                           WayOut{"wait", SIGHUP, false, SIGHUP},
                                           WayOut{"end", 0, true, 0},
                                           WayOut{"return", 0, true, 0},
                                           WayOut{"throw", 0, false, SIGABRT}),
                         [](const auto& info) {
                             return std::string(info.param.way) +
                                    (info.param.signal == SIGTERM  ? "_SIGTERM"
                                     : info.param.signal == SIGINT ? "_SIGINT"
                                     : info.param.signal == SIGHUP ? "_SIGHUP"
                                                                   : "");
                         });

}  // namespace
