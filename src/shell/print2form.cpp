// The print2form window's set-up.

#include "shell/print2form.h"

namespace keno {

Print2Form::Print2Form(Registry& registry) : Form(registry, print2formFormRow(), print2formControlRows()) {}

}  // namespace keno
