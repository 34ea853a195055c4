#pragma once
// A session manager at logout or shutdown. First it asks for a save (XSMP's
// SaveYourself, which Qt turns into QGuiApplication::commitDataRequest): the
// program may be ended right after without a signal, so its data must be on
// disk when the request is answered. Qt answers once the request's handlers
// have returned; a logout that is then cancelled leaves the program running
// as before. Once the logout goes ahead the manager tells the program to
// die, which Qt turns into a quit event for the application; left to Qt,
// that closes every window, and the game's windows would ask the quit
// question, which no one is there to answer. So the program ends there and
// then, its game stored once more.

#include <QMetaObject>
#include <QObject>
#include <functional>

namespace keno::qtui {

// While an object lives, `store` runs on the game's thread at each save
// request, without asking the player: Qt asks the session manager for
// leave to interact only when a handler asks for it, and this one does not.
// A quit event for the application runs `store`, then `end`, which ends the
// program. Made after the application object, on the game's thread.
class SessionSave : private QObject {
public:
    SessionSave(std::function<void()> store, std::function<void()> end);
    ~SessionSave() override;
    SessionSave(const SessionSave&) = delete;
    SessionSave& operator=(const SessionSave&) = delete;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::function<void()> m_store;
    std::function<void()> m_end;
    QMetaObject::Connection m_connection;
};

}  // namespace keno::qtui
