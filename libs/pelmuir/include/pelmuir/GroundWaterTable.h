#pragma once

#include <pelmuir/WaterTable.h>

#include <string>

namespace Morrowfell {

// The phreatic surface in the ground. By default the pore pressure is zero at the water level and
// grows hydrostatically below it; a gradient and a pressure at the level may be specified instead.
class GroundWaterTable : public ItemOf<GroundWaterTable, WaterTable, WaterTable, SpaceItem> {
 public:
  explicit GroundWaterTable(const std::string& name, const std::string& notes = "");
  GroundWaterTable(const std::string& name, const Length& p1, const Length& p2, const Length& p3,
                   const std::string& notes);

  // Whether the stored gradient applies (otherwise the gradient is hydrostatic).
  bool IsHydraulicGradientSpecified() const { return gradient_specified_; }
  void SpecifyHydraulicGradient(bool specified) { gradient_specified_ = specified; }
  // The stored gradient when specified, else the unit weight of water.
  Weight HydraulicGradient() const override;
  // Stored even while not specified.
  void SetHydraulicGradient(const Weight& i);
  bool IsValidHydraulicGradient(const Weight& i) const;
  static std::pair<Weight, Weight> HydraulicGradientLimits();  // [0, 30] kN/m³

  // Whether the stored pressure at the water level applies (otherwise it is zero).
  bool IsHydraulicPressureSpecified() const { return pressure_specified_; }
  void SpecifyHydraulicPressure(bool specified) { pressure_specified_ = specified; }
  // The pore pressure at the water level: the stored value when specified, else zero.
  Stress HydraulicPressure() const;
  // Stored even while not specified; negative is suction.
  void SetHydraulicPressure(const Stress& u0);
  bool IsValidHydraulicPressure(const Stress& u0) const;
  static std::pair<Stress, Stress> HydraulicPressureLimits();  // [-100, 1000] kPa

  // The pore pressure at a depth, given the pressure p the strata carry down to it: p at or above
  // the water level; below it u_D + i (depth - D), where u_D is the specified pressure at the
  // level or else p, and i is HydraulicGradient().
  Stress PorePressureAt(const Length& depth, const Stress& p) const;

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

 private:
  bool gradient_specified_ = false;
  Weight gradient_;
  bool pressure_specified_ = false;
  Stress pressure_;
};

}  // namespace Morrowfell
