#pragma once

#include <algorithms/OptionAlgorithm.h>

#include <string>
#include <vector>

namespace Morrowfell {

// The adhesion factor α of undrained shaft friction, fs = α·cu.
// Options: 0 user-defined; 1 API RP 2A (1987); 2 API RP 2A with a length factor; 3 Skempton (1959).
class AlphaAlgorithm : public ItemOf<AlphaAlgorithm, OptionAlgorithm, OptionAlgorithm, Algorithm> {
 public:
  AlphaAlgorithm(const std::string& name, unsigned option, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;
  std::vector<std::string> OptionNames() const override;

  // α for the undrained strength cu, the vertical effective stress σ'v and the slenderness L/D.
  Scalar operator()(const Stress& cu, const Stress& sigmaV, const Scalar& slenderness) const;

  // API RP 2A (1987): ψ = cu/σ'v; α = 0.5ψ^-0.5 (ψ <= 1) or 0.5ψ^-0.25 (ψ > 1), at most 1.
  static Scalar APIAlpha(const Stress& cu, const Stress& sigmaV);

  Scalar CustomAlpha() const;
  // 0 <= α <= 1.2; switches to the user-defined option.
  void SetCustomAlpha(const Scalar& alpha);
  bool IsValidCustomAlpha(const Scalar& alpha) const;

 private:
  Scalar custom_alpha_;
};

}  // namespace Morrowfell
