#pragma once

#include <sections/Section.h>

#include <string>

namespace Morrowfell {

// Sections of any shape cast or moulded in place.
class MouldedSection : public Section {
 public:
  std::string Kind() const override;
  BitmapResource KindImage(bool large) const override;

 protected:
  MouldedSection(const std::string& name, const std::string& notes);
};

}  // namespace Morrowfell
