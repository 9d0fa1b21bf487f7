#include <surcharges/PointSurcharge.h>

#include "Refusal.h"

#include <morrowfell/Units.h>

namespace Morrowfell {

namespace R = SurchargeRange;

namespace {
Action::Force kN(double value) { return Action::Force(value * SIUnits::kN.SIValue()); }
}  // namespace

PointSurcharge::PointSurcharge(const std::string& name, const std::string& notes)
    : ItemOf(name, notes), magnitude_(kN(100.0)) {}

PointSurcharge::PointSurcharge(const std::string& name, const Force& magnitude, const Length& p1, const Length& p2,
                               const Length& p3, const Variability& v, const std::string& notes)
    : ItemOf(name, p1, p2, p3, v, notes), magnitude_(kN(100.0)) {
  SetMagnitude(magnitude);
}

bool PointSurcharge::IsValidMagnitude(const Force& magnitude) const {
  return InRange(magnitude, {Force(), kN(50000.0)});
}

void PointSurcharge::SetMagnitude(const Force& magnitude) {
  R::Test(*this, R::Magnitude(), magnitude, Force(), kN(50000.0), SIUnits::kN);
  magnitude_ = magnitude.InBaseUnits();
}

// The one surcharge that is also a vertical action: its force acts downwards.
Action::Force PointSurcharge::F_z() const { return magnitude_; }

std::string PointSurcharge::Type() const { return SurchargesDLL::Instance().LoadString(6508); }

BitmapResource PointSurcharge::TypeImage(bool large) const {
  return BitmapResource(6508, SurchargesDLL::Instance(), large);
}

}  // namespace Morrowfell
