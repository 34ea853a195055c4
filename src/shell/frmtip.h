#pragma once
// The terms dialog: the program's start-up window, which asks the player to
// accept the terms once and hands over to the splash.

#include <span>
#include <string>
#include <string_view>

#include "common/form.h"

namespace keno {

class FrmTip final : public Form {
public:
    static constexpr const char* kName = "frmTip";
    explicit FrmTip(Registry& registry);

    // Starts the program at this dialog. Once the terms have been accepted
    // its load hands straight over to the splash and unloads it, so it is
    // shown only while it is still loaded afterwards.
    static void start(Registry& registry);

    // Accept (also Escape, and Enter unless Do Not Accept has the focus).
    void cmdOK_click();
    // Do Not Accept.
    void cmdNextTip_click();

    // The fifteen lines of the terms, joined by CR LF.
    static std::string termsText();

protected:
    void onLoad() override;
    void onClick(Control& control) override;
    void onQueryUnload(Integer& cancel, UnloadMode mode) override;
};

// The design of the window, shared with the view.
const FormRow& frmTipFormRow();
std::span<const ControlRow> frmTipControlRows();

}  // namespace keno
