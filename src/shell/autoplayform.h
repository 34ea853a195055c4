#pragma once
// The autoplay settings window: what the balance allows, a proposed run, and
// GO to play it.

#include <span>
#include <string_view>

#include "common/form.h"

namespace keno {

class AutoplayForm final : public Form {
public:
    static constexpr const char* kName = "autoplayform";
    explicit AutoplayForm(Registry& registry);

    void gobutton_click();
    void cancelbutton_click();

    // The one answer to every setting it cannot play, and to anything that
    // goes wrong while it plays one.
    static constexpr const char* kInvalidSetting = "This is not a Valid Setting, Please Re-enter";

protected:
    void onLoad() override;
    void onClick(Control& control) override;
    void onUnload() override;

private:
    // The invalid-setting message, then both boxes emptied for a new entry.
    void refuse();
};

// The design of the window, shared with the view.
const FormRow& autoplayformFormRow();
std::span<const ControlRow> autoplayformControlRows();

}  // namespace keno
