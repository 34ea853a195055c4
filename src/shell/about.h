#pragma once
// The about box: the rules in short and the maker's notices.

#include <span>

#include "common/form.h"

namespace keno {

class About final : public Form {
public:
    static constexpr const char* kName = "about";
    explicit About(Registry& registry);
};

// The design of the window, shared with the view.
const FormRow& aboutFormRow();
std::span<const ControlRow> aboutControlRows();

}  // namespace keno
