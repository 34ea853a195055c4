#include "qt/view/key_map.h"

#include <Qt>

#include "common/keys.h"

namespace keno::qtui {

int virtualKey(int qtKey) {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return keys::A + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return keys::Digit0 + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return keys::F1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
        case Qt::Key_Backspace: return keys::Back;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return keys::Tab;
        case Qt::Key_Return:
        case Qt::Key_Enter: return keys::Return;
        case Qt::Key_Shift: return keys::Shift;
        case Qt::Key_Control: return keys::Control;
        case Qt::Key_Alt: return keys::Menu;
        case Qt::Key_Pause: return keys::Pause;
        case Qt::Key_Escape: return keys::Escape;
        case Qt::Key_Space: return keys::Space;
        case Qt::Key_PageUp: return keys::PageUp;
        case Qt::Key_PageDown: return keys::PageDown;
        case Qt::Key_End: return keys::End;
        case Qt::Key_Home: return keys::Home;
        case Qt::Key_Left: return keys::Left;
        case Qt::Key_Up: return keys::Up;
        case Qt::Key_Right: return keys::Right;
        case Qt::Key_Down: return keys::Down;
        case Qt::Key_Insert: return keys::Insert;
        case Qt::Key_Delete: return keys::Delete;
        default: return 0;
    }
}

int shiftState(int qtModifiers) {
    int s = 0;
    if (qtModifiers & Qt::ShiftModifier) s |= keys::ShiftMask;
    if (qtModifiers & Qt::ControlModifier) s |= keys::CtrlMask;
    if (qtModifiers & Qt::AltModifier) s |= keys::AltMask;
    return s;
}

}  // namespace keno::qtui
