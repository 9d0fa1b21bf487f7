/*
 * Describes a granular soil whose properties the user chooses. It has one class text, shares its
 * state texts with the other granular kinds and, having no typical ranges, is held to the absolute
 * limits even under strict validation.
 */
#include <soils/CustomGranularSoil.h>

#include "Texts.h"

#include <morrowfell/Units.h>
#include <morrowfell/Visitor.h>

namespace Morrowfell {

using namespace SoilsText;

// Without a peak angle, peak strength falls back on the critical 30 degrees until one is set.
CustomGranularSoil::CustomGranularSoil(const std::string& name, const std::string& notes)
    : ItemOf(name, notes, Soil::Defaults{5160, 5182, 18.0, 20.0, std::nullopt, 0.0, 30.0, 10.0, 0.3}) {}

std::vector<std::string> CustomGranularSoil::AdmissibleClasses() const { return Texts(5160, 5160); }

std::vector<std::string> CustomGranularSoil::AdmissibleStates() const { return Texts(5180, 5184); }

std::optional<Soil::TypicalRanges> CustomGranularSoil::TypicalRange() const {
  // A soil described by the user has no typical ranges: only the absolute limits apply.
  return std::nullopt;
}

BitmapResource CustomGranularSoil::PatternBitmap() const { return BitmapResource(5041, SoilsDLL::Instance()); }

std::string CustomGranularSoil::Type() const { return Load(5010); }

BitmapResource CustomGranularSoil::TypeImage(bool large) const {
  return BitmapResource(5010, SoilsDLL::Instance(), large);
}

}  // namespace Morrowfell
