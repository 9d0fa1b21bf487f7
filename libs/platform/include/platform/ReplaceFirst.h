#pragma once
// Filling a placeholder once: the one implementation the product library's calculation texts and the
// program's tag replacement share (every occurrence: `ReplaceEvery` in Platform.h).

#include <string>

namespace Morrowfell {

// The text with the first occurrence of the tag replaced by the value; unchanged when the tag does not
// occur or is empty. A value that holds the tag is not searched again.
std::string ReplaceFirst(std::string text, const std::string& tag, const std::string& value);

}  // namespace Morrowfell
