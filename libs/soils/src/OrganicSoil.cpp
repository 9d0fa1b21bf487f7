/*
 * Describes organic soil, passing drained and undrained starting values to the base classes and
 * supplying the texts, ranges and pictures they and their callers use.
 */
#include <soils/OrganicSoil.h>

#include "Texts.h"

#include <morrowfell/Units.h>
#include <morrowfell/Visitor.h>

namespace Morrowfell {

using namespace SoilsText;

OrganicSoil::OrganicSoil(const std::string& name, const std::string& notes)
    : ItemOf(name, notes, Soil::Defaults{5151, 5186, 10.0, 12.0, 22.0, 3.0, 20.0, 1.0, 0.35},
             CohesiveSoil::UndrainedDefaults{15.0, 0.0, 1.0, 0.02}) {}

std::vector<std::string> OrganicSoil::AdmissibleClasses() const { return Texts(5150, 5152); }

std::vector<std::string> OrganicSoil::AdmissibleStates() const { return Texts(5185, 5190); }

// The weights reach far lower than for the other kinds: under strict validation a dry weight of 3
// kN/m3 is accepted here, while the next lowest bound, that of the made grounds, is 10.
std::optional<Soil::TypicalRanges> OrganicSoil::TypicalRange() const {
  return TypicalRanges{{Weight(3.0, SIUnits::kN_per_m3), Weight(16.0, SIUnits::kN_per_m3)},
                       {Weight(9.0, SIUnits::kN_per_m3), Weight(18.0, SIUnits::kN_per_m3)},
                       {Angle(10), Angle(35)}};
}

BitmapResource OrganicSoil::PatternBitmap() const { return BitmapResource(5039, SoilsDLL::Instance()); }

std::string OrganicSoil::Type() const { return Load(5008); }

BitmapResource OrganicSoil::TypeImage(bool large) const { return BitmapResource(5008, SoilsDLL::Instance(), large); }

}  // namespace Morrowfell
