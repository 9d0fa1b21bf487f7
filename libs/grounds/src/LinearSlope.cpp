/*
 * Supplies the constructors, type name and picture of the slope with one face. No dimension is set
 * or checked here: the 3 m height, the 1 in 2 face and their limits come from Slope.
 */
#include <grounds/LinearSlope.h>

#include "Texts.h"

#include <morrowfell/Visitor.h>

namespace Morrowfell {

using namespace GroundsText;

LinearSlope::LinearSlope(const std::string& name, const std::string& notes) : ItemOf(name, notes) {}

LinearSlope::LinearSlope(const std::string& name, const Length& p1, const Length& p2, const Length& p3,
                         const std::string& notes)
    : ItemOf(name, p1, p2, p3, notes) {}

std::string LinearSlope::Type() const { return Load(linear_slope); }

BitmapResource LinearSlope::TypeImage(bool large) const {
  return BitmapResource(linear_slope_bitmap, GroundsDLL::Instance(), large);
}

}  // namespace Morrowfell
