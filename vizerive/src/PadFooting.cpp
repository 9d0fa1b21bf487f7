#include <vizerive/PadFooting.h>

#include <vizerive/RudivovaDOD.h>

#include <morrowfell/Visitor.h>

namespace Morrowfell {

namespace {

constexpr int text_type = 14002;
constexpr int text_breadth = 14013;
constexpr int text_length = 14014;
constexpr int bitmap_type = 14001;

// Breadth and length share one set of limits.
const Quantity<0, 1, 0> def_dimension{1.5};
const Quantity<0, 1, 0> min_dimension{0.5};
const Quantity<0, 1, 0> max_dimension{3.0};

}  // namespace

PadFooting::BreadthOutOfRangeError::BreadthOutOfRangeError(const PadFooting& footing, int textId,
                                                           const Dimension& value, const Dimension& minimum,
                                                           const Dimension& maximum)
    : OutOfRangeError(RudivovaDOD::Instance().LoadString(textId), footing.Name(), value, minimum, maximum) {}

PadFooting::PadFooting(const std::string& name, const std::string& notes)
    : ItemOf(name, notes), breadth_(def_dimension), length_(def_dimension) {}

PadFooting::PadFooting(const std::string& name, const Dimension& thickness, const Dimension& breadth,
                       const Dimension& length, const Dimension& p1, const Dimension& p2, const Dimension& p3,
                       std::shared_ptr<Concrete> material, std::shared_ptr<SoilStructureInterface> interface,
                       const std::string& notes)
    : ItemOf(name, thickness, p1, p2, p3, std::move(material), std::move(interface), notes),
      breadth_(breadth.InBaseUnits()),
      length_(length.InBaseUnits()) {}

Quantity<0, 2, 0> PadFooting::GrossBaseArea() const { return Quantity<0, 2, 0>(length_.Value() * breadth_.Value()); }

std::string PadFooting::Type() const { return RudivovaDOD::Instance().LoadString(text_type); }

BitmapResource PadFooting::TypeImage(bool large) const {
  return BitmapResource(bitmap_type, RudivovaDOD::Instance(), large);
}

bool PadFooting::IsValid() const { return IsValidBreadth(Breadth()) && IsValidLength(Length()); }

void PadFooting::SetBreadth(const Dimension& breadth) {
  if (!IsValidBreadth(breadth)) {
    throw BreadthOutOfRangeError(*this, text_breadth, breadth, min_dimension, max_dimension);
  }
  breadth_ = breadth.InBaseUnits();
}

void PadFooting::SetLength(const Dimension& length) {
  if (!IsValidLength(length)) {
    throw BreadthOutOfRangeError(*this, text_length, length, min_dimension, max_dimension);
  }
  length_ = length.InBaseUnits();
}

bool PadFooting::IsValidBreadth(const Dimension& breadth) const {
  return breadth >= min_dimension && breadth <= max_dimension;
}

bool PadFooting::IsValidLength(const Dimension& length) const {
  return length >= min_dimension && length <= max_dimension;
}

}  // namespace Morrowfell
