/*
 * Computes pore pressure at a depth from the water level, a gradient and a pressure at the level.
 * Gradient and pressure are each a stored value plus a flag; while the flag is off, the stored
 * value waits unused and a default applies. Setters refuse a value outside its limits before
 * storing and do not touch the flags, so setting and specifying may come in either order.
 */
#include <pelmuir/GroundWaterTable.h>

#include "Texts.h"

#include <morrowfell/Units.h>
#include <morrowfell/Visitor.h>

namespace Morrowfell {

using namespace PelmuirText;

// The stored gradient starts hydrostatic for fresh water.
GroundWaterTable::GroundWaterTable(const std::string& name, const std::string& notes)
    : ItemOf(name, notes), gradient_(DensityToWeight(MassDensity(1000.0)).InBaseUnits()) {}

// Gives 1000 × 9.80665 = 9806.65 N/m³. A later SetDensity does not change this stored value.
GroundWaterTable::GroundWaterTable(const std::string& name, const Length& p1, const Length& p2, const Length& p3,
                                   const std::string& notes)
    : ItemOf(name, p1, p2, p3, notes), gradient_(DensityToWeight(MassDensity(1000.0)).InBaseUnits()) {}

std::pair<WaterTable::Weight, WaterTable::Weight> GroundWaterTable::HydraulicGradientLimits() {
  return {Weight(0.0, SIUnits::kN_per_m3), Weight(30.0, SIUnits::kN_per_m3)};
}

std::pair<WaterTable::Stress, WaterTable::Stress> GroundWaterTable::HydraulicPressureLimits() {
  return {Stress(-100.0, SIUnits::kPa), Stress(1000.0, SIUnits::kPa)};
}

WaterTable::Weight GroundWaterTable::HydraulicGradient() const {
  // The fallback follows the current density, so it moves with SetDensity while the stored
  // gradient stays put.
  return gradient_specified_ ? gradient_ : UnitWeightOfWater();
}

bool GroundWaterTable::IsValidHydraulicGradient(const Weight& i) const { return InRange(i, HydraulicGradientLimits()); }

void GroundWaterTable::SetHydraulicGradient(const Weight& i) {
  if (!IsValidHydraulicGradient(i)) Refuse(hydraulic_gradient, i, HydraulicGradientLimits());
  gradient_ = i.InBaseUnits();
}

WaterTable::Stress GroundWaterTable::HydraulicPressure() const { return pressure_specified_ ? pressure_ : Stress(0.0); }

bool GroundWaterTable::IsValidHydraulicPressure(const Stress& u0) const {
  return InRange(u0, HydraulicPressureLimits());
}

void GroundWaterTable::SetHydraulicPressure(const Stress& u0) {
  if (!IsValidHydraulicPressure(u0)) Refuse(pressure_at_water_level, u0, HydraulicPressureLimits());
  pressure_ = u0.InBaseUnits();
}

WaterTable::Stress GroundWaterTable::PorePressureAt(const Length& depth, const Stress& p) const {
  const Length level = GetDepth();
  // The level itself belongs to this branch, so a specified pressure has effect only strictly
  // below it.
  if (depth <= level) return p.InBaseUnits();
  const Stress at_level = pressure_specified_ ? pressure_ : p;
  // With the level at 2 m, depth 5 m, 10 kPa at the level and 12 kN/m³: 10 + 12 × 3 = 46 kPa.
  return (at_level + HydraulicGradient() * (depth - level)).InBaseUnits();
}

std::string GroundWaterTable::Type() const { return Load(ground_water_table); }

BitmapResource GroundWaterTable::TypeImage(bool large) const {
  return BitmapResource(ground_water_table_bitmap, PelmuirDLL::Instance(), large);
}

}  // namespace Morrowfell
