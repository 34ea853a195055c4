#include "shell/display_mode.h"

#include <cmath>
#include <limits>

namespace keno {

namespace {

// The nearest 32-bit integer, halves to even (the default rounding mode);
// -1 for a value that cannot be a screen size at all.
Long roundPixels(Single v) {
    if (!std::isfinite(v)) return -1;
    const double r = std::nearbyint(static_cast<double>(v));
    if (r < 0 || r > static_cast<double>(std::numeric_limits<Long>::max())) return -1;
    return static_cast<Long>(r);
}

}  // namespace

bool ChangeRes(Platform& platform, Single iWidth, Single iHeight) {
    const Long w = roundPixels(iWidth);
    const Long h = roundPixels(iHeight);
    if (w <= 0 || h <= 0) return false;
    return platform.display.changeMode(w, h);
}

}  // namespace keno
