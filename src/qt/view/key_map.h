#pragma once
// Qt keys as the virtual-key codes the windows' key handlers expect.

namespace keno::qtui {

// 0 when the key has no code of its own.
int virtualKey(int qtKey);
// The shift-state bits of keno::keys for Qt's modifiers.
int shiftState(int qtModifiers);

}  // namespace keno::qtui
