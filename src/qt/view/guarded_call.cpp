#include "qt/view/guarded_call.h"

#include <QMessageBox>
#include <QString>
#include <cstdlib>
#include <exception>

#include "common/global.h"

namespace keno::qtui {

namespace {

// The door's state for the whole program: how it ends after an escaped
// error, and whether one has escaped, which keeps the door shut from then on.
struct FatalErrorDoor {
    FatalErrorEnding ending;
    bool shut = false;
};

FatalErrorDoor& door() {
    static FatalErrorDoor d;
    return d;
}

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
    FatalErrorDoor& d = door();
    d.shut = true;
    const FatalErrorEnding& ending = d.ending;
    tryStep([&] {
        if (ending.restoreDisplay) ending.restoreDisplay();
    });
    tryStep([&] {
        if (ending.tell)
            ending.tell(text);
        else
            tellByMessageBox(text);
    });
    if (!ending.exit) std::exit(kInternalErrorStatus);
    tryStep([&] { ending.exit(kInternalErrorStatus); });
}

}  // namespace

void setFatalErrorEnding(FatalErrorEnding ending) {
    door() = {std::move(ending), false};
}

void guardedCall(const std::function<void()>& call) noexcept {
    if (door().shut) return;
    try {
        call();
    } catch (const std::exception& e) {
        endAfter(e.what());
    } catch (...) {
        endAfter("an error of unknown kind");
    }
}

}  // namespace keno::qtui
