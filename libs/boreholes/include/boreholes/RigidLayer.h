#pragma once

#include <boreholes/Layer.h>

#include <string>
#include <utility>

namespace Morrowfell {

// A layer of non-soil material (a rock mass or an obstruction) that only has a unit weight.
class RigidLayer : public Layer {
 public:
  // 24 kN/m³.
  RigidLayer(const std::string& name, const std::string& notes);
  RigidLayer(const RigidLayer& other);
  RigidLayer& operator=(const RigidLayer& other);
  ~RigidLayer() override;

  void Swap(RigidLayer& other);
  Item* Clone() const override;
  void Copy(const Item& item) override;
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;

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
