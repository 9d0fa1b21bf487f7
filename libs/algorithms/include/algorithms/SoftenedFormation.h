#pragma once

#include <algorithms/Algorithm.h>

#include <string>

namespace Morrowfell {

// Retaining-wall design option: softening of the formation in front of the wall (described, no value).
class SoftenedFormation : public ItemOf<SoftenedFormation, Algorithm, Algorithm> {
 public:
  SoftenedFormation(const std::string& name, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;
};

}  // namespace Morrowfell
