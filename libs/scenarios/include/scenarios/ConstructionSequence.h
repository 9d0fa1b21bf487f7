#pragma once

#include <scenarios/Scenario.h>

#include <string>

namespace Morrowfell {

// A scenario that only carries the common item values.
class ConstructionSequence : public ItemOf<ConstructionSequence, Scenario> {
 public:
  ConstructionSequence(const std::string& name, const std::string& notes);

  std::string DefaultName() const override;
  std::string Type() const override;
  std::string Category() const override;
  BitmapResource TypeImage(bool large) const override;
  BitmapResource CategoryImage(bool large) const override;
};

}  // namespace Morrowfell
