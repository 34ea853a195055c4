#include "qt/view/guarded_call.h"

#include <QMessageBox>
#include <QString>
#include <cstdlib>
#include <exception>

#include "common/global.h"

namespace keno::qtui {

namespace {

FatalErrorEnding g_ending;
bool g_closed = false;

void tellByMessageBox(const std::string& text) {
    // Straight to Qt: the game's own dialogs would run through the game.
    QMessageBox::critical(nullptr, QString::fromUtf8(kAppTitle),
                          QStringLiteral("The game must close because of an internal error:\n\n%1")
                              .arg(QString::fromStdString(text)));
}

// Each step runs on its own: an error in one (a second exception while the
// first is handled) must not keep the others from running.
template <class Step>
void tryStep(const Step& step) noexcept {
    try {
        step();
    } catch (...) {
    }
}

void endAfter(const std::string& text) noexcept {
    g_closed = true;
    tryStep([] {
        if (g_ending.restoreDisplay) g_ending.restoreDisplay();
    });
    tryStep([&] {
        if (g_ending.tell)
            g_ending.tell(text);
        else
            tellByMessageBox(text);
    });
    if (!g_ending.exit) std::exit(kInternalErrorStatus);
    tryStep([] { g_ending.exit(kInternalErrorStatus); });
}

}  // namespace

void setFatalErrorEnding(FatalErrorEnding ending) {
    g_ending = std::move(ending);
    g_closed = false;
}

void guardedCall(const std::function<void()>& call) noexcept {
    if (g_closed) return;
    try {
        call();
    } catch (const std::exception& e) {
        endAfter(e.what());
    } catch (...) {
        endAfter("an error of unknown kind");
    }
}

}  // namespace keno::qtui
