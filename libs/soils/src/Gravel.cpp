/*
 * Describes gravel to Soil: its starting values, the class and state texts a user may choose, the
 * ranges for strict validation and its pictures.
 */
#include <soils/Gravel.h>

#include "Texts.h"

#include <morrowfell/Units.h>
#include <morrowfell/Visitor.h>

namespace Morrowfell {

using namespace SoilsText;

Gravel::Gravel(const std::string& name, const std::string& notes)
    : ItemOf(name, notes, Soil::Defaults{5101, 5182, 18.0, 21.0, 38.0, 0.0, 34.0, 40.0, 0.25}) {}

std::vector<std::string> Gravel::AdmissibleClasses() const { return Texts(5100, 5105); }

std::vector<std::string> Gravel::AdmissibleStates() const { return Texts(5180, 5184); }

std::optional<Soil::TypicalRanges> Gravel::TypicalRange() const {
  // The starting weights of 18 and 21 kN/m3 and the peak angle of 38 degrees lie inside these
  // ranges, so setting them again passes under strict validation too.
  return TypicalRanges{{Weight(15.0, SIUnits::kN_per_m3), Weight(22.0, SIUnits::kN_per_m3)},
                       {Weight(18.0, SIUnits::kN_per_m3), Weight(24.0, SIUnits::kN_per_m3)},
                       {Angle(30), Angle(50)}};
}

BitmapResource Gravel::PatternBitmap() const { return BitmapResource(5032, SoilsDLL::Instance()); }

std::string Gravel::Type() const { return Load(5001); }

BitmapResource Gravel::TypeImage(bool large) const { return BitmapResource(5001, SoilsDLL::Instance(), large); }

}  // namespace Morrowfell
