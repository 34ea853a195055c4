#pragma once
// The ticket window ("Keno Ticket"): the player's name, the running totals
// and the return percentage, ready to print.

#include <span>
#include <string_view>

#include "common/form.h"

namespace keno {

class StatsForm final : public Form {
public:
    static constexpr const char* kName = "statsform";
    explicit StatsForm(Registry& registry);

    // "&Print": prints this window as often as the printer dialog asks.
    void Command1_click();
    // "&Cancel".
    void Command2_click();
    // "New Player": asks for the name afresh.
    void newplayer_click();

    static constexpr const char* kNamePrompt = "Please enter Your Name.";

protected:
    void onLoad() override;
    void onClick(Control& control) override;

private:
    // Asks for the player's name and keeps it, also when empty.
    void askname();
};

// The design of the window, shared with the view.
const FormRow& statsformFormRow();
std::span<const ControlRow> statsformControlRows();

}  // namespace keno
