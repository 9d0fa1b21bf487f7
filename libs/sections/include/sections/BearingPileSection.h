/*
 * Declares a hot-rolled section type that adds only its type text and picture; the values and
 * their tests come from HotRolledSection.
 */
#pragma once

#include <sections/HotRolledSection.h>
#include <string>

namespace Morrowfell {

// H-section bearing piles.
class BearingPileSection : public ItemOf<BearingPileSection, HotRolledSection, HotRolledSection, Section> {
 public:
  BearingPileSection(const std::string& name, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
};

}  // namespace Morrowfell
