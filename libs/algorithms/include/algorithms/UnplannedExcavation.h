#pragma once

#include <algorithms/Algorithm.h>

#include <string>

namespace Morrowfell {

// Retaining-wall design option: allowance for an unplanned excavation in front of the wall (described, no value).
class UnplannedExcavation : public ItemOf<UnplannedExcavation, Algorithm, Algorithm> {
 public:
  UnplannedExcavation(const std::string& name, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;
};

}  // namespace Morrowfell
