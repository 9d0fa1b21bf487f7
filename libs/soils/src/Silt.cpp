/*
 * Describes silt as a cohesive kind, with undrained starting values that CoarseSilt does not have.
 * Soil calls the overrides for its checks, and the pictures come from the soils module.
 */
#include <soils/Silt.h>

#include "Texts.h"

#include <morrowfell/Units.h>
#include <morrowfell/Visitor.h>

namespace Morrowfell {

using namespace SoilsText;

// The undrained strength starts at 40 kPa and does not grow with depth, because the increase is 0;
// the distance of 1 m matters once an increase is set.
Silt::Silt(const std::string& name, const std::string& notes)
    : ItemOf(name, notes, Soil::Defaults{5120, 5187, 17.0, 19.0, 28.0, 0.0, 27.0, 5.0, 0.3},
             CohesiveSoil::UndrainedDefaults{40.0, 0.0, 1.0, 0.01}) {}

std::vector<std::string> Silt::AdmissibleClasses() const { return Texts(5120, 5122); }

std::vector<std::string> Silt::AdmissibleStates() const { return Texts(5185, 5190); }

std::optional<Soil::TypicalRanges> Silt::TypicalRange() const {
  return TypicalRanges{{Weight(14.0, SIUnits::kN_per_m3), Weight(20.0, SIUnits::kN_per_m3)},
                       {Weight(16.0, SIUnits::kN_per_m3), Weight(22.0, SIUnits::kN_per_m3)},
                       {Angle(20), Angle(38)}};
}

BitmapResource Silt::PatternBitmap() const { return BitmapResource(5034, SoilsDLL::Instance()); }

std::string Silt::Type() const { return Load(5003); }

BitmapResource Silt::TypeImage(bool large) const { return BitmapResource(5003, SoilsDLL::Instance(), large); }

}  // namespace Morrowfell
