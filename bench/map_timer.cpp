// Times a program's start: from just before exec until the X server maps
// its first top-level window. Prints "<ms> <width>x<height> <libs>" where
// <libs> lists the print support libraries mapped into the program by then
// ("-" for none), then ends the program.
//   keno_map_timer PROGRAM [ARGS...]      (on $DISPLAY)

#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>

namespace {

std::string printSupportMapped(pid_t pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> found;
    std::string line;
    while (std::getline(maps, line)) {
        const auto slash = line.rfind('/');
        if (slash == std::string::npos) continue;
        const std::string file = line.substr(slash + 1);
        if (file.find("PrintSupport") != std::string::npos || file.find("printsupport") != std::string::npos ||
            file.find("libcups") != std::string::npos)
            found.insert(file);
    }
    std::string out;
    for (const std::string& f : found) out += (out.empty() ? "" : ",") + f;
    return out.empty() ? "-" : out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    Display* dpy = XOpenDisplay(nullptr);
    if (dpy == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(ConnectionNumber(dpy));
        // Only the timer's own line goes to the caller.
        if (FILE* null = std::fopen("/dev/null", "w")) {
            dup2(fileno(null), STDOUT_FILENO);
            dup2(fileno(null), STDERR_FILENO);
        }
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    if (child < 0) return 2;

    int status = 0;
    for (;;) {
        XEvent ev;
        XNextEvent(dpy, &ev);
        if (ev.type != MapNotify || ev.xmap.event != root) continue;
        const auto mapped = std::chrono::steady_clock::now();
        XWindowAttributes attrs{};
        XGetWindowAttributes(dpy, ev.xmap.window, &attrs);
        const std::string libs = printSupportMapped(child);
        const double ms = std::chrono::duration<double, std::milli>(mapped - start).count();
        std::printf("%.1f %dx%d %s\n", ms, attrs.width, attrs.height, libs.c_str());
        break;
    }
    kill(child, SIGTERM);
    waitpid(child, &status, 0);
    XCloseDisplay(dpy);
    return 0;
}
