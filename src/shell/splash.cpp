// The Splash window's set-up.

#include "shell/splash.h"

namespace keno {

Splash::Splash(Registry& registry) : Form(registry, splashFormRow(), splashControlRows()) {}

}  // namespace keno
