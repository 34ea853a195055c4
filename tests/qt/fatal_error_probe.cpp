// Builds the game's real platform, shows the game window full screen and
// scaled (the stand-in for the 640x480 mode where the display cannot
// switch), and clicks a button of a window whose handler throws. It prints
// the message the player is then shown and whether the display was back by
// then, and dismisses it; the program then ends as it does after such an
// error, and the test checks its exit status.
//   fatal_error_probe STORE-DIRECTORY

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "common/registry.h"
#include "qt/qt_platform.h"
#include "qt/view/form_window.h"

namespace {

const keno::ControlRow kRows[] = {
    {.name = "btn", .kind = keno::ControlKind::Button, .x = 0, .y = 0, .w = 80, .h = 24, .caption = "Go"},
};

class Thrower final : public keno::Form {
public:
    static constexpr const char* kName = "board";
    explicit Thrower(keno::Registry& r) : Form(r, {.name = "board", .width = 640, .height = 480}, kRows) {}

protected:
    void onClick(keno::Control&) override { throw std::out_of_range("paytable has no entry at (11, 4)"); }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    // Never the X server of whoever runs the test: the display must not switch.
    unsetenv("DISPLAY");
    QApplication app(argc, argv);
    keno::qtui::QtPlatform qt(QString::fromLocal8Bit(argv[1]));
    keno::Global g;
    keno::Registry registry(g, qt.platform);
    if (qt.platform.display.changeMode(640, 480) || !qt.views.scaledFullScreen()) return 3;
    Thrower& thrower = registry.get<Thrower>();
    thrower.show();

    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        std::printf("title: %s\ntext: %s\nscaled: %s\n", qPrintable(box->windowTitle()),
                    qPrintable(box->text().replace('\n', ' ')), qt.views.scaledFullScreen() ? "yes" : "no");
        std::fflush(stdout);
        box->accept();
    });
    watch.start(10);
    QTimer::singleShot(0, [&] {
        qobject_cast<QPushButton*>(qt.views.windowOf(thrower)->widget("btn"))->click();
        std::printf("the click returned\n");
    });
    QApplication::exec();
    std::printf("the loop returned\n");
    return 0;
}
