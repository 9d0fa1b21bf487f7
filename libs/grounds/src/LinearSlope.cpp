#include <grounds/LinearSlope.h>

#include "Texts.h"

#include <morrowfell/Visitor.h>

namespace Morrowfell {

using namespace GroundsText;

LinearSlope::LinearSlope(const std::string& name, const std::string& notes) : Slope(name, notes) {}

LinearSlope::LinearSlope(const std::string& name, const Length& p1, const Length& p2, const Length& p3,
                         const std::string& notes)
    : Slope(name, p1, p2, p3, notes) {}

LinearSlope::LinearSlope(const LinearSlope& other) : Slope(other) {}

LinearSlope& LinearSlope::operator=(const LinearSlope& other) {
  LinearSlope copy(other);
  Swap(copy);
  return *this;
}

LinearSlope::~LinearSlope() = default;

void LinearSlope::Swap(LinearSlope& other) { Slope::Swap(other); }

std::string LinearSlope::Type() const { return Load(linear_slope); }

BitmapResource LinearSlope::TypeImage(bool large) const {
  return BitmapResource(linear_slope_bitmap, GroundsDLL::Instance(), large);
}

Item* LinearSlope::Clone() const { return new LinearSlope(*this); }

void LinearSlope::Copy(const Item& other) { *this = dynamic_cast<const LinearSlope&>(other); }

int LinearSlope::Accept(BaseVisitor& visitor) {
  return DispatchAccept<LinearSlope, Slope, Ground, SpaceItem>(visitor, *this);
}

int LinearSlope::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const LinearSlope, const Slope, const Ground, const SpaceItem>(visitor, *this);
}

}  // namespace Morrowfell
