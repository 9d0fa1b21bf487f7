/*
 * Supplies what all sections share: category text and picture, cursors, the permitted ranges and
 * the text of a refusal. Setters pass one of the ranges to Check, which loads a caption only when
 * it has to throw.
 */
#include <sections/Section.h>

#include <sections/SectionsDLL.h>

#include "SectionTexts.h"

#include <platform/Platform.h>

namespace Morrowfell {

using namespace SectionTexts;

// Static because it runs while the base error is still being constructed. It fills in only the
// property; name and limits go to the base separately.
std::string Section::OutOfRangeError::TextFor(const std::string& property) {
  return ReplaceEvery(SectionsDLL::Instance().LoadString(value_range), "<Property/>", property);
}

Section::Section(const std::string& name, const std::string& notes) : Item(name, notes) {}

std::string Section::Category() const { return SectionsDLL::Instance().LoadString(sections); }

BitmapResource Section::CategoryImage(bool large) const {
  return BitmapResource(sections_bitmap, SectionsDLL::Instance(), large);
}

CursorResource Section::DroppingCursor() const { return CursorResource(dropping_cursor, SectionsDLL::Instance()); }
CursorResource Section::CopyingCursor() const { return CursorResource(copying_cursor, SectionsDLL::Instance()); }

Section::Limits<Section::Length> Section::LengthLimits() { return {Length(0.0), Length(20.0)}; }
// Used where an area is entered, in CustomSection and HotRolledSection, not where it is computed
// from dimensions.
Section::Limits<Section::AreaQuantity> Section::AreaLimits() { return {AreaQuantity(0.0), AreaQuantity(100.0)}; }
Section::Limits<Section::Length> Section::CircumferenceLimits() { return {Length(0.0), Length(100.0)}; }
Section::Limits<Section::Volume> Section::SectionModulusLimits() { return {Volume(0.0), Volume(100.0)}; }
Section::Limits<Section::SecondMoment> Section::MomentOfInertiaLimits() {
  return {SecondMoment(0.0), SecondMoment(1000.0)};
}

std::string Section::Caption(int text) { return SectionsDLL::Instance().LoadString(text); }

}  // namespace Morrowfell
