// The about box: a click anywhere on it closes it.

#include "shell/about.h"

namespace keno {

About::About(Registry& registry) : Form(registry, aboutFormRow(), aboutControlRows()) {}

void About::onClick(std::string_view name) {
    if (name == "Image2") Image2_click();
}

void About::Image2_click() { unload(); }

}  // namespace keno
