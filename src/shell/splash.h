#pragma once
// The splash: the maker's and the game's pictures for three seconds before
// the settings window takes over. It measures the desktop and, when the
// full-screen mode was on at the last quit, switches the display to 640 by
// 480 at once.

#include <span>
#include <string_view>
#include <vector>

#include "common/form.h"
#include "common/global.h"
#include "shell/display_mode.h"

namespace keno {

class Splash final : public Form {
public:
    static constexpr const char* kName = "Splash";
    explicit Splash(Registry& registry);

    // Switches the display to iWidth by iHeight pixels.
    void ChangeRes(Single& iWidth, Single& iHeight);
    // Moves Frm once round a closed loop below its place, Size steps a
    // quarter, and back to where it began.
    void formcircle(Form& Frm, const Integer& Size);

protected:
    void onLoad() override;
    void onTimer(Control& control) override;
    void onQueryUnload(Integer& cancel, UnloadMode mode) override;

private:
    void Timer1_timer();
};

// The window's offset from its starting place, in twips, after each step of
// formcircle: four passes of Size steps each, nothing for Size 0 or less.
struct TwipOffset {
    Single left = 0;
    Single top = 0;
    friend bool operator==(const TwipOffset&, const TwipOffset&) = default;
};
std::vector<TwipOffset> formcirclePath(Integer Size);

inline constexpr int kTwipsPerPixel = 15;

// The design of the window, shared with the view.
const FormRow& splashFormRow();
std::span<const ControlRow> splashControlRows();

}  // namespace keno
