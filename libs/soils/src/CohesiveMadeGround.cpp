/*
 * Describes cohesive made ground: drained and undrained starting values for the base classes, and
 * the lists, ranges and pictures that Soil and its callers ask for.
 */
#include <soils/CohesiveMadeGround.h>

#include "Texts.h"

#include <morrowfell/Units.h>
#include <morrowfell/Visitor.h>

namespace Morrowfell {

using namespace SoilsText;

CohesiveMadeGround::CohesiveMadeGround(const std::string& name, const std::string& notes)
    : ItemOf(name, notes, Soil::Defaults{5145, 5186, 16.0, 18.5, 25.0, 0.0, 24.0, 3.0, 0.3},
             CohesiveSoil::UndrainedDefaults{30.0, 0.0, 1.0, 0.02}) {}

std::vector<std::string> CohesiveMadeGround::AdmissibleClasses() const { return Texts(5145, 5146); }

std::vector<std::string> CohesiveMadeGround::AdmissibleStates() const { return Texts(5185, 5190); }

std::optional<Soil::TypicalRanges> CohesiveMadeGround::TypicalRange() const {
  // The order is dry weight, wet weight, angle of shearing. Soil applies these ranges under strict
  // validation only: a dry weight of 9 kN/m3 is below the 10 given here, yet passes without it
  // because the absolute limits are 0 to 30.
  return TypicalRanges{{Weight(10.0, SIUnits::kN_per_m3), Weight(21.0, SIUnits::kN_per_m3)},
                       {Weight(14.0, SIUnits::kN_per_m3), Weight(22.0, SIUnits::kN_per_m3)},
                       {Angle(15), Angle(35)}};
}

BitmapResource CohesiveMadeGround::PatternBitmap() const { return BitmapResource(5038, SoilsDLL::Instance()); }

std::string CohesiveMadeGround::Type() const { return Load(5007); }

BitmapResource CohesiveMadeGround::TypeImage(bool large) const {
  return BitmapResource(5007, SoilsDLL::Instance(), large);
}

}  // namespace Morrowfell
