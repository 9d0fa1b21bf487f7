/*
 * Supplies the kind text and picture shared by the moulded sections; each derived class brings its
 * own dimensions or values and its own type text.
 */
#include <sections/MouldedSection.h>

#include <sections/SectionsDLL.h>

#include "SectionTexts.h"

namespace Morrowfell {

using namespace SectionTexts;

MouldedSection::MouldedSection(const std::string& name, const std::string& notes) : Section(name, notes) {}

std::string MouldedSection::Kind() const { return SectionsDLL::Instance().LoadString(moulded_sections); }

BitmapResource MouldedSection::KindImage(bool large) const {
  return BitmapResource(moulded_bitmap, SectionsDLL::Instance(), large);
}

}  // namespace Morrowfell
