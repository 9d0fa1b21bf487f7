#pragma once
// Dimensions derived from a footing's own, shown by its inspector and drawn by its graphic alike.

#include <morrowfell/Quantity.h>

namespace Morrowfell {

class CircularFooting;
class SpreadFoundation;

// The depth of the footing's underside: its depth plus its thickness.
Quantity<0, 1, 0> FootingBaseDepth(const SpreadFoundation& footing);
// Half the diameter.
Quantity<0, 1, 0> CircularFootingRadius(const CircularFooting& footing);

}  // namespace Morrowfell
