// Builds the game's real platform and prints which sound libraries the
// process has loaded, before any sound and after playing the file named on
// the command line, as "before=" and "after=" lines listing libsndfile and
// libasound:
//   sound_probe FILE

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <string>

#include "qt/qt_platform.h"

namespace {

std::string soundLibrariesLoaded() {
    std::ifstream maps("/proc/self/maps");
    const std::string all{std::istreambuf_iterator<char>(maps), std::istreambuf_iterator<char>()};
    std::string loaded;
    for (const char* name : {"libsndfile", "libasound"}) {
        if (all.find(std::string("/") + name + ".so") == std::string::npos) continue;
        loaded += loaded.empty() ? "" : " ";
        loaded += name;
    }
    return loaded;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    QApplication app(argc, argv);
    QTemporaryDir store;
    keno::qtui::QtPlatform qt(store.path());
    std::printf("before=%s\n", soundLibrariesLoaded().c_str());
    qt.sound.playSync(argv[1]);
    std::printf("after=%s\n", soundLibrariesLoaded().c_str());
    return 0;
}
