#pragma once

#include <algorithms/Algorithm.h>

#include <string>

namespace Morrowfell {

// Retaining-wall design option: a water-filled tension crack in cohesive retained ground (described, no value).
class TensionCrack : public ItemOf<TensionCrack, Algorithm, Algorithm> {
 public:
  TensionCrack(const std::string& name, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;
};

}  // namespace Morrowfell
