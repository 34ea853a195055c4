#pragma once
// The print window ("Bragging Board"): prints the game window and opens the
// ticket window.

#include <span>
#include <string_view>

#include "common/form.h"

namespace keno {

class Print2Form final : public Form {
public:
    static constexpr const char* kName = "print2form";
    explicit Print2Form(Registry& registry);

    // Paints Frm's client area with 64 horizontal grey bands, light at the
    // top and black at the bottom.
    void ShadeForm(Form& Frm);
    // Prints the game window as often as the printer dialog asks.
    void printkenoboard();

    void printboard_click();
    void printoptions_click();
    void cancel_click();

protected:
    void onLoad() override;
    void onActivate() override;
    void onClick(Control& control) override;

private:
    bool boardVisible() const;
    // printboard follows the game window's visibility.
    void followBoard();
};

inline constexpr int kShadeBands = 64;

// Asks the printer dialog for the number of copies and prints `window` that
// often, as one job. A cancelled dialog, a number of copies beyond the
// dialog's range or a printing failure ends the print quietly. Gives the
// number of pages sent.
int printcopies(Platform& platform, const Form& window);

// The design of the window, shared with the view.
const FormRow& print2formFormRow();
std::span<const ControlRow> print2formControlRows();

}  // namespace keno
