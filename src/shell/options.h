#pragma once
// The settings window: the game's menu of games, preferences, paytable and
// statistics panels, and the way back to the game with Apply.

#include <span>

#include "common/form.h"

namespace keno {

class Options final : public Form {
public:
    static constexpr const char* kName = "options";
    explicit Options(Registry& registry);

    // The return percentage, coinsout / totalbet, into returnpercent and the
    // payrate label; with either total at 0 the player is told it is not
    // available yet and payrate reads "N/A".
    void returnrate();
};

// The design of the settings window, shared with the view.
const FormRow& optionsFormRow();
std::span<const ControlRow> optionsControlRows();

}  // namespace keno
