#include "x11_display_name.h"

#include <QGuiApplication>

// After Qt's headers, which Xlib's macros (None, Bool, Status) would break.
#include <X11/Xlib.h>

namespace keno::qtui {

std::optional<std::string> x11DisplayName() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (app == nullptr) return std::nullopt;
    const auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    ::Display* dpy = x11 != nullptr ? x11->display() : nullptr;
    // The name as Xlib resolved it when Qt connected; no request is made.
    if (dpy == nullptr || DisplayString(dpy) == nullptr) return std::nullopt;
    return std::string(DisplayString(dpy));
}

}  // namespace keno::qtui
