#include "qt/view/key_map.h"

#include <QKeyEvent>
#include <Qt>

#include <utility>

#include "common/keys.h"

namespace keno::qtui {
namespace {

// Codes the handlers never test by name; they only count them.
constexpr int kClear = 12;       // number-pad 5 with Num Lock off
constexpr int kCapsLock = 20;
constexpr int kLeftSystem = 91;  // the left and right system ("Windows") keys
constexpr int kRightSystem = 92;
constexpr int kApps = 93;        // the menu key
constexpr int kPad0 = 96;        // number-pad 0 to 9 are 96 to 105
constexpr int kPadMultiply = 106, kPadAdd = 107, kPadSubtract = 109, kPadDecimal = 110, kPadDivide = 111;
constexpr int kNumLock = 144;
constexpr int kScrollLock = 145;

// The keys beside the letters, by the characters a US keyboard prints on them.
constexpr int kSemicolon = 186, kEquals = 187, kComma = 188, kMinus = 189, kPeriod = 190, kSlash = 191,
              kGrave = 192, kOpenBracket = 219, kBackslash = 220, kCloseBracket = 221, kQuote = 222,
              kExtraBackslash = 226;  // the key left of Z on ISO keyboards

// Where X11 and Wayland deliver it, the native scan code is the xkb keycode
// (the kernel's key number + 8): it names the key whatever the layout and the
// Shift state, so it decides where the character would not.
int byKeycode(quint32 keycode) {
    if (keycode >= 10 && keycode <= 18) return keys::Digit0 + 1 + static_cast<int>(keycode - 10);
    switch (keycode) {
        case 19: return keys::Digit0;
        case 20: return kMinus;
        case 21: return kEquals;
        case 34: return kOpenBracket;
        case 35: return kCloseBracket;
        case 47: return kSemicolon;
        case 48: return kQuote;
        case 49: return kGrave;
        case 51: return kBackslash;
        case 59: return kComma;
        case 60: return kPeriod;
        case 61: return kSlash;
        case 94: return kExtraBackslash;
        default: return 0;
    }
}

// The letter printed on a letter key of a US keyboard: a layout of another
// script still counts its letters by the key, as Latin layouts count theirs.
int letterByKeycode(quint32 keycode) {
    static constexpr std::pair<quint32, const char*> rows[] = {{24, "QWERTYUIOP"}, {38, "ASDFGHJKL"}, {52, "ZXCVBNM"}};
    for (const auto& [first, letters] : rows)
        for (quint32 i = 0; letters[i] != '\0'; ++i)
            if (keycode == first + i) return letters[i];
    return 0;
}

int numberPad(int qtKey) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return kPad0 + (qtKey - Qt::Key_0);
    switch (qtKey) {
        case Qt::Key_Asterisk: return kPadMultiply;
        case Qt::Key_Plus: return kPadAdd;
        case Qt::Key_Minus: return kPadSubtract;
        case Qt::Key_Period:
        case Qt::Key_Comma: return kPadDecimal;  // whichever mark the layout gives the decimal key
        case Qt::Key_Slash: return kPadDivide;
        default: return 0;  // with Num Lock off: the arrows, Home, Delete ... of the main keys
    }
}

// Keys that type no character, by Qt's name for them.
int byName(int qtKey) {
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return keys::F1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
        case Qt::Key_Backspace: return keys::Back;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return keys::Tab;
        case Qt::Key_Clear: return kClear;
        case Qt::Key_Return:
        case Qt::Key_Enter: return keys::Return;
        case Qt::Key_Shift: return keys::Shift;
        case Qt::Key_Control: return keys::Control;
        case Qt::Key_Alt:
        case Qt::Key_AltGr: return keys::Menu;
        case Qt::Key_Pause: return keys::Pause;
        case Qt::Key_CapsLock: return kCapsLock;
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
        case Qt::Key_Super_L: return kLeftSystem;
        case Qt::Key_Super_R: return kRightSystem;
        case Qt::Key_Menu: return kApps;
        case Qt::Key_NumLock: return kNumLock;
        case Qt::Key_ScrollLock: return kScrollLock;
        default: return 0;
    }
}

// The key under a character, on a US keyboard: what is left when the event
// does not say which key it came from.
int byCharacter(int qtKey) {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return keys::A + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return keys::Digit0 + (qtKey - Qt::Key_0);
    switch (qtKey) {
        case Qt::Key_ParenRight: return keys::Digit0;
        case Qt::Key_Exclam: return keys::Digit0 + 1;
        case Qt::Key_At: return keys::Digit0 + 2;
        case Qt::Key_NumberSign: return keys::Digit0 + 3;
        case Qt::Key_Dollar: return keys::Digit0 + 4;
        case Qt::Key_Percent: return keys::Digit0 + 5;
        case Qt::Key_AsciiCircum: return keys::Digit0 + 6;
        case Qt::Key_Ampersand: return keys::Digit0 + 7;
        case Qt::Key_Asterisk: return keys::Digit0 + 8;
        case Qt::Key_ParenLeft: return keys::Digit0 + 9;
        case Qt::Key_Semicolon:
        case Qt::Key_Colon: return kSemicolon;
        case Qt::Key_Equal:
        case Qt::Key_Plus: return kEquals;
        case Qt::Key_Comma:
        case Qt::Key_Less: return kComma;
        case Qt::Key_Minus:
        case Qt::Key_Underscore: return kMinus;
        case Qt::Key_Period:
        case Qt::Key_Greater: return kPeriod;
        case Qt::Key_Slash:
        case Qt::Key_Question: return kSlash;
        case Qt::Key_QuoteLeft:
        case Qt::Key_AsciiTilde: return kGrave;
        case Qt::Key_BracketLeft:
        case Qt::Key_BraceLeft: return kOpenBracket;
        case Qt::Key_Backslash:
        case Qt::Key_Bar: return kBackslash;
        case Qt::Key_BracketRight:
        case Qt::Key_BraceRight: return kCloseBracket;
        case Qt::Key_Apostrophe:
        case Qt::Key_QuoteDbl: return kQuote;
        default: return byName(qtKey);
    }
}

// X11 keysyms of the right-hand system keys, for when Qt names both Meta.
constexpr quint32 kSuperRight = 0xffec, kMetaRight = 0xffe8;

}  // namespace

int virtualKey(const QKeyEvent& event) {
    const int key = event.key();
    if (event.modifiers() & Qt::KeypadModifier)
        if (const int code = numberPad(key)) return code;
    // A Latin letter counts as the letter, wherever the layout puts it.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return keys::A + (key - Qt::Key_A);
    if (key == Qt::Key_Meta) {
        const quint32 sym = event.nativeVirtualKey();
        return sym == kSuperRight || sym == kMetaRight ? kRightSystem : kLeftSystem;
    }
    const quint32 keycode = event.nativeScanCode();
    if (const int code = byKeycode(keycode)) return code;
    const bool otherScript = key > 0x7f && key < Qt::Key_Escape;  // a printable character beyond ASCII
    if (otherScript)
        if (const int code = letterByKeycode(keycode)) return code;
    return byCharacter(key);
}

int shiftState(int qtModifiers) {
    int s = 0;
    if (qtModifiers & Qt::ShiftModifier) s |= keys::ShiftMask;
    if (qtModifiers & Qt::ControlModifier) s |= keys::CtrlMask;
    if (qtModifiers & Qt::AltModifier) s |= keys::AltMask;
    return s;
}

}  // namespace keno::qtui
