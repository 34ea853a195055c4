#include "signal_pipe.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <vector>

namespace keno::qtui {

namespace {

int g_pipe[2] = {-1, -1};
void (*g_react)(int) = nullptr;
std::vector<int> g_watched;

void setAction(int signal, void (*handler)(int)) {
    struct sigaction sa {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(signal, &sa, nullptr);
}

void writeToPipe(int signal) {
    const int savedErrno = errno;
    const auto number = static_cast<unsigned char>(signal);
    // A full pipe already holds a signal to act on.
    [[maybe_unused]] const ssize_t written = write(g_pipe[1], &number, 1);
    // A program stuck outside any event loop never reads the pipe: the same
    // signal a second time ends it at once.
    setAction(signal, SIG_DFL);
    errno = savedErrno;
}

// The first signal that came, 0 for none; the pipe is emptied.
int takeSignal() {
    int first = 0;
    unsigned char number = 0;
    while (read(g_pipe[0], &number, 1) == 1)
        if (first == 0) first = number;
    return first;
}

void reactToPending() {
    if (const int signal = takeSignal(); signal != 0) g_react(signal);
}

void stopWatching() {
    for (const int signal : g_watched) setAction(signal, SIG_DFL);
    reactToPending();
}

}  // namespace

void watchSignals(std::initializer_list<int> which, void (*react)(int)) {
    static bool installed = false;
    QCoreApplication* app = QCoreApplication::instance();
    if (installed || app == nullptr || pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    installed = true;
    g_react = react;
    auto* notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] { reactToPending(); });
    QObject::connect(notifier, &QObject::destroyed, [] { stopWatching(); });
    for (const int signal : which) {
        struct sigaction old {};
        if (sigaction(signal, nullptr, &old) != 0 || old.sa_handler != SIG_DFL) continue;
        g_watched.push_back(signal);
        setAction(signal, writeToPipe);
    }
}

void endAsSignal(int signal) {
    setAction(signal, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    raise(signal);
    // A signal whose default action is not to end the program.
    _exit(128 + signal);
}

}  // namespace keno::qtui
