// The statsform window's set-up.

#include "shell/statsform.h"

namespace keno {

StatsForm::StatsForm(Registry& registry) : Form(registry, statsformFormRow(), statsformControlRows()) {}

}  // namespace keno
