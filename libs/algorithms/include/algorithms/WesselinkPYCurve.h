#pragma once

#include <algorithms/Algorithm.h>

#include <string>

namespace Morrowfell {

// Lateral load-deflection (p-y) curves after Wesselink (described, no value).
class WesselinkPYCurve : public ItemOf<WesselinkPYCurve, Algorithm, Algorithm> {
 public:
  WesselinkPYCurve(const std::string& name, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;
};

}  // namespace Morrowfell
