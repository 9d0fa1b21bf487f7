#pragma once

#include <algorithms/OptionAlgorithm.h>

#include <string>
#include <vector>

namespace Morrowfell {

// The ratio of residual to peak adhesion; user-defined only.
class ResidualAdhesionRatio : public ItemOf<ResidualAdhesionRatio, OptionAlgorithm, OptionAlgorithm, Algorithm> {
 public:
  ResidualAdhesionRatio(const std::string& name, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;
  std::vector<std::string> OptionNames() const override;

  Scalar Ratio() const;
  // 0 <= r <= 1.
  void SetCustomRatio(const Scalar& ratio);
  bool IsValidCustomRatio(const Scalar& ratio) const;

 private:
  Scalar ratio_;
};

}  // namespace Morrowfell
