#pragma once
// The range test behind every validity check.

#include <utility>

namespace Morrowfell {

// Inside [min, max], or (min, max] when the lower bound is exclusive. Only plain comparisons, so a value
// that compares false with everything (NaN) is never inside.
template <class V>
constexpr bool InRange(const V& value, const std::pair<V, V>& limits, bool lowerExclusive = false) {
  return (lowerExclusive ? value > limits.first : value >= limits.first) && value <= limits.second;
}

}  // namespace Morrowfell
