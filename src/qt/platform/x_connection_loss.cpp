#include "x_connection_loss.h"

#include <QMessageLogContext>
#include <QString>
#include <atomic>
#include <cstdio>
#include <thread>

namespace keno::qtui {

namespace {

// What the message handler needs; set once, before the handler is in place.
struct LossWatch {
    QtMessageHandler previous = nullptr;
    void (*atOnce)() = nullptr;
    std::thread::id gameThread;
    // The loss is acted on once: the work itself may warn again.
    std::atomic<bool> reported{false};
};

LossWatch& lossWatch() {
    // Never destroyed: a message may come while the program's statics go.
    static auto* const w = new LossWatch;
    return *w;
}

// The live XConnectionLossEnding objects.
EndingPart::Parts& gameThreadParts() {
    static EndingPart::Parts parts;
    return parts;
}

// Both of Qt's wordings (the dispatcher's and the Xlib I/O error handler's)
// begin so.
bool isConnectionLoss(QtMsgType type, const QString& message) {
    return type == QtWarningMsg && message.startsWith(QLatin1String("The X11 connection broke"));
}

void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    LossWatch& w = lossWatch();
    if (w.previous != nullptr)
        w.previous(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    if (!isConnectionLoss(type, message) || w.reported.exchange(true)) return;
    if (w.atOnce != nullptr) w.atOnce();
    // Another thread than the game's cannot touch the game; Qt ends the
    // program from there at once.
    if (std::this_thread::get_id() != w.gameThread) return;
    EndingPart::runAll(gameThreadParts());
}

}  // namespace

void watchXConnectionLoss(void (*atOnce)()) {
    static bool installed = false;
    if (installed) return;
    installed = true;
    LossWatch& w = lossWatch();
    w.atOnce = atOnce;
    w.gameThread = std::this_thread::get_id();
    w.previous = qInstallMessageHandler(onMessage);
}

XConnectionLossEnding::XConnectionLossEnding(std::function<void()> work)
    : EndingPart(gameThreadParts(), std::move(work)) {}

}  // namespace keno::qtui
