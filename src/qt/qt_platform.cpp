#include "qt/qt_platform.h"

namespace keno::qtui {

QtPlatform::QtPlatform(const QString& storeDirectory)
    : store(storeDirectory.isEmpty() ? QtSettingsStore::defaultDirectory() : storeDirectory) {
    // The desktop size goes back on every way out, signals included.
    xrandr.installExitGuards();
    views.setScaledWindow("board");
}

}  // namespace keno::qtui
