// The about box: a click anywhere on it closes it.

#include "shell/about.h"

namespace keno {

About::About(Registry& registry) : Form(registry, aboutFormRow(), aboutControlRows()) {}

void About::onClick(Control& control) {
    static constexpr Route<About> kClicks[] = {
        {"Image2", [](About& a, Control&) { a.Image2_click(); }},
    };
    route(kClicks, *this, control);
}

void About::Image2_click() { unload(); }

}  // namespace keno
