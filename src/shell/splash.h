#pragma once
// The splash: the maker's and the game's pictures for three seconds before
// the settings window takes over.

#include <span>

#include "common/form.h"

namespace keno {

class Splash final : public Form {
public:
    static constexpr const char* kName = "Splash";
    explicit Splash(Registry& registry);
};

// The design of the window, shared with the view.
const FormRow& splashFormRow();
std::span<const ControlRow> splashControlRows();

}  // namespace keno
