#pragma once
// The markers of the two reference points, of one fixed world size.

#include <drawing/SpaceItemGraphic.h>

namespace Morrowfell {

// Half-size of both markers, of their hit squares and of their frames.
extern const Quantity<0, 1, 0> MarkerSize;

// True when |h - ch| <= S and |v - cv| <= S, edges included.
bool IsAtMarker(const Quantity<0, 1, 0>& h, const Quantity<0, 1, 0>& v, const Quantity<0, 1, 0>& ch,
                const Quantity<0, 1, 0>& cv);

}  // namespace Morrowfell
