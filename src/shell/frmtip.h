#pragma once
// The terms dialog: the program's start-up window, which asks the player to
// accept the terms once and hands over to the splash.

#include <span>

#include "common/form.h"

namespace keno {

class FrmTip final : public Form {
public:
    static constexpr const char* kName = "frmTip";
    explicit FrmTip(Registry& registry);
};

// The design of the window, shared with the view.
const FormRow& frmTipFormRow();
std::span<const ControlRow> frmTipControlRows();

}  // namespace keno
