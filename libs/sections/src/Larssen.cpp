/*
 * Gives Larssen piles their type text and picture from the sections module; name and notes go to
 * the base, and HotRolledSection holds the section values.
 */
#include <sections/Larssen.h>

#include <sections/SectionsDLL.h>
#include <platform/Platform.h>

#include "SectionTexts.h"

namespace Morrowfell {

using namespace SectionTexts;

Larssen::Larssen(const std::string& name, const std::string& notes) : ItemOf(name, notes) {}

std::string Larssen::Type() const { return SectionsDLL::Instance().LoadString(larssen_section); }

BitmapResource Larssen::TypeImage(bool large) const {
  return BitmapResource(larssen_bitmap, SectionsDLL::Instance(), large);
}

}  // namespace Morrowfell
