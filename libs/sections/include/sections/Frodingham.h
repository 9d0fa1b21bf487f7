#pragma once

#include <sections/HotRolledSection.h>
#include <string>

namespace Morrowfell {

// Sheet piles of the Frodingham profile.
class Frodingham : public ItemOf<Frodingham, HotRolledSection, HotRolledSection, Section> {
 public:
  Frodingham(const std::string& name, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
};

}  // namespace Morrowfell
