/*
 * Describes rock to Soil, with starting values, texts, typical ranges and pictures. Its state
 * texts, 5195 to 5201, are shared with no other kind here.
 */
#include <soils/Rock.h>

#include "Texts.h"

#include <morrowfell/Units.h>
#include <morrowfell/Visitor.h>

namespace Morrowfell {

using namespace SoilsText;

// Peak cohesion starts at 100 kPa, but the critical strength starts without any, since Soil gives
// it a cohesion of 0 whatever the kind.
Rock::Rock(const std::string& name, const std::string& notes)
    : ItemOf(name, notes, Soil::Defaults{5170, 5198, 24.0, 25.0, 40.0, 100.0, 35.0, 2000.0, 0.25}) {}

std::vector<std::string> Rock::AdmissibleClasses() const { return Texts(5170, 5172); }

std::vector<std::string> Rock::AdmissibleStates() const { return Texts(5195, 5201); }

std::optional<Soil::TypicalRanges> Rock::TypicalRange() const {
  return TypicalRanges{{Weight(18.0, SIUnits::kN_per_m3), Weight(28.0, SIUnits::kN_per_m3)},
                       {Weight(20.0, SIUnits::kN_per_m3), Weight(30.0, SIUnits::kN_per_m3)},
                       {Angle(30), Angle(50)}};
}

BitmapResource Rock::PatternBitmap() const { return BitmapResource(5044, SoilsDLL::Instance()); }

std::string Rock::Type() const { return Load(5013); }

BitmapResource Rock::TypeImage(bool large) const { return BitmapResource(5013, SoilsDLL::Instance(), large); }

}  // namespace Morrowfell
