#pragma once

#include <algorithms/OptionAlgorithm.h>

#include <string>
#include <vector>

namespace Morrowfell {

// The shaft friction factor β of drained shaft friction, fs = β·σ'v.
// Options: 0 user-defined; 1 O'Neill and Reese (1999); 2 Bhushan (1982).
class BetaAlgorithm : public ItemOf<BetaAlgorithm, OptionAlgorithm, OptionAlgorithm, Algorithm> {
 public:
  BetaAlgorithm(const std::string& name, unsigned option, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;
  std::vector<std::string> OptionNames() const override;

  // β for the relative density Dr (a fraction) and the depth z.
  Scalar operator()(const Scalar& relativeDensity, const Length& depth) const;

  Scalar CustomBeta() const;
  // 0 <= β <= 3; switches to the user-defined option.
  void SetCustomBeta(const Scalar& beta);
  bool IsValidCustomBeta(const Scalar& beta) const;

 private:
  Scalar custom_beta_;
};

}  // namespace Morrowfell
