#pragma once

#include <algorithms/OptionAlgorithm.h>

#include <string>
#include <vector>

namespace Morrowfell {

// The minimum design earth pressure on a retaining wall, as an equivalent fluid pressure gradient.
// Options: 0 user-defined; 1 5 kN/m² per m depth (BS 8002, CIRIA C580).
class MinimumActivePressure : public ItemOf<MinimumActivePressure, OptionAlgorithm, OptionAlgorithm, Algorithm> {
 public:
  MinimumActivePressure(const std::string& name, const std::string& notes);
  MinimumActivePressure(const std::string& name, unsigned option, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;
  std::vector<std::string> OptionNames() const override;

  WeightDensity Gradient() const;
  // 0 <= g <= 20 kN/m³; switches to the user-defined option.
  void SetGradient(const WeightDensity& gradient);
  bool IsValidGradient(const WeightDensity& gradient) const;
  WeightDensity CustomGradient() const;

 private:
  WeightDensity custom_gradient_;
};

}  // namespace Morrowfell
