/*
 * Holds the marker half-size and the inclusive square hit test shared by the reference point
 * graphics.
 */
#include <graphics/ReferencePointGraphics.h>

namespace Morrowfell {

const Quantity<0, 1, 0> MarkerSize(0.8);

bool IsAtMarker(const Quantity<0, 1, 0>& h, const Quantity<0, 1, 0>& v, const Quantity<0, 1, 0>& ch,
                const Quantity<0, 1, 0>& cv) {
  return (h - ch).Abs() <= MarkerSize && (v - cv).Abs() <= MarkerSize;
}

}  // namespace Morrowfell
