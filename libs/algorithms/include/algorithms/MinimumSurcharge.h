#pragma once

#include <algorithms/Algorithm.h>

#include <string>

namespace Morrowfell {

// Retaining-wall design option: the minimum surcharge on the retained ground (described, no value).
class MinimumSurcharge : public ItemOf<MinimumSurcharge, Algorithm, Algorithm> {
 public:
  MinimumSurcharge(const std::string& name, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;
};

}  // namespace Morrowfell
