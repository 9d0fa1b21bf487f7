#pragma once

#include <boreholes/Layer.h>

#include <string>
#include <utility>

namespace Morrowfell {

// A layer of non-soil material (a rock mass or an obstruction) that only has a unit weight.
class RigidLayer : public ItemOf<RigidLayer, Layer, Layer> {
 public:
  // 24 kN/m³.
  RigidLayer(const std::string& name, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

  WeightDensity UnitWeight() const override;
  // 0 < γ <= 30 kN/m³.
  void SetUnitWeight(const WeightDensity& weight);
  bool IsValidUnitWeight(const WeightDensity& weight) const;
  static std::pair<WeightDensity, WeightDensity> UnitWeightLimits();

  BitmapResource PatternBitmap() const override;

 private:
  WeightDensity unit_weight_;
};

}  // namespace Morrowfell
