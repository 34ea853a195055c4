// Says what the program does when Qt warns with the message given on the
// command line, for the X connection loss test:
//   x_loss_probe MESSAGE
// Two game thread's parts live (a third was made and destroyed); the
// message is warned twice on the game's thread, once first on another
// thread when MESSAGE starts with "thread:". Each part and the work done at
// once say so when they run.

#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "qt/platform/x_connection_loss.h"

namespace {

void say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

void atOnce() { say("the server is forgotten"); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    std::string message = argv[1];
    QCoreApplication app(argc, argv);
    keno::qtui::watchXConnectionLoss(atOnce);
    const keno::qtui::XConnectionLossEnding older([] { say("the older part ran"); });
    { const keno::qtui::XConnectionLossEnding gone([] { say("a part that is gone ran"); }); }
    const keno::qtui::XConnectionLossEnding newer([] { say("the newer part ran"); });
    if (message.starts_with("thread:")) {
        message.erase(0, std::strlen("thread:"));
        std::thread([&message] { qWarning("%s", message.c_str()); }).join();
    }
    qWarning("%s", message.c_str());
    qWarning("%s", message.c_str());
    say("the warnings returned");
    return 0;
}
