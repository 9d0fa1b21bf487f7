/*
 * Describes coarse silt, which unlike Silt passes no undrained defaults to its base. Its overrides
 * give Soil the texts and ranges to check new values against, and the pictures to show.
 */
#include <soils/CoarseSilt.h>

#include "Texts.h"

#include <morrowfell/Units.h>
#include <morrowfell/Visitor.h>

namespace Morrowfell {

using namespace SoilsText;

CoarseSilt::CoarseSilt(const std::string& name, const std::string& notes)
    : ItemOf(name, notes, Soil::Defaults{5125, 5182, 17.0, 19.5, 32.0, 0.0, 30.0, 8.0, 0.3}) {}

std::vector<std::string> CoarseSilt::AdmissibleClasses() const { return Texts(5125, 5126); }

// Gravel, sand, made ground and the custom granular soil use texts 5180 to 5184 too, so a change
// to one of them reaches those kinds as well.
std::vector<std::string> CoarseSilt::AdmissibleStates() const { return Texts(5180, 5184); }

std::optional<Soil::TypicalRanges> CoarseSilt::TypicalRange() const {
  return TypicalRanges{{Weight(14.0, SIUnits::kN_per_m3), Weight(20.0, SIUnits::kN_per_m3)},
                       {Weight(17.0, SIUnits::kN_per_m3), Weight(22.0, SIUnits::kN_per_m3)},
                       {Angle(25), Angle(40)}};
}

BitmapResource CoarseSilt::PatternBitmap() const { return BitmapResource(5035, SoilsDLL::Instance()); }

std::string CoarseSilt::Type() const { return Load(5004); }

BitmapResource CoarseSilt::TypeImage(bool large) const { return BitmapResource(5004, SoilsDLL::Instance(), large); }

}  // namespace Morrowfell
