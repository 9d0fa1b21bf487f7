#pragma once
// A length times a factor: symbols of fixed world size are built from a few module-level lengths.

#include <morrowfell/Quantity.h>

namespace Morrowfell {

inline Quantity<0, 1, 0> ScaleLength(const Quantity<0, 1, 0>& length, int factor) { return length * factor; }
inline Quantity<0, 1, 0> ScaleLength(const Quantity<0, 1, 0>& length, double factor) { return length * factor; }

}  // namespace Morrowfell
