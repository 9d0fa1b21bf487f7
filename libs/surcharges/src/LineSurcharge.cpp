#include <surcharges/LineSurcharge.h>

#include "Refusal.h"

#include <morrowfell/Units.h>

namespace Morrowfell {

namespace R = SurchargeRange;

namespace {
Quantity<1, 0, -2> kN_per_m(double value) { return Quantity<1, 0, -2>(value * SIUnits::kN_per_m.SIValue()); }
}  // namespace

LineSurcharge::LineSurcharge(const std::string& name, const std::string& notes)
    : Surcharge(name, notes), magnitude_(kN_per_m(10.0)) {}

LineSurcharge::LineSurcharge(const std::string& name, const LineForce& magnitude, const Length& p1, const Length& p2,
                             const Length& p3, const Variability& v, const std::string& notes)
    : Surcharge(name, p1, p2, p3, v, notes), magnitude_(kN_per_m(10.0)) {
  SetMagnitude(magnitude);
}

bool LineSurcharge::IsValidMagnitude(const LineForce& magnitude) const {
  return InRange(magnitude, {LineForce(), kN_per_m(5000.0)});
}

void LineSurcharge::SetMagnitude(const LineForce& magnitude) {
  R::Test(*this, R::Magnitude(), magnitude, LineForce(), kN_per_m(5000.0), SIUnits::kN_per_m);
  magnitude_ = magnitude.InBaseUnits();
}

PerpLineSurcharge::PerpLineSurcharge(const std::string& name, const std::string& notes) : ItemOf(name, notes) {}

PerpLineSurcharge::PerpLineSurcharge(const std::string& name, const LineForce& magnitude, const Length& p1,
                                     const Length& p2, const Length& p3, const Variability& v, const std::string& notes)
    : ItemOf(name, magnitude, p1, p2, p3, v, notes) {}

std::string PerpLineSurcharge::Type() const { return SurchargesDLL::Instance().LoadString(6506); }

BitmapResource PerpLineSurcharge::TypeImage(bool large) const {
  return BitmapResource(6506, SurchargesDLL::Instance(), large);
}

ParaLineSurcharge::ParaLineSurcharge(const std::string& name, const std::string& notes) : ItemOf(name, notes) {}

ParaLineSurcharge::ParaLineSurcharge(const std::string& name, const LineForce& magnitude, const Length& p1,
                                     const Length& p2, const Length& p3, const Variability& v, const std::string& notes)
    : ItemOf(name, magnitude, p1, p2, p3, v, notes) {}

std::string ParaLineSurcharge::Type() const { return SurchargesDLL::Instance().LoadString(6507); }

BitmapResource ParaLineSurcharge::TypeImage(bool large) const {
  return BitmapResource(6507, SurchargesDLL::Instance(), large);
}

}  // namespace Morrowfell
