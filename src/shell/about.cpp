// The about window's set-up.

#include "shell/about.h"

namespace keno {

About::About(Registry& registry) : Form(registry, aboutFormRow(), aboutControlRows()) {}

}  // namespace keno
