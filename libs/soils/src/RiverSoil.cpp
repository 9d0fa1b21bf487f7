/*
 * Describes river soil as a cohesive kind: the constructor feeds both the drained and the
 * undrained side of its base classes, and the overrides provide the texts, ranges and pictures.
 */
#include <soils/RiverSoil.h>

#include "Texts.h"

#include <morrowfell/Units.h>
#include <morrowfell/Visitor.h>

namespace Morrowfell {

using namespace SoilsText;

RiverSoil::RiverSoil(const std::string& name, const std::string& notes)
    : ItemOf(name, notes, Soil::Defaults{5155, 5186, 16.0, 18.0, 24.0, 0.0, 22.0, 2.0, 0.3},
             CohesiveSoil::UndrainedDefaults{20.0, 0.0, 1.0, 0.02}) {}

std::vector<std::string> RiverSoil::AdmissibleClasses() const { return Texts(5155, 5157); }

// The state texts are those of the other cohesive kinds, so the default 5186 must stay within 5185
// to 5190 for the starting state to be an admissible one.
std::vector<std::string> RiverSoil::AdmissibleStates() const { return Texts(5185, 5190); }

std::optional<Soil::TypicalRanges> RiverSoil::TypicalRange() const {
  return TypicalRanges{{Weight(12.0, SIUnits::kN_per_m3), Weight(20.0, SIUnits::kN_per_m3)},
                       {Weight(14.0, SIUnits::kN_per_m3), Weight(22.0, SIUnits::kN_per_m3)},
                       {Angle(15), Angle(35)}};
}

BitmapResource RiverSoil::PatternBitmap() const { return BitmapResource(5040, SoilsDLL::Instance()); }

std::string RiverSoil::Type() const { return Load(5009); }

BitmapResource RiverSoil::TypeImage(bool large) const { return BitmapResource(5009, SoilsDLL::Instance(), large); }

}  // namespace Morrowfell
