/*
 * Gives bearing piles their type text and picture, both taken from the module of the sections
 * library; storing and testing the section values is left to HotRolledSection.
 */
#include <sections/BearingPileSection.h>

#include <sections/SectionsDLL.h>
#include <platform/Platform.h>

#include "SectionTexts.h"

namespace Morrowfell {

using namespace SectionTexts;

BearingPileSection::BearingPileSection(const std::string& name, const std::string& notes) : ItemOf(name, notes) {}

std::string BearingPileSection::Type() const { return SectionsDLL::Instance().LoadString(bearing_pile_section); }

BitmapResource BearingPileSection::TypeImage(bool large) const {
  return BitmapResource(bearing_pile_bitmap, SectionsDLL::Instance(), large);
}

}  // namespace Morrowfell
