// Watches SIGTERM through the signal pipe and says what happens, for the
// signal test:
//   signal_probe inloop   -- SIGTERM outside the event loop, then the loop
//   signal_probe blocked  -- SIGTERM twice while the game's thread sleeps,
//                            then the loop
//   signal_probe stuck    -- SIGTERM while the game's thread never reaches
//                            a loop again
//   signal_probe sound    -- SIGTERM during a count of sounds played with
//                            no sound device, then the loop
//   signal_probe appgone  -- SIGTERM once the application object is gone
//   signal_probe hang     -- SIGTERM whose watcher's work never returns (an
//                            X server that no longer answers), in the loop
//   signal_probe two      -- SIGTERM with two game thread's parts alive,
//                            after a third was made and destroyed
// The watcher's work stands for the display put back: it notes when it ran
// and on which thread. The game thread's part says "reacted"; the program
// then ends as the signal would.

#include <QCoreApplication>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "qt/platform/alsa_sound.h"
#include "qt/platform/signal_pipe.h"

namespace {

using Clock = std::chrono::steady_clock;

void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

std::thread::id g_gameThread;
std::atomic<bool> g_workOffGameThread{false};
std::atomic<Clock::rep> g_workAt{0};  // 0: the work never ran

void work() {
    g_workOffGameThread.store(std::this_thread::get_id() != g_gameThread);
    g_workAt.store(Clock::now().time_since_epoch().count());
}

std::atomic<bool> g_hang{false};

void hangingWork() {
    while (g_hang.load()) std::this_thread::sleep_for(std::chrono::seconds(1));
}

// What the probe says of the watcher's work, `sent` being when the signal
// was sent: prompt means within a tenth of a second.
std::string workSince(Clock::time_point sent) {
    const Clock::rep at = g_workAt.load();
    if (at == 0) return "the work has not run";
    const auto late = Clock::time_point(Clock::duration(at)) - sent;
    const std::string when = late < std::chrono::milliseconds(100) ? "promptly" : "late";
    return "the work ran " + when + (g_workOffGameThread.load() ? " off the game's thread" : " on the game's thread");
}

// The sound of a missing file (the built-in chime), on a device that does
// not exist: the player sleeps for each sound's length.
keno::qtui::AlsaSoundPlayer silentPlayer() {
    return keno::qtui::AlsaSoundPlayer(keno::qtui::SoundLibrary({}), "keno-probe-no-such-device");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::string way = argv[1];
    g_gameThread = std::this_thread::get_id();
    auto app = std::make_unique<QCoreApplication>(argc, argv);
    keno::qtui::addSignalWork(work);
    keno::qtui::addSignalWork(&keno::qtui::AlsaSoundPlayer::endSounds);
    keno::qtui::addSignalWork(hangingWork);
    keno::qtui::watchSignals({SIGTERM});
    keno::qtui::setSignalGrace(std::chrono::milliseconds(1000));
    const keno::qtui::SignalEnding ending([] { say("reacted"); });

    if (way == "inloop") {
        raise(SIGTERM);
        say("outside the loop");
        QCoreApplication::exec();
        say("the loop returned");
        return 0;
    }
    if (way == "blocked") {
        const Clock::time_point sent = Clock::now();
        raise(SIGTERM);
        raise(SIGTERM);
        // The game's thread busy, as with a sound, for less than the grace.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        say("after both: " + workSince(sent));
        QCoreApplication::exec();
        say("the loop returned");
        return 0;
    }
    if (way == "stuck") {
        const Clock::time_point sent = Clock::now();
        raise(SIGTERM);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        say("stuck: " + workSince(sent));
        std::this_thread::sleep_for(std::chrono::seconds(10));
        say("the grace passed and the program lives");
        return 0;
    }
    if (way == "sound") {
        keno::qtui::AlsaSoundPlayer player = silentPlayer();
        // 50 sounds of the chime's length, as a count of 50 coins.
        const auto one = keno::qtui::SoundLibrary::defaultSound().length();
        std::thread sender([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            kill(getpid(), SIGTERM);
        });
        const Clock::time_point start = Clock::now();
        for (int coin = 0; coin < 50; ++coin) player.playSync("missing.wav");
        const auto took = Clock::now() - start;
        sender.join();
        say(took < one * 50 / 2 ? "the count was cut short" : "the count played out");
        QCoreApplication::exec();
        say("the loop returned");
        return 0;
    }
    if (way == "hang") {
        g_hang.store(true);
        raise(SIGTERM);
        say("in the loop");
        QCoreApplication::exec();
        say("the loop returned");
        return 0;
    }
    if (way == "two") {
        const keno::qtui::SignalEnding second([] { say("the second reacted"); });
        { const keno::qtui::SignalEnding gone([] { say("a part that is gone reacted"); }); }
        raise(SIGTERM);
        QCoreApplication::exec();
        say("the loop returned");
        return 0;
    }
    if (way == "appgone") {
        app.reset();
        say("the application is gone");
        raise(SIGTERM);
        say("after the signal");
        return 0;
    }
    return 2;
}
