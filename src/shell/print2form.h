#pragma once
// The print window ("Bragging Board"): prints the game window and opens the
// ticket window.

#include <span>

#include "common/form.h"

namespace keno {

class Print2Form final : public Form {
public:
    static constexpr const char* kName = "print2form";
    explicit Print2Form(Registry& registry);
};

// The design of the window, shared with the view.
const FormRow& print2formFormRow();
std::span<const ControlRow> print2formControlRows();

}  // namespace keno
