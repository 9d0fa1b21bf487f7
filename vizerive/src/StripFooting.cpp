#include <vizerive/StripFooting.h>

#include <vizerive/RudivovaDOD.h>

#include <morrowfell/Visitor.h>

#include <limits>

namespace Morrowfell {

namespace {

constexpr int text_type = 14003;
constexpr int text_breadth = 14013;
constexpr int bitmap_type = 14002;

const Quantity<0, 1, 0> def_breadth{1.5};
const Quantity<0, 1, 0> min_breadth{0.5};
const Quantity<0, 1, 0> max_breadth{3.0};

}  // namespace

StripFooting::BreadthOutOfRangeError::BreadthOutOfRangeError(const StripFooting& footing, int textId,
                                                             const Length& value, const Length& minimum,
                                                             const Length& maximum)
    : OutOfRangeError(RudivovaDOD::Instance().LoadString(textId), footing.Name(), value, minimum, maximum) {}

StripFooting::StripFooting(const std::string& name, const std::string& notes)
    : ItemOf(name, notes), breadth_(def_breadth) {}

StripFooting::StripFooting(const std::string& name, const Length& thickness, const Length& breadth, const Length& p1,
                           const Length& p2, const Length& p3, std::shared_ptr<Concrete> material,
                           std::shared_ptr<SoilStructureInterface> interface, const std::string& notes)
    : ItemOf(name, thickness, p1, p2, p3, std::move(material), std::move(interface), notes),
      breadth_(breadth.InBaseUnits()) {}

Quantity<0, 2, 0> StripFooting::GrossBaseArea() const {
  return Quantity<0, 2, 0>(std::numeric_limits<double>::infinity());
}

std::string StripFooting::Type() const { return RudivovaDOD::Instance().LoadString(text_type); }

BitmapResource StripFooting::TypeImage(bool large) const {
  return BitmapResource(bitmap_type, RudivovaDOD::Instance(), large);
}

bool StripFooting::IsValid() const { return IsValidBreadth(Breadth()); }

void StripFooting::SetBreadth(const Length& breadth) {
  if (!IsValidBreadth(breadth)) {
    throw BreadthOutOfRangeError(*this, text_breadth, breadth, min_breadth, max_breadth);
  }
  breadth_ = breadth.InBaseUnits();
}

bool StripFooting::IsValidBreadth(const Length& breadth) const {
  return breadth >= min_breadth && breadth <= max_breadth;
}

}  // namespace Morrowfell
