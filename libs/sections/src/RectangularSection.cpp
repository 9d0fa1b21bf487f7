#include <sections/RectangularSection.h>

#include <sections/SectionsDLL.h>
#include <platform/Platform.h>

#include "SectionTexts.h"

namespace Morrowfell {

using namespace SectionTexts;

RectangularSection::RectangularSection(const std::string& name, const std::string& notes)
    : MouldedSection(name, notes), breadth_(0.3), depth_(0.3) {}

RectangularSection::RectangularSection(const RectangularSection& other)
    : MouldedSection(other), breadth_(other.breadth_), depth_(other.depth_) {}

void RectangularSection::Swap(RectangularSection& other) {
  MouldedSection::Swap(other);
  std::swap(breadth_, other.breadth_);
  std::swap(depth_, other.depth_);
}

Section::Length RectangularSection::Breadth() const { return breadth_; }
Section::Length RectangularSection::Depth() const { return depth_; }

bool RectangularSection::IsValidBreadth(const Length& breadth) const { return InRange(breadth, LengthLimits(), true); }
bool RectangularSection::IsValidDepth(const Length& depth) const { return InRange(depth, LengthLimits(), true); }

void RectangularSection::SetBreadth(const Length& breadth) {
  Check(breadth, LengthLimits(), SectionTexts::breadth);
  breadth_ = breadth.InBaseUnits();
}

void RectangularSection::SetDepth(const Length& depth) {
  Check(depth, LengthLimits(), SectionTexts::depth);
  depth_ = depth.InBaseUnits();
}

Section::AreaQuantity RectangularSection::Area() const { return breadth_ * depth_; }
Section::Length RectangularSection::Circumference() const { return (breadth_ + depth_) * 2; }
Section::Volume RectangularSection::SectionModulus() const { return breadth_ * depth_ * depth_ / 6.0; }
Section::SecondMoment RectangularSection::MomentOfInertia() const { return breadth_ * depth_ * depth_ * depth_ / 12.0; }

bool RectangularSection::IsValid() const { return IsValidBreadth(breadth_) && IsValidDepth(depth_); }

RectangularSection& RectangularSection::operator=(const RectangularSection& other) {
  RectangularSection copy(other);
  Swap(copy);
  return *this;
}

RectangularSection::~RectangularSection() = default;

std::string RectangularSection::Type() const { return SectionsDLL::Instance().LoadString(rectangular_section); }

BitmapResource RectangularSection::TypeImage(bool large) const {
  return BitmapResource(rectangular_bitmap, SectionsDLL::Instance(), large);
}

Item* RectangularSection::Clone() const { return new RectangularSection(*this); }

void RectangularSection::Copy(const Item& other) { *this = dynamic_cast<const RectangularSection&>(other); }

int RectangularSection::Accept(BaseVisitor& visitor) {
  return DispatchAccept<RectangularSection, MouldedSection, Section>(visitor, *this);
}

int RectangularSection::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const RectangularSection, const MouldedSection, const Section>(visitor, *this);
}

}  // namespace Morrowfell
