/*
 * Models the ground, or the open water, between two horizons and carries vertical stress and pore
 * pressure down through it. SetOverburden and SetPorePressure take the value at the top, store
 * values on the horizons and return the value at the bottom, so a caller can feed each result to
 * the next stratum below. The soil layer and the water are looked up on the top horizon and hold
 * for the whole thickness. The horizons are shared, so a bottom horizon may be the top of the next
 * stratum.
 */
#include <corvale/Stratum.h>

#include "CalcTexts.h"

#include <corvale/CorvaleDLL.h>
#include <corvale/Horizon.h>

#include <boreholes/SoilLayer.h>
#include <pelmuir/GroundWaterTable.h>
#include <pelmuir/StandingWaterTable.h>

#include <stdexcept>
#include <utility>

namespace Morrowfell::Corvale {

namespace {

constexpr int stratum_text = 22540;
constexpr int stratum_picture = 22509;
constexpr int dropping_cursor = 22506;
constexpr int copying_cursor = 22507;

// A weight per volume times a thickness, as a stress.
Stratum::Stress Times(const Quantity<1, -2, -2>& weight, const Stratum::Length& thickness) {
  // In SI units: 20000 N/m3 over 2 m gives 40000 Pa, that is 40 kPa.
  return Stratum::Stress(weight.SIValue() * thickness.SIValue());
}

}  // namespace

Stratum::Stratum(std::shared_ptr<Horizon> top, std::shared_ptr<Horizon> bottom)
    : top_(std::move(top)), bottom_(std::move(bottom)) {}

std::string Stratum::DefaultName() const { return Category(); }

std::string Stratum::Kind() const { return Type(); }

std::string Stratum::Category() const { return Type(); }

std::string Stratum::Type() const { return CalcTexts::Text(stratum_text); }

BitmapResource Stratum::KindImage(bool large) const { return TypeImage(large); }

BitmapResource Stratum::CategoryImage(bool large) const { return TypeImage(large); }

BitmapResource Stratum::TypeImage(bool large) const {
  return BitmapResource(stratum_picture, CorvaleDLL::Instance(), large);
}

CursorResource Stratum::DroppingCursor() const { return CursorResource(dropping_cursor, CorvaleDLL::Instance()); }

CursorResource Stratum::CopyingCursor() const { return CursorResource(copying_cursor, CorvaleDLL::Instance()); }

Stratum::Length Stratum::Thickness() const {
  // Both horizons are needed. Depth grows downwards, so a top at 1 m and a bottom at 3.5 m give a
  // positive 2.5 m.
  if (!top_ || !bottom_) throw std::invalid_argument("Stratum::Thickness");
  return bottom_->Depth() - top_->Depth();
}

Stratum::Stress Stratum::SetOverburden(const Stress& stressAtTop) {
  if (!top_) throw std::invalid_argument("Stratum::SetOverburden");
  Stress stress = stressAtTop;
  top_->SetVerticalTotalStress(stress);
  // A soil layer takes precedence over standing water. With neither, the stress passes through
  // unchanged and Thickness is not called, so a missing bottom horizon is then accepted.
  if (const auto layer = top_->GetSoilLayer()) {
    stress = stress + Times(layer->UnitWeight(), Thickness());
  } else if (const auto standing = std::dynamic_pointer_cast<const StandingWaterTable>(top_->GetWater())) {
    // Open water above the ground weighs on it.
    stress = stress + Times(DensityToWeight(standing->Density()), Thickness());
  }
  if (bottom_) bottom_->SetVerticalTotalStress(stress);
  return stress;
}

Stratum::Stress Stratum::SetPorePressure(const Stress& pressureAtTop) {
  if (!top_) throw std::invalid_argument("Stratum::SetPorePressure");
  const auto water = top_->GetWater();
  // A dry stratum hands the pressure on and leaves both horizons untouched; the bottom horizon is
  // required only from here on.
  if (!water) return pressureAtTop;
  if (!bottom_) throw std::invalid_argument("Stratum::SetPorePressure");

  Stress pressure = pressureAtTop;
  const auto ground = std::dynamic_pointer_cast<const GroundWaterTable>(water);
  // With a specified gradient the water table gives the pressure at both depths. Otherwise it
  // rises hydrostatically from the top: 5 kPa at the top, water of 10 kN/m3 and 3 m of thickness
  // give 35 kPa at the bottom.
  if (ground && ground->IsHydraulicGradientSpecified()) {
    top_->SetPorePressure(ground->PorePressureAt(top_->Depth(), pressureAtTop));
    pressure = ground->PorePressureAt(bottom_->Depth(), pressureAtTop);
  } else {
    top_->SetPorePressure(pressureAtTop);
    pressure = pressureAtTop + Times(water->UnitWeightOfWater(), Thickness());
  }
  bottom_->SetPorePressure(pressure);
  return pressure;
}

void Stratum::RemoveBearingPressure() {
  if (top_) top_->RemoveBearingPressure();
  if (bottom_) bottom_->RemoveBearingPressure();
}

}  // namespace Morrowfell::Corvale
