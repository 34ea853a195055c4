#pragma once
// A session manager's save request at logout or shutdown (XSMP's
// SaveYourself, which Qt turns into QGuiApplication::commitDataRequest):
// the program may be ended right after without a signal, so its data must
// be on disk when the request is answered. Qt answers once the request's
// handlers have returned; a logout that is then cancelled leaves the
// program running as before.

#include <QMetaObject>
#include <functional>

namespace keno::qtui {

// While an object lives, `work` runs on the game's thread at each save
// request, without asking the player: Qt asks the session manager for
// leave to interact only when a handler asks for it, and this one does not.
// Each object is its own registration. Made after the application object,
// on the game's thread.
class SessionSave {
public:
    explicit SessionSave(std::function<void()> work);
    ~SessionSave();
    SessionSave(const SessionSave&) = delete;
    SessionSave& operator=(const SessionSave&) = delete;

private:
    QMetaObject::Connection m_connection;
};

}  // namespace keno::qtui
