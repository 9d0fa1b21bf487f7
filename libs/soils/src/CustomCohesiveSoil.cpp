/*
 * Describes a cohesive soil whose properties the user chooses. It starts from the same weights,
 * stiffness and undrained values as Clay, but has a single class text and no typical ranges, so
 * strict validation adds no test to its weights and angles.
 */
#include <soils/CustomCohesiveSoil.h>

#include "Texts.h"

#include <morrowfell/Units.h>
#include <morrowfell/Visitor.h>

namespace Morrowfell {

using namespace SoilsText;

// No peak angle is given, so the peak strength reads as the critical one, 25 degrees, until a peak
// is set.
CustomCohesiveSoil::CustomCohesiveSoil(const std::string& name, const std::string& notes)
    : ItemOf(name, notes, Soil::Defaults{5161, 5187, 18.0, 20.0, std::nullopt, 0.0, 25.0, 4.0, 0.3},
             CohesiveSoil::UndrainedDefaults{50.0, 0.0, 1.0, 0.01}) {}

std::vector<std::string> CustomCohesiveSoil::AdmissibleClasses() const { return Texts(5161, 5161); }

std::vector<std::string> CustomCohesiveSoil::AdmissibleStates() const { return Texts(5185, 5190); }

std::optional<Soil::TypicalRanges> CustomCohesiveSoil::TypicalRange() const {
  // A soil described by the user has no typical ranges: only the absolute limits apply.
  return std::nullopt;
}

BitmapResource CustomCohesiveSoil::PatternBitmap() const { return BitmapResource(5042, SoilsDLL::Instance()); }

std::string CustomCohesiveSoil::Type() const { return Load(5011); }

BitmapResource CustomCohesiveSoil::TypeImage(bool large) const {
  return BitmapResource(5011, SoilsDLL::Instance(), large);
}

}  // namespace Morrowfell
