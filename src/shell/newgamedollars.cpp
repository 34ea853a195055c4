// The newgamedollars window's set-up.

#include "shell/newgamedollars.h"

namespace keno {

NewGameDollars::NewGameDollars(Registry& registry) : Form(registry, newgamedollarsFormRow(), newgamedollarsControlRows()) {}

}  // namespace keno
