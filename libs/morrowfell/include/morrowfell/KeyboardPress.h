#pragma once
// A key or mouse-button event forwarded by the shell to the panes.

#include <cstdint>

namespace Morrowfell {

struct KeyboardPress {
  // Windows virtual-key code (107/187 plus, 109/189 minus, 111/191 slash, 123 F12, ...).
  std::uint16_t key;
  char character;
  // Bits: shift_key, alt_key, ctrl_key, left_button, right_button, middle_button.
  std::uint8_t shift;
  // key_down or character_typed.
  std::uint8_t kind;

  static constexpr std::uint8_t shift_key = 1;
  static constexpr std::uint8_t alt_key = 2;
  static constexpr std::uint8_t ctrl_key = 4;
  static constexpr std::uint8_t left_button = 8;
  static constexpr std::uint8_t right_button = 16;
  static constexpr std::uint8_t middle_button = 32;

  static constexpr std::uint8_t key_down = 0;
  static constexpr std::uint8_t character_typed = 2;
};

}  // namespace Morrowfell
