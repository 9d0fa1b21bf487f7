/*
 * Supplies what sets chalk apart from the other soils: starting values, class and state texts,
 * typical ranges and pictures. Soil keeps the values and calls these overrides when it checks a
 * class, a state or a strictly validated weight or angle.
 */
#include <soils/Chalk.h>

#include "Texts.h"

#include <morrowfell/Units.h>
#include <morrowfell/Visitor.h>

namespace Morrowfell {

using namespace SoilsText;

// The starting texts must be in the lists below: class 5165 in 5165 to 5166, state 5192 in 5191 to
// 5194.
Chalk::Chalk(const std::string& name, const std::string& notes)
    : ItemOf(name, notes, Soil::Defaults{5165, 5192, 17.0, 19.5, 35.0, 0.0, 32.0, 100.0, 0.25}) {}

std::vector<std::string> Chalk::AdmissibleClasses() const { return Texts(5165, 5166); }

std::vector<std::string> Chalk::AdmissibleStates() const { return Texts(5191, 5194); }

std::optional<Soil::TypicalRanges> Chalk::TypicalRange() const {
  return TypicalRanges{{Weight(12.0, SIUnits::kN_per_m3), Weight(22.0, SIUnits::kN_per_m3)},
                       {Weight(15.0, SIUnits::kN_per_m3), Weight(23.0, SIUnits::kN_per_m3)},
                       {Angle(25), Angle(45)}};
}

BitmapResource Chalk::PatternBitmap() const { return BitmapResource(5043, SoilsDLL::Instance()); }

std::string Chalk::Type() const { return Load(5012); }

BitmapResource Chalk::TypeImage(bool large) const { return BitmapResource(5012, SoilsDLL::Instance(), large); }

}  // namespace Morrowfell
