/*
 * Stores the values of a rolled section and hands them back unchanged; nothing is computed from a
 * shape. SetSectionValues is the one way to change them and replaces the whole set together with
 * designation and drawing.
 */
#include <sections/HotRolledSection.h>

#include <sections/SectionsDLL.h>
#include <platform/Platform.h>

#include "SectionTexts.h"

namespace Morrowfell {

using namespace SectionTexts;

// Sets no section value itself, so the quantities start as Quantity's default constructor leaves
// them until SetSectionValues is called.
HotRolledSection::HotRolledSection(const std::string& name, const std::string& notes) : Section(name, notes) {}

std::string HotRolledSection::Designation() const { return designation_; }
std::filesystem::path HotRolledSection::DrawingFile() const { return drawing_; }

void HotRolledSection::SetSectionValues(const std::string& designation, const std::filesystem::path& drawing,
                                        const AreaQuantity& area, const Length& perimeter, const Volume& modulus,
                                        const SecondMoment& inertia) {
  // The first value out of range decides the error. With a good area and a perimeter of 0, the
  // circumference is reported and the section keeps its former values.
  Check(area, AreaLimits(), SectionTexts::area);
  Check(perimeter, CircumferenceLimits(), circumference);
  Check(modulus, SectionModulusLimits(), section_modulus);
  Check(inertia, MomentOfInertiaLimits(), second_moment);
  // Reached only when all four values have passed; designation and drawing are stored without a
  // test.
  designation_ = designation;
  drawing_ = drawing;
  area_ = area.InBaseUnits();
  perimeter_ = perimeter.InBaseUnits();
  modulus_ = modulus.InBaseUnits();
  inertia_ = inertia.InBaseUnits();
}

Section::AreaQuantity HotRolledSection::Area() const { return area_; }
Section::Length HotRolledSection::Circumference() const { return perimeter_; }
Section::Volume HotRolledSection::SectionModulus() const { return modulus_; }
Section::SecondMoment HotRolledSection::MomentOfInertia() const { return inertia_; }

std::string HotRolledSection::Kind() const { return SectionsDLL::Instance().LoadString(hot_rolled_sections); }

BitmapResource HotRolledSection::KindImage(bool large) const {
  return BitmapResource(hot_rolled_bitmap, SectionsDLL::Instance(), large);
}

}  // namespace Morrowfell
