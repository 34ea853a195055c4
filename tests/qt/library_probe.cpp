// Builds the game's real platform and prints which of the libraries it loads
// when first needed the process has loaded: at start, after playing the
// sound file named on the command line, and after asking the display whether
// it can switch. One "when=libraries" line each, the libraries among
// libsndfile, libasound and libXrandr:
//   library_probe FILE

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "qt/qt_platform.h"

namespace {

void printLoaded(const char* when) {
    std::ifstream maps("/proc/self/maps");
    const std::string all{std::istreambuf_iterator<char>(maps), std::istreambuf_iterator<char>()};
    std::string loaded;
    for (const char* name : {"libsndfile", "libasound", "libXrandr"}) {
        if (all.find(std::string("/") + name + ".so") == std::string::npos) continue;
        loaded += loaded.empty() ? "" : " ";
        loaded += name;
    }
    std::printf("%s=%s\n", when, loaded.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    QApplication app(argc, argv);
    QTemporaryDir store;
    keno::qtui::QtPlatform qt(store.path());
    printLoaded("start");
    qt.sound.playSync(argv[1]);
    printLoaded("sound");
    qt.xrandr.available();
    printLoaded("display");
    return 0;
}
