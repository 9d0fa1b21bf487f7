/*
 * Describes granular made ground to Soil; CohesiveMadeGround is the counterpart with undrained
 * strength. The overrides supply the texts, ranges and pictures, while the values themselves are
 * held by Soil.
 */
#include <soils/MadeGround.h>

#include "Texts.h"

#include <morrowfell/Units.h>
#include <morrowfell/Visitor.h>

namespace Morrowfell {

using namespace SoilsText;

// Peak and critical angle both start at 30 degrees with no cohesion, yet a peak strength is
// present: clearing it or changing the critical strength makes a difference.
MadeGround::MadeGround(const std::string& name, const std::string& notes)
    : ItemOf(name, notes, Soil::Defaults{5140, 5182, 16.0, 19.0, 30.0, 0.0, 30.0, 4.0, 0.3}) {}

std::vector<std::string> MadeGround::AdmissibleClasses() const { return Texts(5140, 5142); }

std::vector<std::string> MadeGround::AdmissibleStates() const { return Texts(5180, 5184); }

std::optional<Soil::TypicalRanges> MadeGround::TypicalRange() const {
  return TypicalRanges{{Weight(10.0, SIUnits::kN_per_m3), Weight(22.0, SIUnits::kN_per_m3)},
                       {Weight(14.0, SIUnits::kN_per_m3), Weight(23.0, SIUnits::kN_per_m3)},
                       {Angle(20), Angle(45)}};
}

BitmapResource MadeGround::PatternBitmap() const { return BitmapResource(5037, SoilsDLL::Instance()); }

std::string MadeGround::Type() const { return Load(5006); }

BitmapResource MadeGround::TypeImage(bool large) const { return BitmapResource(5006, SoilsDLL::Instance(), large); }

}  // namespace Morrowfell
