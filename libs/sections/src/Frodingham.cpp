/*
 * Gives Frodingham piles their type text and picture from the sections module; the constructor
 * only passes name and notes on, and HotRolledSection holds the section values.
 */
#include <sections/Frodingham.h>

#include <sections/SectionsDLL.h>
#include <platform/Platform.h>

#include "SectionTexts.h"

namespace Morrowfell {

using namespace SectionTexts;

Frodingham::Frodingham(const std::string& name, const std::string& notes) : ItemOf(name, notes) {}

std::string Frodingham::Type() const { return SectionsDLL::Instance().LoadString(frodingham_section); }

BitmapResource Frodingham::TypeImage(bool large) const {
  return BitmapResource(frodingham_bitmap, SectionsDLL::Instance(), large);
}

}  // namespace Morrowfell
