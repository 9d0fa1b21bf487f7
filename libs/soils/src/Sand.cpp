/*
 * Describes sand to Soil and adds one property of its own, the carbonate content. That value
 * follows the pattern of the Soil setters: test, refuse with the limits in the message, then store
 * in base units.
 */
#include <soils/Sand.h>

#include "Texts.h"

#include <morrowfell/Units.h>
#include <morrowfell/Visitor.h>

namespace Morrowfell {

using namespace SoilsText;

Sand::Sand(const std::string& name, const std::string& notes)
    : ItemOf(name, notes, Soil::Defaults{5111, 5182, 17.0, 20.0, 35.0, 0.0, 32.0, 15.0, 0.3}), carbonate_(0.0) {}

// The content is a fraction, not a percentage: 25 % is passed as 0.25, and 25 would be refused.
Soil::Limits<Soil::Scalar> Sand::CarbonateContentLimits() { return {Scalar(0.0), Scalar(1.0)}; }

Soil::Scalar Sand::CarbonateContent() const { return carbonate_; }

bool Sand::IsValidCarbonateContent(const Scalar& fraction) const {
  // The flag false lets the lower limit in, as it must: the content starts at 0.
  return InRange(fraction, CarbonateContentLimits(), false);
}

void Sand::SetCarbonateContent(const Scalar& fraction) {
  if (!IsValidCarbonateContent(fraction)) Refuse(carbonate_content, fraction, CarbonateContentLimits(), false);
  carbonate_ = fraction.InBaseUnits();
}

std::vector<std::string> Sand::AdmissibleClasses() const { return Texts(5110, 5115); }

std::vector<std::string> Sand::AdmissibleStates() const { return Texts(5180, 5184); }

std::optional<Soil::TypicalRanges> Sand::TypicalRange() const {
  return TypicalRanges{{Weight(14.0, SIUnits::kN_per_m3), Weight(20.0, SIUnits::kN_per_m3)},
                       {Weight(17.0, SIUnits::kN_per_m3), Weight(22.0, SIUnits::kN_per_m3)},
                       {Angle(28), Angle(45)}};
}

BitmapResource Sand::PatternBitmap() const { return BitmapResource(5033, SoilsDLL::Instance()); }

std::string Sand::Type() const { return Load(5002); }

BitmapResource Sand::TypeImage(bool large) const { return BitmapResource(5002, SoilsDLL::Instance(), large); }

}  // namespace Morrowfell
