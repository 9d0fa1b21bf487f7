#pragma once
// One character of UTF-8 text at a time, for the few places that check or convert text by hand.

#include <cstddef>
#include <string_view>

namespace Morrowfell {

struct Utf8Character {
  char32_t code;
  std::size_t size;  // its length in bytes; 0 when the text does not start with well-formed UTF-8
};

// The character at the start of `text` (not empty). An overlong form, a surrogate, a code point past
// U+10FFFF or a truncated sequence is not well-formed: size 0.
Utf8Character DecodeUtf8Character(std::string_view text);

}  // namespace Morrowfell
