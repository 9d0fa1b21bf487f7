#include <vizerive/FootingGeometry.h>

#include <vizerive/CircularFooting.h>
#include <vizerive/SpreadFoundation.h>

namespace Morrowfell {

Quantity<0, 1, 0> FootingBaseDepth(const SpreadFoundation& footing) { return footing.GetDepth() + footing.Thickness(); }

Quantity<0, 1, 0> CircularFootingRadius(const CircularFooting& footing) { return footing.Diameter() / 2; }

}  // namespace Morrowfell
