// The autoplayform window's set-up.

#include "shell/autoplayform.h"

namespace keno {

AutoplayForm::AutoplayForm(Registry& registry) : Form(registry, autoplayformFormRow(), autoplayformControlRows()) {}

}  // namespace keno
