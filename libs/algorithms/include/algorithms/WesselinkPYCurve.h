#pragma once

#include <algorithms/Algorithm.h>

#include <string>

namespace Morrowfell {

// Lateral load-deflection (p-y) curves after Wesselink (described, no value).
class WesselinkPYCurve : public Algorithm {
 public:
  WesselinkPYCurve(const std::string& name, const std::string& notes);
  WesselinkPYCurve(const WesselinkPYCurve& other);
  WesselinkPYCurve& operator=(const WesselinkPYCurve& other);
  ~WesselinkPYCurve() override;
  void Swap(WesselinkPYCurve& other);

  WesselinkPYCurve* Clone() const override;
  void Copy(const Item& other) override;
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;
};

}  // namespace Morrowfell
