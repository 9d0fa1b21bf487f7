/*
 * Holds what the kinds of water table share: the density with its limits, the unit weight derived
 * from it, the category resources and the refusal of values out of range. A setter tests its
 * value, calls Refuse if it fails and otherwise stores it in base units. Refuse composes its
 * message from the range text and a caption, both loaded from the module.
 */
#include <pelmuir/WaterTable.h>

#include "Texts.h"

#include <morrowfell/Units.h>
#include <platform/ModuleText.h>

namespace Morrowfell {

using namespace PelmuirText;

std::string PelmuirText::RangeText(int captionText) {
  return ModulePropertyText<PelmuirDLL>(range_inclusive, Load(captionText));
}

WaterTable::WaterTable(const std::string& name, const std::string& notes) : SpaceItem(name, notes), rho_(1000.0) {}

WaterTable::WaterTable(const std::string& name, const Length& p1, const Length& p2, const Length& p3,
                       const std::string& notes)
    : SpaceItem(name, p1, p2, p3, notes), rho_(1000.0) {}

// The value in the unit of the limits, so that the text reads in one unit.
template <class V>
void WaterTable::Refuse(int captionText, const V& value, const std::pair<V, V>& limits) const {
  // 31000 N/m³ against limits in kN/m³ is reported as 31 kN/m³.
  throw OutOfRangeError(RangeText(captionText), Name(), value.ConvertedTo(limits.second), limits.first, limits.second);
}

// The template's body exists only in this source, so the setters of the derived tables link
// against these instantiations. A setter for another quantity type needs a line of its own here.
template void WaterTable::Refuse<WaterTable::MassDensity>(int, const MassDensity&,
                                                          const std::pair<MassDensity, MassDensity>&) const;
template void WaterTable::Refuse<WaterTable::Weight>(int, const Weight&, const std::pair<Weight, Weight>&) const;
template void WaterTable::Refuse<WaterTable::Stress>(int, const Stress&, const std::pair<Stress, Stress>&) const;
template void WaterTable::Refuse<WaterTable::Length>(int, const Length&, const std::pair<Length, Length>&) const;
template void WaterTable::Refuse<WaterTable::Scalar>(int, const Scalar&, const std::pair<Scalar, Scalar>&) const;

std::pair<WaterTable::MassDensity, WaterTable::MassDensity> WaterTable::DensityLimits() {
  return {MassDensity(950.0, SIUnits::kg_per_m3), MassDensity(1250.0, SIUnits::kg_per_m3)};
}

WaterTable::MassDensity WaterTable::Density() const { return rho_; }

bool WaterTable::IsValidDensity(const MassDensity& rho) const { return InRange(rho, DensityLimits()); }

void WaterTable::SetDensity(const MassDensity& rho) {
  // Refuse does not return, so rho_ keeps its old value when the new one is out of range.
  if (!IsValidDensity(rho)) Refuse(density_of_water, rho, DensityLimits());
  rho_ = rho.InBaseUnits();
}

// For 1025 kg/m³ this is 1025 × 9.80665 = 10051.81625 N/m³.
WaterTable::Weight WaterTable::UnitWeightOfWater() const { return DensityToWeight(rho_).InBaseUnits(); }

WaterTable::Weight WaterTable::HydraulicGradient() const { return UnitWeightOfWater(); }

std::string WaterTable::Category() const { return Load(geotechnical_constituents); }

BitmapResource WaterTable::CategoryImage(bool large) const {
  return BitmapResource(water_tables_bitmap, PelmuirDLL::Instance(), large);
}

CursorResource WaterTable::DroppingCursor() const { return CursorResource(dropping_cursor, PelmuirDLL::Instance()); }

CursorResource WaterTable::CopyingCursor() const { return CursorResource(copying_cursor, PelmuirDLL::Instance()); }

// Density plays no part here, as SetDensity already keeps it within its limits.
bool WaterTable::IsValid() const { return IsValidPosition(); }

}  // namespace Morrowfell
