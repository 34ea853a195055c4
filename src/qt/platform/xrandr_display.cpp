#include "xrandr_display.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "loaded_library.h"

namespace keno::qtui {

// XRandR's functions, loaded at the first switch rather than linked (see
// loaded_library.h).
struct XrandrFunctions {
    decltype(&XRRAddOutputMode) addOutputMode;
    decltype(&XRRCreateMode) createMode;
    decltype(&XRRDeleteOutputMode) deleteOutputMode;
    decltype(&XRRDestroyMode) destroyMode;
    decltype(&XRRFreeCrtcInfo) freeCrtcInfo;
    decltype(&XRRFreeOutputInfo) freeOutputInfo;
    decltype(&XRRFreeScreenResources) freeScreenResources;
    decltype(&XRRGetCrtcInfo) getCrtcInfo;
    decltype(&XRRGetOutputInfo) getOutputInfo;
    decltype(&XRRGetOutputPrimary) getOutputPrimary;
    decltype(&XRRGetScreenResourcesCurrent) getScreenResourcesCurrent;
    decltype(&XRRGetScreenSizeRange) getScreenSizeRange;
    decltype(&XRRQueryExtension) queryExtension;
    decltype(&XRRQueryVersion) queryVersion;
    decltype(&XRRSetCrtcConfig) setCrtcConfig;
    decltype(&XRRSetScreenSize) setScreenSize;
};

void findFunctions(LibrarySymbols& s, XrandrFunctions& f) {
    s.find(f.addOutputMode, "XRRAddOutputMode");
    s.find(f.createMode, "XRRCreateMode");
    s.find(f.deleteOutputMode, "XRRDeleteOutputMode");
    s.find(f.destroyMode, "XRRDestroyMode");
    s.find(f.freeCrtcInfo, "XRRFreeCrtcInfo");
    s.find(f.freeOutputInfo, "XRRFreeOutputInfo");
    s.find(f.freeScreenResources, "XRRFreeScreenResources");
    s.find(f.getCrtcInfo, "XRRGetCrtcInfo");
    s.find(f.getOutputInfo, "XRRGetOutputInfo");
    s.find(f.getOutputPrimary, "XRRGetOutputPrimary");
    s.find(f.getScreenResourcesCurrent, "XRRGetScreenResourcesCurrent");
    s.find(f.getScreenSizeRange, "XRRGetScreenSizeRange");
    s.find(f.queryExtension, "XRRQueryExtension");
    s.find(f.queryVersion, "XRRQueryVersion");
    s.find(f.setCrtcConfig, "XRRSetCrtcConfig");
    s.find(f.setScreenSize, "XRRSetScreenSize");
}

struct CrtcConfig {
    RRCrtc crtc = 0;
    RRMode mode = 0;
    int x = 0, y = 0;
    Rotation rotation = RR_Rotate_0;
    std::vector<RROutput> outputs;
};

struct XrandrDisplay::State {
    std::optional<std::string> displayName;  // none: $DISPLAY
    bool recorded = false;
    const XrandrFunctions* rr = nullptr;
    ::Display* dpy = nullptr;
    Window root = 0;
    int startW = 0, startH = 0, startMmW = 0, startMmH = 0;
    int minW = 0, minH = 0, maxW = 0, maxH = 0;
    std::vector<CrtcConfig> startCrtcs;
    RROutput output = 0;  // the output the game is shown on
    RRCrtc crtc = 0;      // the CRTC that drives it
    // Resources from the last exchange with the server.
    XRRScreenResources* res = nullptr;
    // Modes added to the output by us, taken off on the way back; `second`
    // when we also created the mode on the server.
    std::vector<std::pair<RRMode, bool>> addedModes;
    bool switched = false;
};

namespace {

using State = XrandrDisplay::State;

// Held by every use of a State and of the way-out state below: the game's
// thread and restoreForEnding()'s (the signal watcher's, see QtPlatform)
// both put the display back. Recursive, because a way out (std::terminate,
// exit()) may start inside a switch. Never destroyed: the watcher may run
// while statics go.
std::recursive_mutex& displayLock() {
    static auto* const lock = new std::recursive_mutex;
    return *lock;
}
// What the ways out share with every object, under displayLock(). Never
// destroyed, for the same reason as the lock.
struct WayOutState {
    // The object whose switch must be undone on the way out, if any.
    State* switched = nullptr;
    // Set once the display was put back because the program is ending (a
    // signal): no switch may undo that.
    bool restoredForGood = false;
    // The last error an ErrorTrap caught; Xlib's handler takes no context.
    int trappedError = 0;
};

WayOutState& wayOut() {
    static auto* const w = new WayOutState;
    return *w;
}

// Set once the X server has gone: every request would end in Xlib's I/O
// error handler, which ends the program, so nothing here speaks to the
// server again. Read without the lock: it is set while another thread may
// hold the lock inside a request that will never return normally.
std::atomic<bool> g_serverGone{false};

int recordXError(::Display*, XErrorEvent* e) {
    wayOut().trappedError = e->error_code != 0 ? e->error_code : 1;
    return 0;
}

// Xlib's default error handler ends the program; a refused request must only
// make the switch fail.
class ErrorTrap {
public:
    ErrorTrap() : m_previous(XSetErrorHandler(recordXError)) { wayOut().trappedError = 0; }
    ~ErrorTrap() { XSetErrorHandler(m_previous); }
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;
    bool failed() const { return wayOut().trappedError != 0; }

private:
    XErrorHandler m_previous;
};

bool rootSize(::Display* dpy, Window of, int& w, int& h) {
    Window root;
    int x, y;
    unsigned width, height, border, depth;
    if (!XGetGeometry(dpy, of, &root, &x, &y, &width, &height, &border, &depth)) return false;
    w = static_cast<int>(width);
    h = static_cast<int>(height);
    return true;
}

bool rootSize(State& s, int& w, int& h) { return rootSize(s.dpy, s.root, w, h); }

void setScreenSize(const State& s, ::Display* dpy, int w, int h) {
    int mmW = s.startMmW > 0 && s.startW > 0 ? s.startMmW * w / s.startW : w * 254 / 960;
    int mmH = s.startMmH > 0 && s.startH > 0 ? s.startMmH * h / s.startH : h * 254 / 960;
    s.rr->setScreenSize(dpy, DefaultRootWindow(dpy), w, h, std::max(mmW, 1), std::max(mmH, 1));
}

void setScreenSize(State& s, int w, int h) { setScreenSize(s, s.dpy, w, h); }

// Puts the recorded configuration back through `dpy`: the object's own
// connection, or restoreForEnding()'s (Xlib connections are not shared
// between threads). The CRTCs, outputs and modes are the server's, the same
// through either.
bool applyStart(State& s, ::Display* dpy) {
    if (g_serverGone.load()) return false;
    const Window root = DefaultRootWindow(dpy);
    XRRScreenResources* res = s.rr->getScreenResourcesCurrent(dpy, root);
    if (res == nullptr) return false;
    ErrorTrap trap;
    bool ok = true;
    XGrabServer(dpy);
    int curW = s.startW, curH = s.startH;
    rootSize(dpy, root, curW, curH);
    // Large enough for the CRTCs as they are and as they will be, while they
    // are put back one by one.
    const int interW = std::clamp(std::max(curW, s.startW), s.minW, s.maxW);
    const int interH = std::clamp(std::max(curH, s.startH), s.minH, s.maxH);
    if (interW != curW || interH != curH) setScreenSize(s, dpy, interW, interH);
    for (const CrtcConfig& c : s.startCrtcs) {
        const Status st = s.rr->setCrtcConfig(dpy, res, c.crtc, CurrentTime, c.x, c.y, c.mode, c.rotation,
                                           const_cast<RROutput*>(c.outputs.data()), static_cast<int>(c.outputs.size()));
        ok = ok && st == RRSetConfigSuccess;
    }
    setScreenSize(s, dpy, s.startW, s.startH);
    for (const auto& [mode, created] : s.addedModes) {
        s.rr->deleteOutputMode(dpy, s.output, mode);
        if (created) s.rr->destroyMode(dpy, mode);
    }
    XUngrabServer(dpy);
    XSync(dpy, False);
    s.rr->freeScreenResources(res);
    s.addedModes.clear();
    s.switched = false;
    wayOut().switched = nullptr;
    return ok && !trap.failed();
}

bool applyStart(State& s) { return applyStart(s, s.dpy); }

void restoreAtExit() {
    std::lock_guard lock(displayLock());
    if (wayOut().switched != nullptr) applyStart(*wayOut().switched);
}

std::terminate_handler g_previousTerminate = nullptr;

[[noreturn]] void restoreOnTerminate() {
    restoreAtExit();
    if (g_previousTerminate != nullptr) g_previousTerminate();
    std::abort();
}

RRMode findOutputMode(const XRRScreenResources* res, const XRROutputInfo* out, int w, int h) {
    for (int i = 0; i < out->nmode; ++i) {
        for (int j = 0; j < res->nmode; ++j) {
            const XRRModeInfo& m = res->modes[j];
            if (m.id == out->modes[i] && static_cast<int>(m.width) == w && static_cast<int>(m.height) == h &&
                (m.modeFlags & RR_Interlace) == 0)
                return m.id;
        }
    }
    return 0;
}

RRMode findServerMode(const XRRScreenResources* res, int w, int h) {
    for (int j = 0; j < res->nmode; ++j) {
        const XRRModeInfo& m = res->modes[j];
        if (static_cast<int>(m.width) == w && static_cast<int>(m.height) == h && (m.modeFlags & RR_Interlace) == 0)
            return m.id;
    }
    return 0;
}

// Timings for a mode the output does not list: the VESA 640x480 at 60 Hz
// that every monitor takes, or for another size a plain 60 Hz timing with
// blanking in the same proportions.
XRRModeInfo modeTimings(int w, int h, std::string& name) {
    XRRModeInfo m{};
    m.width = static_cast<unsigned>(w);
    m.height = static_cast<unsigned>(h);
    if (w == 640 && h == 480) {
        m.dotClock = 25'175'000;
        m.hSyncStart = 656;
        m.hSyncEnd = 752;
        m.hTotal = 800;
        m.vSyncStart = 490;
        m.vSyncEnd = 492;
        m.vTotal = 525;
        m.modeFlags = RR_HSyncNegative | RR_VSyncNegative;
    } else {
        m.hSyncStart = static_cast<unsigned>(w + w / 40 * 2);
        m.hSyncEnd = m.hSyncStart + static_cast<unsigned>(w / 40 * 3 * 2);
        m.hTotal = static_cast<unsigned>(w * 5 / 4 / 8 * 8);
        m.hTotal = std::max(m.hTotal, m.hSyncEnd + 8);
        m.vSyncStart = static_cast<unsigned>(h + 10);
        m.vSyncEnd = m.vSyncStart + 2;
        m.vTotal = static_cast<unsigned>(h * 35 / 32);
        m.vTotal = std::max(m.vTotal, m.vSyncEnd + 1);
        m.dotClock = static_cast<unsigned long>(m.hTotal) * m.vTotal * 60;
        m.modeFlags = RR_HSyncNegative | RR_VSyncPositive;
    }
    name = std::to_string(w) + "x" + std::to_string(h) + "_keno";
    m.name = name.data();
    m.nameLength = static_cast<unsigned>(name.size());
    return m;
}

// Opens the connection and records the configuration to go back to; on
// failure `dpy` stays nullptr.
void record(State& s) {
    if (g_serverGone.load()) return;
    s.rr = loadedFunctions<XrandrFunctions>("libXrandr.so.2");
    if (s.rr == nullptr) return;
    s.dpy = XOpenDisplay(s.displayName ? s.displayName->c_str() : nullptr);
    if (s.dpy == nullptr) return;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!s.rr->queryExtension(s.dpy, &eventBase, &errorBase) || !s.rr->queryVersion(s.dpy, &major, &minor) ||
        major < 1 || (major == 1 && minor < 2)) {
        XCloseDisplay(s.dpy);
        s.dpy = nullptr;
        return;
    }
    s.root = DefaultRootWindow(s.dpy);
    const int screen = DefaultScreen(s.dpy);
    s.startMmW = DisplayWidthMM(s.dpy, screen);
    s.startMmH = DisplayHeightMM(s.dpy, screen);
    s.rr->getScreenSizeRange(s.dpy, s.root, &s.minW, &s.minH, &s.maxW, &s.maxH);
    s.res = s.rr->getScreenResourcesCurrent(s.dpy, s.root);
    if (s.res == nullptr || !rootSize(s, s.startW, s.startH)) {
        XCloseDisplay(s.dpy);
        s.dpy = nullptr;
        return;
    }
    for (int i = 0; i < s.res->ncrtc; ++i) {
        XRRCrtcInfo* ci = s.rr->getCrtcInfo(s.dpy, s.res, s.res->crtcs[i]);
        if (ci == nullptr) continue;
        s.startCrtcs.push_back({s.res->crtcs[i], ci->mode, ci->x, ci->y, ci->rotation,
                                std::vector<RROutput>(ci->outputs, ci->outputs + ci->noutput)});
        s.rr->freeCrtcInfo(ci);
    }
    // The primary output, else the first that is lit.
    const RROutput primary = s.rr->getOutputPrimary(s.dpy, s.root);
    bool xwayland = false;
    for (int pass = 0; pass < 2 && s.output == 0; ++pass) {
        for (int i = 0; i < s.res->noutput && s.output == 0; ++i) {
            const RROutput id = s.res->outputs[i];
            if (pass == 0 && id != primary) continue;
            XRROutputInfo* oi = s.rr->getOutputInfo(s.dpy, s.res, id);
            if (oi == nullptr) continue;
            // Xwayland accepts mode changes but only pretends to make them.
            if (std::strncmp(oi->name, "XWAYLAND", 8) == 0) xwayland = true;
            if (oi->connection == RR_Connected && oi->crtc != 0) {
                s.output = id;
                s.crtc = oi->crtc;
            }
            s.rr->freeOutputInfo(oi);
        }
    }
    if (s.output == 0 || xwayland) {
        s.rr->freeScreenResources(s.res);
        s.res = nullptr;
        XCloseDisplay(s.dpy);
        s.dpy = nullptr;
    }
}

}  // namespace

XrandrDisplay::XrandrDisplay(const char* displayName) : m(std::make_unique<State>()) {
    if (displayName != nullptr) m->displayName = displayName;
}

XrandrDisplay::State& XrandrDisplay::recorded() const {
    std::lock_guard lock(displayLock());
    if (!m->recorded) {
        m->recorded = true;
        record(*m);
    }
    return *m;
}

XrandrDisplay::~XrandrDisplay() {
    std::lock_guard lock(displayLock());
    State& s = *m;
    if (wayOut().switched == &s) wayOut().switched = nullptr;
    if (s.dpy == nullptr) return;
    if (s.switched) applyStart(s);
    if (s.res != nullptr) s.rr->freeScreenResources(s.res);
    s.res = nullptr;
    // Closing flushes, and a flush to a server that has gone ends the
    // program in Xlib's I/O error handler: the connection is left as it is.
    if (!g_serverGone.load()) XCloseDisplay(s.dpy);
    s.dpy = nullptr;
}

bool XrandrDisplay::available() const {
    std::lock_guard lock(displayLock());
    return recorded().dpy != nullptr;
}
int XrandrDisplay::startWidth() const {
    std::lock_guard lock(displayLock());
    return recorded().startW;
}
int XrandrDisplay::startHeight() const {
    std::lock_guard lock(displayLock());
    return recorded().startH;
}

void XrandrDisplay::restoreMode() {
    std::lock_guard lock(displayLock());
    State& s = *m;  // never recorded: never switched
    if (s.dpy == nullptr || !s.switched) return;
    applyStart(s);
}

bool XrandrDisplay::changeMode(int width, int height) {
    std::lock_guard lock(displayLock());
    State& s = recorded();
    if (s.dpy == nullptr || width <= 0 || height <= 0 || g_serverGone.load()) return false;
    // Ending on a signal, with the display already back.
    if (wayOut().restoredForGood) return width == s.startW && height == s.startH;
    if (width == s.startW && height == s.startH) {
        int w = 0, h = 0;
        return applyStart(s) && rootSize(s, w, h) && w == s.startW && h == s.startH;
    }
    if (width < s.minW || height < s.minH || width > s.maxW || height > s.maxH) return false;

    if (s.res != nullptr) s.rr->freeScreenResources(s.res);
    s.res = s.rr->getScreenResourcesCurrent(s.dpy, s.root);
    if (s.res == nullptr) return false;
    XRROutputInfo* out = s.rr->getOutputInfo(s.dpy, s.res, s.output);
    if (out == nullptr) return false;
    RRMode mode = findOutputMode(s.res, out, width, height);
    s.rr->freeOutputInfo(out);

    ErrorTrap trap;
    if (mode == 0) {
        mode = findServerMode(s.res, width, height);
        bool created = false;
        if (mode == 0) {
            std::string name;
            XRRModeInfo info = modeTimings(width, height, name);
            mode = s.rr->createMode(s.dpy, s.root, &info);
            created = true;
        }
        s.rr->addOutputMode(s.dpy, s.output, mode);
        XSync(s.dpy, False);
        if (trap.failed() || mode == 0) {
            if (created && mode != 0) s.rr->destroyMode(s.dpy, mode);
            XSync(s.dpy, False);
            return false;
        }
        s.addedModes.emplace_back(mode, created);
        // The output's mode list changed: later requests need a fresh timestamp.
        s.rr->freeScreenResources(s.res);
        s.res = s.rr->getScreenResourcesCurrent(s.dpy, s.root);
        if (s.res == nullptr) return false;
    }

    // From here on the display is being changed: a way out must undo it.
    s.switched = true;
    wayOut().switched = &s;
    XGrabServer(s.dpy);
    bool ok = true;
    for (int i = 0; i < s.res->ncrtc; ++i) {
        const RRCrtc c = s.res->crtcs[i];
        if (c == s.crtc) continue;
        XRRCrtcInfo* ci = s.rr->getCrtcInfo(s.dpy, s.res, c);
        if (ci != nullptr && ci->mode != 0)
            ok = ok && s.rr->setCrtcConfig(s.dpy, s.res, c, CurrentTime, 0, 0, 0, RR_Rotate_0, nullptr, 0) ==
                           RRSetConfigSuccess;
        if (ci != nullptr) s.rr->freeCrtcInfo(ci);
    }
    int curW = 0, curH = 0;
    rootSize(s, curW, curH);
    if (width > curW || height > curH) setScreenSize(s, std::max(width, curW), std::max(height, curH));
    RROutput output = s.output;
    ok = ok && s.rr->setCrtcConfig(s.dpy, s.res, s.crtc, CurrentTime, 0, 0, mode, RR_Rotate_0, &output, 1) ==
                   RRSetConfigSuccess;
    if (ok) setScreenSize(s, width, height);
    XUngrabServer(s.dpy);
    XSync(s.dpy, False);
    int w = 0, h = 0;
    if (ok && !trap.failed() && rootSize(s, w, h) && w == width && h == height) return true;
    applyStart(s);
    return false;
}

void XrandrDisplay::installExitGuards() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    std::atexit(restoreAtExit);
    g_previousTerminate = std::set_terminate(restoreOnTerminate);
}

// Another thread than the game's (the signal watcher), so a connection of
// its own: Xlib connections are not shared between threads. The game's
// thread may be anywhere meanwhile.
void XrandrDisplay::restoreForEnding() {
    std::lock_guard lock(displayLock());
    wayOut().restoredForGood = true;
    State* s = wayOut().switched;
    if (s == nullptr || g_serverGone.load()) return;
    ::Display* own = XOpenDisplay(s->displayName ? s->displayName->c_str() : nullptr);
    if (own == nullptr) return;
    applyStart(*s, own);
    XCloseDisplay(own);
}

void XrandrDisplay::serverGone() { g_serverGone.store(true); }

}  // namespace keno::qtui
