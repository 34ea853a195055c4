// The frmTip window's set-up.

#include "shell/frmtip.h"

namespace keno {

FrmTip::FrmTip(Registry& registry) : Form(registry, frmTipFormRow(), frmTipControlRows()) {}

}  // namespace keno
