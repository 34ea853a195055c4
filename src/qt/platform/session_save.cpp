#include "session_save.h"

#include <QGuiApplication>
#include <QObject>
#include <QSessionManager>

namespace keno::qtui {

SessionSave::SessionSave(std::function<void()> work) {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (app == nullptr) return;
    m_connection = QObject::connect(
        app, &QGuiApplication::commitDataRequest, app, [work = std::move(work)](QSessionManager&) { work(); },
        Qt::DirectConnection);
}

SessionSave::~SessionSave() { QObject::disconnect(m_connection); }

}  // namespace keno::qtui
