#pragma once

#include <sections/HotRolledSection.h>
#include <string>

namespace Morrowfell {

// Sheet piles of the Larssen profile.
class Larssen : public ItemOf<Larssen, HotRolledSection, HotRolledSection, Section> {
 public:
  Larssen(const std::string& name, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
};

}  // namespace Morrowfell
