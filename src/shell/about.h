#pragma once
// The about box: the rules in short and the maker's notices.

#include <span>
#include <string_view>

#include "common/form.h"

namespace keno {

class About final : public Form {
public:
    static constexpr const char* kName = "about";
    explicit About(Registry& registry);

    // A click anywhere on the box closes it.
    void Image2_click();

protected:
    void onClick(Control& control) override;
};

// The design of the window, shared with the view.
const FormRow& aboutFormRow();
std::span<const ControlRow> aboutControlRows();

}  // namespace keno
