// Watches SIGTERM through the signal pipe and says what happens, for the
// signal test:
//   signal_probe inloop   -- SIGTERM outside the event loop, then the loop
//   signal_probe twice    -- SIGTERM twice outside the event loop
//   signal_probe appgone  -- SIGTERM once the application object is gone
// The reaction says "reacted" and ends the program as the signal would.

#include <QCoreApplication>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

#include "qt/platform/signal_pipe.h"

namespace {

void say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

[[noreturn]] void react(int signal) {
    say("reacted");
    keno::qtui::endAsSignal(signal);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const char* way = argv[1];
    auto app = std::make_unique<QCoreApplication>(argc, argv);
    keno::qtui::watchSignals({SIGTERM}, react);
    if (std::strcmp(way, "inloop") == 0) {
        raise(SIGTERM);
        say("outside the loop");
        QCoreApplication::exec();
        say("the loop returned");
        return 0;
    }
    if (std::strcmp(way, "twice") == 0) {
        raise(SIGTERM);
        say("after the first");
        raise(SIGTERM);
        say("after the second");
        return 0;
    }
    if (std::strcmp(way, "appgone") == 0) {
        app.reset();
        say("the application is gone");
        raise(SIGTERM);
        say("after the signal");
        return 0;
    }
    return 2;
}
