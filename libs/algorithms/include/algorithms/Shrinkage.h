#pragma once

#include <algorithms/OptionAlgorithm.h>

#include <string>
#include <vector>

namespace Morrowfell {

// The depth to which a shrinkable clay's volume change reaches: a minimum foundation depth.
// Options: 0 user-defined; 1 NHBC Standards, Chapter 4.2.
class Shrinkage : public ItemOf<Shrinkage, OptionAlgorithm, OptionAlgorithm, Algorithm> {
 public:
  Shrinkage(const std::string& name, unsigned option, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;
  std::vector<std::string> OptionNames() const override;

  // The depth for a (modified) plasticity index given as a fraction (0.2 = 20 %).
  Length operator()(const Scalar& plasticityIndex) const;

  Length CustomDepth() const;
  // 0 <= d <= 5 m; switches to the user-defined option.
  void SetCustomDepth(const Length& depth);
  bool IsValidCustomDepth(const Length& depth) const;

 private:
  Length custom_depth_;
};

}  // namespace Morrowfell
