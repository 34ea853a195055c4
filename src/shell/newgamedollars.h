#pragma once
// The new-game notice: tells the player of the 50 starting credits, then
// opens the game window.

#include <span>

#include "common/form.h"

namespace keno {

class NewGameDollars final : public Form {
public:
    static constexpr const char* kName = "newgamedollars";
    explicit NewGameDollars(Registry& registry);
};

// The design of the window, shared with the view.
const FormRow& newgamedollarsFormRow();
std::span<const ControlRow> newgamedollarsControlRows();

}  // namespace keno
