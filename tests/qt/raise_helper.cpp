// Shows two windows on a real X server, then shows the first one again, and
// prints the stacking order of the program's windows (bottom to top, by
// caption) after each step, so the view test can see which lies in front.
//   raise_helper            -- uses $DISPLAY

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <string>

#include "qt_world.h"

// Xlib's macros clash with Qt's names: it comes after every Qt header.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using keno::Form;
using keno::Registry;

class First final : public Form {
public:
    static constexpr const char* kName = "first";
    explicit First(Registry& r) : Form(r, {.name = "first", .caption = "first", .width = 200, .height = 100}, {}) {}
};

class Second final : public Form {
public:
    static constexpr const char* kName = "second";
    explicit Second(Registry& r) : Form(r, {.name = "second", .caption = "second", .width = 200, .height = 100}, {}) {}
};

void settle(::Display* x) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 300) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        XSync(x, False);
    }
}

// The captions of the root's children that are ours, bottom to top.
std::string stacking(::Display* x) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    std::string order;
    if (!XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) return "?";
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(x, children[i], &a) || a.map_state != IsViewable) continue;
        char* name = nullptr;
        if (XFetchName(x, children[i], &name) && name) {
            const std::string caption(name);
            if (caption == "first" || caption == "second") order += (order.empty() ? "" : " ") + caption;
            XFree(name);
        }
    }
    if (children) XFree(children);
    return order;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    ::Display* x = XOpenDisplay(nullptr);
    if (!x) return 2;
    keno::QtWorld w;
    First& first = w.registry.get<First>();
    Second& second = w.registry.get<Second>();
    first.show();
    settle(x);
    second.show();
    settle(x);
    std::printf("%s\n", stacking(x).c_str());
    first.show();
    settle(x);
    std::printf("%s\n", stacking(x).c_str());
    XCloseDisplay(x);
    return 0;
}
