#pragma once
// The new-game notice: tells the player of the 50 starting credits, then
// opens the game window.

#include <span>
#include <string_view>

#include "common/form.h"

namespace keno {

class NewGameDollars final : public Form {
public:
    static constexpr const char* kName = "newgamedollars";
    explicit NewGameDollars(Registry& registry);

    // A click on the notice, or its timer: the game starts.
    void Image2_click();
    void Timer1_timer();

    static constexpr Double kStartingCredits = 50;

protected:
    void onLoad() override;
    void onClick(Control& control) override;
    void onTimer(Control& control) override;
    void onQueryUnload(Integer& cancel, UnloadMode mode) override;

private:
    void startgame();
    void opengame();
};

// The design of the window, shared with the view.
const FormRow& newgamedollarsFormRow();
std::span<const ControlRow> newgamedollarsControlRows();

}  // namespace keno
