/*
 * Describes clay to its base classes. The constructor hands drained and undrained starting values
 * upwards, and the overrides answer what Soil asks when a class, state, weight or angle is
 * changed.
 */
#include <soils/Clay.h>

#include "Texts.h"

#include <morrowfell/Units.h>
#include <morrowfell/Visitor.h>

namespace Morrowfell {

using namespace SoilsText;

// Undrained strength starts at 50 kPa with an increase of 0 over 1 m, so it is the same at each
// depth until an increase is set.
Clay::Clay(const std::string& name, const std::string& notes)
    : ItemOf(name, notes, Soil::Defaults{5131, 5187, 18.0, 20.0, 25.0, 5.0, 22.0, 4.0, 0.3},
             CohesiveSoil::UndrainedDefaults{50.0, 0.0, 1.0, 0.01}) {}

std::vector<std::string> Clay::AdmissibleClasses() const { return Texts(5130, 5134); }

std::vector<std::string> Clay::AdmissibleStates() const { return Texts(5185, 5190); }

std::optional<Soil::TypicalRanges> Clay::TypicalRange() const {
  return TypicalRanges{{Weight(14.0, SIUnits::kN_per_m3), Weight(21.0, SIUnits::kN_per_m3)},
                       {Weight(16.0, SIUnits::kN_per_m3), Weight(23.0, SIUnits::kN_per_m3)},
                       {Angle(15), Angle(35)}};
}

BitmapResource Clay::PatternBitmap() const { return BitmapResource(5036, SoilsDLL::Instance()); }

std::string Clay::Type() const { return Load(5005); }

BitmapResource Clay::TypeImage(bool large) const { return BitmapResource(5005, SoilsDLL::Instance(), large); }

}  // namespace Morrowfell
