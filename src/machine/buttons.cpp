// The game window's picture buttons: one table of their faces, and the one
// way their looks and enabled states are set.

#include <array>
#include <string_view>

#include "machine/board.h"

namespace keno {
namespace {

struct ButtonFaces {
    std::string_view control;
    std::string_view lit, dim, pressed;
};

// In the order of Board::Button. The Change button has no dim face: it keeps
// its face while autoplay holds it off.
constexpr std::array<ButtonFaces, 5> kFaces{{
    {"betone", "betone_lit", "betone_dim", "betone_lit_down"},
    {"play4_button", "play4_lit", "play4_dim", "play4_lit_down"},
    {"start_button", "start_lit", "start_dim", "start_lit_down"},
    {"erase_button", "erase_lit", "erase_dim", "erase_lit_down"},
    {"change_button", "change_button_up", "change_button_up", "change_button_down"},
}};

const ButtonFaces& facesOf(int which) { return kFaces.at(static_cast<std::size_t>(which)); }

}  // namespace

Control& Board::button(Button which) { return control(facesOf(static_cast<int>(which)).control); }

// The pressed face is the same in every state, so it is sent only when it
// differs, as it does the first time.
void Board::setButton(Button which, ButtonState state) {
    const ButtonFaces& faces = facesOf(static_cast<int>(which));
    Control& c = control(faces.control);
    c.setPicture(std::string(state == ButtonState::Dim ? faces.dim : faces.lit));
    if (c.pressedPicture() != faces.pressed) c.setPressedPicture(std::string(faces.pressed));
    c.setEnabled(state == ButtonState::Lit);
}

void Board::setChangeEnabled(bool on) { button(Button::Change).setEnabled(on); }

}  // namespace keno
