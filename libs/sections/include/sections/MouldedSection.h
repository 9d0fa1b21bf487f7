#pragma once

#include <sections/Section.h>

#include <string>

namespace Morrowfell {

// Sections of any shape cast or moulded in place.
class MouldedSection : public Section {
 public:
  ~MouldedSection() override;

  std::string Kind() const override;
  BitmapResource KindImage(bool large) const override;

 protected:
  MouldedSection(const std::string& name, const std::string& notes);
  MouldedSection(const MouldedSection& other);
  void Swap(MouldedSection& other);
};

}  // namespace Morrowfell
