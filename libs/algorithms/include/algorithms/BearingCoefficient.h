#pragma once

#include <algorithms/OptionAlgorithm.h>

#include <string>
#include <vector>

namespace Morrowfell {

// The base bearing factor Nc of a pile or deep footing in clay.
// Options: 0 user-defined; 1 Skempton (1951), Nc = 6(1 + 0.2·D/B) <= 9 (square or circular base); 2 Nc = 9.
class BearingCoefficient : public ItemOf<BearingCoefficient, OptionAlgorithm, OptionAlgorithm, Algorithm> {
 public:
  BearingCoefficient(const std::string& name, const std::string& notes);
  BearingCoefficient(const std::string& name, unsigned option, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;
  std::vector<std::string> OptionNames() const override;

  Scalar operator()(const Scalar& depthOverBreadth) const;

  Scalar CustomNc() const;
  // 0 < Nc <= 20; switches to the user-defined option.
  void SetCustomNc(const Scalar& nc);
  bool IsValidCustomNc(const Scalar& nc) const;

 private:
  Scalar custom_nc_;
};

}  // namespace Morrowfell
