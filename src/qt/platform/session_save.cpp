/*
 * Hooks the running QGuiApplication in two ways. A direct connection to commitDataRequest stores
 * the game, and an application-wide event filter stores and then ends on the application's quit
 * event.
 */
#include "session_save.h"

#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>

namespace keno::qtui {

SessionSave::SessionSave(std::function<void()> store, std::function<void()> end)
    : m_store(std::move(store)), m_end(std::move(end)) {
    // Without a GUI application object nothing is hooked, and the object does nothing.
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (app == nullptr) return;
    m_connection = QObject::connect(
        app, &QGuiApplication::commitDataRequest, app, [this](QSessionManager&) { m_store(); }, Qt::DirectConnection);
    app->installEventFilter(this);
}

SessionSave::~SessionSave() {
    QObject::disconnect(m_connection);
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool SessionSave::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Quit && watched == QCoreApplication::instance()) {
        m_store();
        m_end();
    }
    return false;
}

}  // namespace keno::qtui
