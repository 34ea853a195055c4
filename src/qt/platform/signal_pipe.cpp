#include "signal_pipe.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <mutex>
#include <thread>
#include <vector>

namespace keno::qtui {

namespace {

// What the watcher thread shares with the game's thread. Never destroyed:
// the watcher may still be running when the program's statics go.
struct Watch {
    std::mutex lock;
    std::vector<void (*)()> work;
    std::vector<int> watched;
    // Where the game thread's part is posted; nullptr once the application
    // object is going.
    QObject* receiver = nullptr;
    // The signal the watcher took, 0 before one came.
    int taken = 0;
};

Watch& watch() {
    static Watch* const w = new Watch;
    return *w;
}

int g_pipe[2] = {-1, -1};
std::atomic<long long> g_graceMs{10'000};

// The live SignalEnding objects.
EndingPart::Parts& gameThreadParts() {
    static EndingPart::Parts parts;
    return parts;
}

void setAction(int signal, void (*handler)(int)) {
    struct sigaction sa {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(signal, &sa, nullptr);
}

// The handler stays in place, so a signal repeated while the display is
// being put back or the game stored cannot end the program half-way.
void writeToPipe(int signal) {
    const int savedErrno = errno;
    const auto number = static_cast<unsigned char>(signal);
    // A full pipe already holds a signal to act on.
    [[maybe_unused]] const ssize_t written = write(g_pipe[1], &number, 1);
    errno = savedErrno;
}

// Every live part, the newest first; a part never removes another's.
[[noreturn]] void endOnGameThread(int signal) {
    EndingPart::runAll(gameThreadParts());
    endAsSignal(signal);
}

void watchPipe() {
    unsigned char number = 0;
    for (;;) {
        const ssize_t n = read(g_pipe[0], &number, 1);
        if (n == 1) break;
        if (n < 0 && errno == EINTR) continue;
        return;
    }
    const int signal = number;
    // The grace runs from the signal's coming, not from the end of the work:
    // a work that hangs (an X server that no longer answers while the
    // display is put back) must not keep the program alive either.
    std::thread([signal] {
        std::this_thread::sleep_for(std::chrono::milliseconds(g_graceMs.load()));
        endAsSignal(signal);
    }).detach();
    Watch& w = watch();
    {
        std::lock_guard lock(w.lock);
        w.taken = signal;
        for (void (*work)() : w.work) work();
        if (w.receiver == nullptr) endAsSignal(signal);
        QMetaObject::invokeMethod(w.receiver, [signal] { endOnGameThread(signal); }, Qt::QueuedConnection);
    }
    // Later signals stay in the pipe, unread: the first one is being acted
    // on, and the grace's thread ends the program if the game's does not.
}

// From the application object's destructor: no event loop will run again.
void applicationGone() {
    Watch& w = watch();
    int taken = 0;
    {
        std::lock_guard lock(w.lock);
        w.receiver = nullptr;
        for (const int signal : w.watched) setAction(signal, SIG_DFL);
        taken = w.taken;
    }
    // A signal already taken never reaches the game's part now; the
    // watcher's work, done under the lock, is behind it.
    if (taken != 0) endAsSignal(taken);
}

}  // namespace

void watchSignals(std::initializer_list<int> which) {
    static bool installed = false;
    QCoreApplication* app = QCoreApplication::instance();
    if (installed || app == nullptr || pipe2(g_pipe, O_CLOEXEC) != 0) return;
    // The handler must never block; the watcher waits on its end.
    fcntl(g_pipe[1], F_SETFL, fcntl(g_pipe[1], F_GETFL) | O_NONBLOCK);
    installed = true;
    Watch& w = watch();
    {
        std::lock_guard lock(w.lock);
        w.receiver = new QObject(app);
    }
    qAddPostRoutine(applicationGone);
    std::thread(watchPipe).detach();
    for (const int signal : which) {
        struct sigaction old {};
        if (sigaction(signal, nullptr, &old) != 0 || old.sa_handler != SIG_DFL) continue;
        {
            std::lock_guard lock(w.lock);
            w.watched.push_back(signal);
        }
        setAction(signal, writeToPipe);
    }
}

void addSignalWork(void (*work)()) {
    Watch& w = watch();
    std::lock_guard lock(w.lock);
    if (std::find(w.work.begin(), w.work.end(), work) == w.work.end()) w.work.push_back(work);
}

SignalEnding::SignalEnding(std::function<void()> work) : EndingPart(gameThreadParts(), std::move(work)) {}

void setSignalGrace(std::chrono::milliseconds grace) { g_graceMs.store(grace.count()); }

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
