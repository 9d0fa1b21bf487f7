/*
 * Keeps four independently entered section values and tests each against its own range. The
 * constructor's numbers follow from a side of 0.3: 0.3² = 0.09, 4 × 0.3 = 1.2, 0.3³ / 6 = 0.0045
 * and 0.3⁴ / 12 = 0.000675. After that no setter touches another value, so a caller changing the
 * shape must set all four.
 */
#include <sections/CustomSection.h>

#include <sections/SectionsDLL.h>
#include <platform/Platform.h>

#include "SectionTexts.h"

namespace Morrowfell {

using namespace SectionTexts;

// The values of a solid 0.3 m square.
CustomSection::CustomSection(const std::string& name, const std::string& notes)
    : ItemOf(name, notes), area_(0.09), circumference_(1.2), modulus_(0.0045), inertia_(0.000675) {}

Section::AreaQuantity CustomSection::Area() const { return area_; }
Section::Length CustomSection::Circumference() const { return circumference_; }
Section::Volume CustomSection::SectionModulus() const { return modulus_; }
Section::SecondMoment CustomSection::MomentOfInertia() const { return inertia_; }

bool CustomSection::IsValidArea(const AreaQuantity& area) const { return InRange(area, AreaLimits(), true); }
bool CustomSection::IsValidCircumference(const Length& circumference) const {
  return InRange(circumference, CircumferenceLimits(), true);
}
bool CustomSection::IsValidSectionModulus(const Volume& modulus) const {
  return InRange(modulus, SectionModulusLimits(), true);
}
bool CustomSection::IsValidMomentOfInertia(const SecondMoment& inertia) const {
  return InRange(inertia, MomentOfInertiaLimits(), true);
}

// Check throws before the assignment, so a refused area leaves the old one in place; the other
// setters work the same way.
void CustomSection::SetArea(const AreaQuantity& area) {
  Check(area, AreaLimits(), SectionTexts::area);
  area_ = area.InBaseUnits();
}

void CustomSection::SetCircumference(const Length& circumference) {
  // Qualified because the parameter has the caption's name; section_modulus and second_moment
  // below are not hidden and need no qualifier.
  Check(circumference, CircumferenceLimits(), SectionTexts::circumference);
  circumference_ = circumference.InBaseUnits();
}

void CustomSection::SetSectionModulus(const Volume& modulus) {
  Check(modulus, SectionModulusLimits(), section_modulus);
  modulus_ = modulus.InBaseUnits();
}

void CustomSection::SetMomentOfInertia(const SecondMoment& inertia) {
  Check(inertia, MomentOfInertiaLimits(), second_moment);
  inertia_ = inertia.InBaseUnits();
}

// Ranges only: an area of 50 with a perimeter of 1 passes, although no real shape has both.
bool CustomSection::IsValid() const {
  return IsValidArea(area_) && IsValidCircumference(circumference_) && IsValidSectionModulus(modulus_) &&
         IsValidMomentOfInertia(inertia_);
}

std::string CustomSection::Type() const { return SectionsDLL::Instance().LoadString(custom_section); }

BitmapResource CustomSection::TypeImage(bool large) const {
  return BitmapResource(custom_bitmap, SectionsDLL::Instance(), large);
}

}  // namespace Morrowfell
