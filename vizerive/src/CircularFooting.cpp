#include <vizerive/CircularFooting.h>

#include <vizerive/RudivovaDOD.h>

#include <morrowfell/Visitor.h>
#include <sections/CircularSection.h>

namespace Morrowfell {

namespace {

constexpr int text_type = 14004;
constexpr int text_diameter = 14015;
constexpr int bitmap_type = 14003;

const Quantity<0, 1, 0> def_diameter{1.5};
const Quantity<0, 1, 0> min_diameter{0.5};
const Quantity<0, 1, 0> max_diameter{3.0};

}  // namespace

CircularFooting::DiameterOutOfRangeError::DiameterOutOfRangeError(const CircularFooting& footing, int textId,
                                                                  const Length& value, const Length& minimum,
                                                                  const Length& maximum)
    : OutOfRangeError(RudivovaDOD::Instance().LoadString(textId), footing.Name(), value, minimum, maximum) {}

CircularFooting::CircularFooting(const std::string& name, const std::string& notes)
    : ItemOf(name, notes), diameter_(def_diameter) {}

CircularFooting::CircularFooting(const std::string& name, const Length& thickness, const Length& diameter,
                                 const Length& p1, const Length& p2, const Length& p3,
                                 std::shared_ptr<Concrete> material, std::shared_ptr<SoilStructureInterface> interface,
                                 const std::string& notes)
    : ItemOf(name, thickness, p1, p2, p3, std::move(material), std::move(interface), notes),
      diameter_(diameter.InBaseUnits()) {}

Quantity<0, 2, 0> CircularFooting::GrossBaseArea() const { return CircularSection(diameter_).Area(); }

Quantity<0, 1, 0> CircularFooting::Circumference() const { return CircularSection(diameter_).Circumference(); }

std::string CircularFooting::Type() const { return RudivovaDOD::Instance().LoadString(text_type); }

BitmapResource CircularFooting::TypeImage(bool large) const {
  return BitmapResource(bitmap_type, RudivovaDOD::Instance(), large);
}

bool CircularFooting::IsValid() const { return IsValidDiameter(Diameter()); }

void CircularFooting::SetDiameter(const Length& diameter) {
  if (!IsValidDiameter(diameter)) {
    throw DiameterOutOfRangeError(*this, text_diameter, diameter, min_diameter, max_diameter);
  }
  diameter_ = diameter.InBaseUnits();
}

bool CircularFooting::IsValidDiameter(const Length& diameter) const {
  return diameter >= min_diameter && diameter <= max_diameter;
}

}  // namespace Morrowfell
