#pragma once

#include <algorithms/Algorithm.h>

#include <string>

namespace Morrowfell {

// Retaining-wall design option: how passive resistance is mobilised (described, no value).
class PassivePressureMethod : public ItemOf<PassivePressureMethod, Algorithm, Algorithm> {
 public:
  PassivePressureMethod(const std::string& name, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;
};

}  // namespace Morrowfell
