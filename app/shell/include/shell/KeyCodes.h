#pragma once
// Qt key events in the virtual-key codes the panes listen for.

#include <QKeyEvent>

#include <cstdint>

namespace Morrowfell {

// The virtual-key code of the key (0 when it has none).
std::uint16_t VirtualKeyCode(const QKeyEvent& event);
// The shift bits of the KeyboardPress record for the modifiers.
std::uint8_t ShiftState(Qt::KeyboardModifiers modifiers);

}  // namespace Morrowfell
