#pragma once
// Qt key events as the virtual-key codes the windows' key handlers expect.
// A code names the key pressed, not the character it typed: Shift+1 counts
// as the 1 key, a number-pad digit as a number-pad key, and the keys beside
// the letters by where they lie on the keyboard, whatever the layout prints
// on them.

class QKeyEvent;

namespace keno::qtui {

// 0 when the key has no code of its own.
int virtualKey(const QKeyEvent& event);

// The shift-state bits of keno::keys for Qt's modifiers.
int shiftState(int qtModifiers);

}  // namespace keno::qtui
