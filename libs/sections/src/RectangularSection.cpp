/*
 * Computes the section values of a solid rectangle from its stored breadth and depth. Both
 * dimensions share one range, above 0 and up to 20, and each setter tests only its own.
 */
#include <sections/RectangularSection.h>

#include <sections/SectionsDLL.h>
#include <platform/Platform.h>

#include "SectionTexts.h"

namespace Morrowfell {

using namespace SectionTexts;

RectangularSection::RectangularSection(const std::string& name, const std::string& notes)
    : ItemOf(name, notes), breadth_(0.3), depth_(0.3) {}

Section::Length RectangularSection::Breadth() const { return breadth_; }
Section::Length RectangularSection::Depth() const { return depth_; }

bool RectangularSection::IsValidBreadth(const Length& breadth) const { return InRange(breadth, LengthLimits(), true); }
bool RectangularSection::IsValidDepth(const Length& depth) const { return InRange(depth, LengthLimits(), true); }

void RectangularSection::SetBreadth(const Length& breadth) {
  // Qualified because the parameter breadth hides the caption number; SetDepth does the same for
  // depth.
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
// This is the modulus times half the depth: for 0.3 by 0.6, 0.018 × 0.3 = 0.0054.
Section::SecondMoment RectangularSection::MomentOfInertia() const { return breadth_ * depth_ * depth_ * depth_ / 12.0; }

// Tests the stored dimensions only, not the area or the other values computed from them.
bool RectangularSection::IsValid() const { return IsValidBreadth(breadth_) && IsValidDepth(depth_); }

std::string RectangularSection::Type() const { return SectionsDLL::Instance().LoadString(rectangular_section); }

BitmapResource RectangularSection::TypeImage(bool large) const {
  return BitmapResource(rectangular_bitmap, SectionsDLL::Instance(), large);
}

}  // namespace Morrowfell
