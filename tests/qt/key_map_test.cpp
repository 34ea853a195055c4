// Key events, as Qt delivers them, give the code of the key pressed: on X11
// the native scan code is the X keycode and the native virtual key the
// keysym, and Qt's key is the character the layout typed.

#include <gtest/gtest.h>

#include <QKeyEvent>

#include "qt/view/key_map.h"

namespace {

using keno::qtui::virtualKey;

// One key event as Qt would deliver it, and the code virtualKey must give for it.
struct KeyCase {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    quint32 keycode;  // 0: the event does not say which key (a synthesized event)
    quint32 keysym;
    // The expected code; volume_up expects 0.
    int code;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.what; }
// Used as the test name suffix, so each 'what' must be unique and contain only letters, digits and
// underscores, as gtest requires of parameter names.
std::string caseName(const ::testing::TestParamInfo<KeyCase>& info) { return info.param.what; }

class KeyMap : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyMap, GivesTheCodeOfTheKeyPressed) {
    const KeyCase& c = GetParam();
    // The native scan code and native virtual key come from the case, and the native modifiers are
    // 0.
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.keycode, c.keysym, 0);
    EXPECT_EQ(virtualKey(event), c.code);
}

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kPad = Qt::KeypadModifier;
// kShiftPad is Shift held over a number-pad key.
constexpr Qt::KeyboardModifiers kShiftPad = Qt::ShiftModifier | Qt::KeypadModifier;

// The code does not change with Shift: a and Shift_A both give 65. For a Latin letter, Qt's key
// decides: AZERTY a sits at keycode 24 yet gives 65, like US a at 38. A Cyrillic letter at keycode
// 38 also gives 65, so for such letters the keycode decides.
INSTANTIATE_TEST_SUITE_P(
    Letters, KeyMap,
    ::testing::Values(KeyCase{"a", Qt::Key_A, kNone, 38, 'a', 65}, KeyCase{"Shift_A", Qt::Key_A, kShift, 38, 'A', 65},
                      KeyCase{"z", Qt::Key_Z, kNone, 52, 'z', 90},
                      // AZERTY: the letter counts wherever the layout puts it.
                      KeyCase{"azerty_a", Qt::Key_A, kNone, 24, 'a', 65},
                      KeyCase{"azerty_m", Qt::Key_M, kNone, 47, 'm', 77},
                      // Cyrillic: the letter of the key on a US keyboard.
                      KeyCase{"cyrillic_ef", 0x424, kNone, 38, 0x6c6, 65},
                      KeyCase{"cyrillic_ya", 0x42f, kShift, 52, 0x6f1, 90}),
    caseName);

// Digits give 48 plus the digit: d1 is 49 and d9 is 57. A shifted sign gives its key's digit code:
// Shift_1 at keycode 10 gives 49. With keycode 0, the case relies on Qt's key: Key_Percent with
// Shift gives 53, which is 48 plus 5.
INSTANTIATE_TEST_SUITE_P(
    Digits, KeyMap,
    ::testing::Values(KeyCase{"d1", Qt::Key_1, kNone, 10, '1', 49}, KeyCase{"d0", Qt::Key_0, kNone, 19, '0', 48},
                      KeyCase{"d9", Qt::Key_9, kNone, 18, '9', 57},
                      KeyCase{"Shift_1", Qt::Key_Exclam, kShift, 10, '!', 49},
                      KeyCase{"Shift_2", Qt::Key_At, kShift, 11, '@', 50},
                      KeyCase{"Shift_8", Qt::Key_Asterisk, kShift, 17, '*', 56},
                      KeyCase{"Shift_0", Qt::Key_ParenRight, kShift, 19, ')', 48},
                      // AZERTY types signs on the digit keys and digits with Shift.
                      KeyCase{"azerty_1", Qt::Key_Ampersand, kNone, 10, '&', 49},
                      KeyCase{"azerty_Shift_1", Qt::Key_1, kShift, 10, '1', 49},
                      KeyCase{"azerty_2", 0xc9, kNone, 11, 0xe9, 50},  // é
                      // Without the key's place, the sign's key on a US keyboard.
                      KeyCase{"synthetic_Shift_5", Qt::Key_Percent, kShift, 0, 0, 53},
                      KeyCase{"synthetic_7", Qt::Key_7, kNone, 0, 0, 55}),
    caseName);

// Pad digits have their own codes, pad0 96 up to pad9 105, even though Qt's key is the same
// Key_0..Key_9 as the top row; the keypad modifier tells them apart. synthetic_pad3, with keycode
// 0, gives 96 + 3 = 99. pad_enter gives 13, the same as return.
INSTANTIATE_TEST_SUITE_P(
    NumberPad, KeyMap,
    ::testing::Values(KeyCase{"pad0", Qt::Key_0, kPad, 90, 0xffb0, 96}, KeyCase{"pad1", Qt::Key_1, kPad, 87, 0xffb1, 97},
                      KeyCase{"pad9", Qt::Key_9, kPad, 81, 0xffb9, 105},
                      KeyCase{"pad_multiply", Qt::Key_Asterisk, kPad, 63, 0xffaa, 106},
                      KeyCase{"pad_add", Qt::Key_Plus, kPad, 86, 0xffab, 107},
                      KeyCase{"pad_subtract", Qt::Key_Minus, kPad, 82, 0xffad, 109},
                      KeyCase{"pad_decimal", Qt::Key_Period, kPad, 91, 0xffae, 110},
                      KeyCase{"pad_decimal_comma", Qt::Key_Comma, kPad, 91, 0xffac, 110},
                      KeyCase{"pad_divide", Qt::Key_Slash, kPad, 106, 0xffaf, 111},
                      KeyCase{"pad_enter", Qt::Key_Enter, kPad, 104, 0xff8d, 13},
                      // Num Lock off, or Shift held: the keys printed under the digits.
                      KeyCase{"pad1_as_end", Qt::Key_End, kPad, 87, 0xff9c, 35},
                      KeyCase{"pad8_as_up", Qt::Key_Up, kShiftPad, 80, 0xff97, 38},
                      KeyCase{"pad5_as_clear", Qt::Key_Clear, kPad, 84, 0xff9d, 12},
                      KeyCase{"pad_decimal_as_delete", Qt::Key_Delete, kPad, 91, 0xff9f, 46},
                      KeyCase{"synthetic_pad3", Qt::Key_3, kPad, 0, 0, 99}),
    caseName);

// A shifted sign gives the code of its unshifted sign: semicolon and colon are both 186. The
// German cases follow the keycode: sharp s at keycode 20 gives 189, the same as minus at 20.
// Synthetic cases fall back on Qt's key: Key_BraceLeft gives 219, like bracket_left.
INSTANTIATE_TEST_SUITE_P(
    Punctuation, KeyMap,
    ::testing::Values(KeyCase{"semicolon", Qt::Key_Semicolon, kNone, 47, ';', 186},
                      KeyCase{"colon", Qt::Key_Colon, kShift, 47, ':', 186},
                      KeyCase{"equal", Qt::Key_Equal, kNone, 21, '=', 187},
                      KeyCase{"plus", Qt::Key_Plus, kShift, 21, '+', 187},
                      KeyCase{"comma", Qt::Key_Comma, kNone, 59, ',', 188},
                      KeyCase{"less", Qt::Key_Less, kShift, 59, '<', 188},
                      KeyCase{"minus", Qt::Key_Minus, kNone, 20, '-', 189},
                      KeyCase{"underscore", Qt::Key_Underscore, kShift, 20, '_', 189},
                      KeyCase{"period", Qt::Key_Period, kNone, 60, '.', 190},
                      KeyCase{"slash", Qt::Key_Slash, kNone, 61, '/', 191},
                      KeyCase{"question", Qt::Key_Question, kShift, 61, '?', 191},
                      KeyCase{"grave", Qt::Key_QuoteLeft, kNone, 49, '`', 192},
                      KeyCase{"tilde", Qt::Key_AsciiTilde, kShift, 49, '~', 192},
                      KeyCase{"bracket_left", Qt::Key_BracketLeft, kNone, 34, '[', 219},
                      KeyCase{"backslash", Qt::Key_Backslash, kNone, 51, '\\', 220},
                      KeyCase{"bar", Qt::Key_Bar, kShift, 51, '|', 220},
                      KeyCase{"brace_right", Qt::Key_BraceRight, kShift, 35, '}', 221},
                      KeyCase{"apostrophe", Qt::Key_Apostrophe, kNone, 48, '\'', 222},
                      KeyCase{"quote", Qt::Key_QuoteDbl, kShift, 48, '"', 222},
                      // German: other marks, even dead keys, on the same keys.
                      KeyCase{"german_sharp_s", 0xdf, kNone, 20, 0xdf, 189},
                      KeyCase{"german_u_umlaut", 0xdc, kNone, 34, 0xfc, 219},
                      KeyCase{"german_dead_circumflex", Qt::Key_Dead_Circumflex, kNone, 49, 0xfe52, 192},
                      KeyCase{"german_less", Qt::Key_Less, kNone, 94, '<', 226},
                      KeyCase{"synthetic_question", Qt::Key_Question, kShift, 0, 0, 191},
                      KeyCase{"synthetic_brace_left", Qt::Key_BraceLeft, kShift, 0, 0, 219}),
    caseName);

// Key_Meta and Key_Super_L at keycode 133 both give 91; backtab gives 9, the same as tab;
// volume_up gives 0.
INSTANTIATE_TEST_SUITE_P(
    Others, KeyMap,
    ::testing::Values(KeyCase{"shift", Qt::Key_Shift, kShift, 50, 0xffe1, 16},
                      KeyCase{"control", Qt::Key_Control, Qt::ControlModifier, 37, 0xffe3, 17},
                      KeyCase{"alt", Qt::Key_Alt, Qt::AltModifier, 64, 0xffe9, 18},
                      KeyCase{"caps_lock", Qt::Key_CapsLock, kNone, 66, 0xffe5, 20},
                      KeyCase{"num_lock", Qt::Key_NumLock, kNone, 77, 0xff7f, 144},
                      // Qt names the system keys Meta where they act as Meta.
                      KeyCase{"left_system_as_meta", Qt::Key_Meta, Qt::MetaModifier, 133, 0xffeb, 91},
                      KeyCase{"right_system_as_meta", Qt::Key_Meta, Qt::MetaModifier, 134, 0xffec, 92},
                      KeyCase{"left_system", Qt::Key_Super_L, kNone, 133, 0xffeb, 91},
                      KeyCase{"right_system", Qt::Key_Super_R, kNone, 134, 0xffec, 92},
                      KeyCase{"menu", Qt::Key_Menu, kNone, 135, 0xff67, 93},
                      KeyCase{"escape", Qt::Key_Escape, kNone, 9, 0xff1b, 27},
                      KeyCase{"tab", Qt::Key_Tab, kNone, 23, 0xff09, 9},
                      KeyCase{"backtab", Qt::Key_Backtab, kShift, 23, 0xfe20, 9},
                      KeyCase{"return", Qt::Key_Return, kNone, 36, 0xff0d, 13},
                      KeyCase{"space", Qt::Key_Space, kNone, 65, ' ', 32},
                      KeyCase{"home", Qt::Key_Home, kNone, 110, 0xff50, 36},
                      KeyCase{"delete", Qt::Key_Delete, kNone, 119, 0xffff, 46},
                      KeyCase{"f1", Qt::Key_F1, kNone, 67, 0xffbe, 112},
                      KeyCase{"f12", Qt::Key_F12, kNone, 96, 0xffc9, 123},
                      KeyCase{"volume_up", Qt::Key_VolumeUp, kNone, 123, 0x1008ff13, 0}),
    caseName);

// Shift gives 1, Control 2, and Alt with Shift 5, so Alt alone is 4. The keypad modifier adds
// nothing: Shift with Keypad is still 1.
TEST(KeyMap, ShiftStateHasABitForEachOfShiftCtrlAndAlt) {
    using keno::qtui::shiftState;
    EXPECT_EQ(shiftState(static_cast<int>(Qt::NoModifier)), 0);
    EXPECT_EQ(shiftState(static_cast<int>(Qt::ShiftModifier | Qt::KeypadModifier)), 1);
    EXPECT_EQ(shiftState(static_cast<int>(Qt::ControlModifier)), 2);
    EXPECT_EQ(shiftState(static_cast<int>(Qt::AltModifier | Qt::ShiftModifier)), 5);
}

}  // namespace
