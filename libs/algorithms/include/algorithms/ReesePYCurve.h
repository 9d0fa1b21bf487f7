#pragma once

#include <algorithms/Algorithm.h>

#include <string>

namespace Morrowfell {

// Lateral load-deflection (p-y) curves after Reese (described, no value).
class ReesePYCurve : public ItemOf<ReesePYCurve, Algorithm, Algorithm> {
 public:
  ReesePYCurve(const std::string& name, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;
};

}  // namespace Morrowfell
