#pragma once

#include <pelmuir/WaterTable.h>

#include <string>

namespace Morrowfell {

// Pore pressure as a fraction of the overburden, u = ru sigma_v (Bishop and Morgenstern, 1960).
class BishopRuWaterTable : public ItemOf<BishopRuWaterTable, WaterTable, WaterTable, SpaceItem> {
 public:
  explicit BishopRuWaterTable(const std::string& name, const std::string& notes = "");
  BishopRuWaterTable(const std::string& name, const Length& p1, const Length& p2, const Length& p3,
                     const std::string& notes);

  Scalar Ru() const;
  void SetRu(const Scalar& ru);
  bool IsValidRu(const Scalar& ru) const;
  static std::pair<Scalar, Scalar> RuLimits();  // [0, 1]

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

 private:
  Scalar ru_;
};

}  // namespace Morrowfell
