#pragma once
// The autoplay settings window: what the balance allows, a proposed run, and
// GO to play it.

#include <span>

#include "common/form.h"

namespace keno {

class AutoplayForm final : public Form {
public:
    static constexpr const char* kName = "autoplayform";
    explicit AutoplayForm(Registry& registry);
};

// The design of the window, shared with the view.
const FormRow& autoplayformFormRow();
std::span<const ControlRow> autoplayformControlRows();

}  // namespace keno
