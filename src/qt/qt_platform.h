#pragma once
// Every service of the Qt platform in one place, built in the order they
// depend on each other, for the program and for benchmarks that drive the
// real thing.

#include <QString>
#include <optional>
#include <string>

#include "common/ports.h"
#include "common/random.h"
#include "qt/platform/alsa_sound.h"
#include "qt/platform/qt_clock.h"
#include "qt/platform/qt_dialogs.h"
#include "qt/platform/qt_event_pump.h"
#include "qt/platform/qt_files.h"
#include "qt/platform/qt_locale.h"
#include "qt/platform/qt_printer.h"
#include "qt/platform/qt_program.h"
#include "qt/platform/qt_screen.h"
#include "qt/platform/qt_settings_store.h"
#include "qt/platform/x11_display_name.h"
#include "qt/platform/xrandr_display.h"
#include "qt/qt_display.h"
#include "qt/view/qt_views.h"

namespace keno::qtui {

// The signals that end the program and what runs at once on them: the
// display put back and the sounds stopped. Once per program, after the
// application object exists; QtPlatform does it, and so may a program that
// uses a part of the platform alone.
void watchEndingSignals();

class QtPlatform {
public:
    // `storeDirectory` empty: the user's own settings directory.
    explicit QtPlatform(const QString& storeDirectory = {});
    ~QtPlatform();
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    QtViews views;
    QtClock clock;
    QtEventPump pump{clock};
    AlsaSoundPlayer sound;
    SeededRandom random;
    QtPrinter printer{[this](const Form& form) { return views.clientOf(form); }};
    QtDialogs dialogs{[this]() -> QPrinter& { return printer.device(); }};
    // The display switched is the one Qt shows the windows on (`-display`
    // wins over $DISPLAY); without X11 windows, $DISPLAY's.
    const std::optional<std::string> xDisplayName = x11DisplayName();
    XrandrDisplay xrandr{xDisplayName ? xDisplayName->c_str() : nullptr};
    QtScreen screen;
    QtDisplay display{xrandr, [this] { return std::pair(xrandr.startWidth(), xrandr.startHeight()); }, screen, views};
    QtSettingsStore store;
    QtFiles files;
    QtProgram program{display};
    QtLocale locale;
    Platform platform{clock, pump, sound, random, dialogs, printer, display, screen, store, files, program, locale, &views};
};

}  // namespace keno::qtui
