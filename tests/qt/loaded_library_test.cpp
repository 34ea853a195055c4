// Functions of a library loaded on demand stay callable to the program's
// very end: the desktop's size is put back from an exit handler through
// XRandR's table, after the program's own statics have gone.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "in_child.h"
#include "qt/platform/loaded_library.h"

namespace {

struct MathFunctions {
    decltype(&::cos) cosine;
};

void findFunctions(keno::qtui::LibrarySymbols& s, MathFunctions& f) { s.find(f.cosine, "cos"); }

const MathFunctions* mathFunctions() { return keno::qtui::loadedFunctions<MathFunctions>("libm.so.6"); }

// Registered before the table is first had, so it runs after the statics
// made since then are destroyed, as the display's exit handler does.
void useAtExit() {
    const MathFunctions* f = mathFunctions();
    _exit(f != nullptr && f->cosine(0.0) == 1.0 ? 0 : 3);
}

TEST(LoadedLibrary, ItsFunctionsServeAnExitHandlerRegisteredBeforeTheyWereLoaded) {
    const int status = keno::testing::inChild([] {
        std::atexit(useAtExit);
        if (mathFunctions() == nullptr) return 4;
        std::exit(5);  // useAtExit ends the process before this status is used
    });
    EXPECT_EQ(status, 0);
}

}  // namespace
