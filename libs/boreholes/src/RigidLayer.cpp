/*
 * Supplies the one property a rigid layer adds to the common ones, a unit weight stored as a
 * number of its own, where a soil layer takes its weight from a soil. A new weight is checked
 * against the limits, then stored in base units; a refused one throws and leaves the old weight in
 * place.
 */
#include <boreholes/RigidLayer.h>

#include "Texts.h"

#include <engineering/EngineeringDLL.h>
#include <morrowfell/Units.h>

namespace Morrowfell {

namespace {
const int unit_weight_caption = 2563;  // engineering: the caption of the unit-weight row
}

// The default is set without the range check, so it has to stay within the limits below.
RigidLayer::RigidLayer(const std::string& name, const std::string& notes)
    : ItemOf(name, notes), unit_weight_(WeightDensity(24.0, SIUnits::kN_per_m3).InBaseUnits()) {}

std::string RigidLayer::Type() const { return BoreholesString(BoreholesText::rigid_layer); }

BitmapResource RigidLayer::TypeImage(bool large) const {
  return BitmapResource(BoreholesPicture::rigid_layer, BoreholesDLL::Instance(), large);
}

Layer::WeightDensity RigidLayer::UnitWeight() const { return unit_weight_; }

std::pair<Layer::WeightDensity, Layer::WeightDensity> RigidLayer::UnitWeightLimits() {
  return {WeightDensity(0.0, SIUnits::kN_per_m3), WeightDensity(30.0, SIUnits::kN_per_m3)};
}

bool RigidLayer::IsValidUnitWeight(const WeightDensity& weight) const {
  // The lower limit is excluded: 0 kN/m³ is refused, 30 kN/m³ accepted.
  return InRange(weight, UnitWeightLimits(), true);
}

void RigidLayer::SetUnitWeight(const WeightDensity& weight) {
  if (!IsValidUnitWeight(weight)) {
    const auto [minimum, maximum] = UnitWeightLimits();
    // The caption number belongs to the engineering module, so it must be loaded from there, while
    // the sentence around it comes from this library's texts.
    throw OutOfRangeError(BoreholesRangeText(BoreholesText::range_lower_exclusive,
                                             EngineeringDLL::Instance().LoadString(unit_weight_caption)),
                          Name(), weight.ConvertedTo(SIUnits::kN_per_m3), minimum, maximum);
  }
  unit_weight_ = weight.InBaseUnits();
}

BitmapResource RigidLayer::PatternBitmap() const {
  return BitmapResource(BoreholesPicture::rigid_layer_pattern, BoreholesDLL::Instance());
}

}  // namespace Morrowfell
