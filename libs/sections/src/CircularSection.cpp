/*
 * Computes the values of a solid circle from its diameter, the one dimension stored. Radius and
 * the four section values are worked out on each call, so they cannot fall out of step with it.
 */
#include <sections/CircularSection.h>

#include <sections/SectionsDLL.h>
#include <platform/Platform.h>

#include "SectionTexts.h"

namespace Morrowfell {

using namespace SectionTexts;

CircularSection::CircularSection(const std::string& name, const std::string& notes)
    : ItemOf(name, notes), diameter_(0.6) {}

// The base is built before the body runs, so Check can already use Name() if it has to refuse the
// diameter.
CircularSection::CircularSection(const Length& diameter) : ItemOf(std::string(), std::string()) {
  SetDiameter(diameter);
}

Section::Length CircularSection::Diameter() const { return diameter_; }

bool CircularSection::IsValidDiameter(const Length& diameter) const { return InRange(diameter, LengthLimits(), true); }

void CircularSection::SetDiameter(const Length& diameter) {
  // The qualifier is needed because the parameter diameter hides the caption number of the same
  // name.
  Check(diameter, LengthLimits(), SectionTexts::diameter);
  diameter_ = diameter.InBaseUnits();
}

Section::Length CircularSection::Radius() const { return diameter_ / 2; }

void CircularSection::SetRadius(const Length& radius) { SetDiameter(radius * 2); }

Section::AreaQuantity CircularSection::Area() const { return diameter_ * diameter_ * (pi / 4.0); }
Section::Length CircularSection::Circumference() const { return diameter_ * pi; }
Section::Volume CircularSection::SectionModulus() const { return diameter_ * diameter_ * diameter_ * (pi / 32.0); }
Section::SecondMoment CircularSection::MomentOfInertia() const {
  return diameter_ * diameter_ * diameter_ * diameter_ * (pi / 64.0);
}

bool CircularSection::IsValid() const { return IsValidDiameter(diameter_); }

std::string CircularSection::Type() const { return SectionsDLL::Instance().LoadString(circular_section); }

BitmapResource CircularSection::TypeImage(bool large) const {
  return BitmapResource(circular_bitmap, SectionsDLL::Instance(), large);
}

}  // namespace Morrowfell
