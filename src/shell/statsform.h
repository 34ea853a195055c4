#pragma once
// The ticket window ("Keno Ticket"): the player's name, the running totals
// and the return percentage, ready to print.

#include <span>

#include "common/form.h"

namespace keno {

class StatsForm final : public Form {
public:
    static constexpr const char* kName = "statsform";
    explicit StatsForm(Registry& registry);
};

// The design of the window, shared with the view.
const FormRow& statsformFormRow();
std::span<const ControlRow> statsformControlRows();

}  // namespace keno
