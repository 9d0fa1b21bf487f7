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

LineSurcharge::LineSurcharge(const LineSurcharge& other) = default;

LineSurcharge::~LineSurcharge() = default;

void LineSurcharge::Swap(LineSurcharge& other) {
  Surcharge::Swap(other);
  std::swap(magnitude_, other.magnitude_);
}

bool LineSurcharge::IsValidMagnitude(const LineForce& magnitude) const {
  return InRange(magnitude, {LineForce(), kN_per_m(5000.0)});
}

void LineSurcharge::SetMagnitude(const LineForce& magnitude) {
  R::Test(*this, R::Magnitude(), magnitude, LineForce(), kN_per_m(5000.0), SIUnits::kN_per_m);
  magnitude_ = magnitude.InBaseUnits();
}

int LineSurcharge::Accept(BaseVisitor& visitor) {
  return DispatchAccept<LineSurcharge, Surcharge, DirectAction, Action, SpaceItem>(visitor, *this);
}

int LineSurcharge::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const LineSurcharge, const Surcharge, const DirectAction, const Action, const SpaceItem>(
      visitor, *this);
}

PerpLineSurcharge::PerpLineSurcharge(const std::string& name, const std::string& notes) : LineSurcharge(name, notes) {}

PerpLineSurcharge::PerpLineSurcharge(const std::string& name, const LineForce& magnitude, const Length& p1,
                                     const Length& p2, const Length& p3, const Variability& v, const std::string& notes)
    : LineSurcharge(name, magnitude, p1, p2, p3, v, notes) {}

PerpLineSurcharge::PerpLineSurcharge(const PerpLineSurcharge& other) = default;

PerpLineSurcharge& PerpLineSurcharge::operator=(const PerpLineSurcharge& other) {
  PerpLineSurcharge copy(other);
  Swap(copy);
  return *this;
}

PerpLineSurcharge::~PerpLineSurcharge() = default;

void PerpLineSurcharge::Swap(PerpLineSurcharge& other) { LineSurcharge::Swap(other); }

std::string PerpLineSurcharge::Type() const { return SurchargesDLL::Instance().LoadString(6506); }

BitmapResource PerpLineSurcharge::TypeImage(bool large) const {
  return BitmapResource(6506, SurchargesDLL::Instance(), large);
}

PerpLineSurcharge* PerpLineSurcharge::Clone() const { return new PerpLineSurcharge(*this); }

void PerpLineSurcharge::Copy(const Item& other) { *this = dynamic_cast<const PerpLineSurcharge&>(other); }

int PerpLineSurcharge::Accept(BaseVisitor& visitor) {
  return DispatchAccept<PerpLineSurcharge, LineSurcharge, Surcharge, DirectAction, Action, SpaceItem>(visitor, *this);
}

int PerpLineSurcharge::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const PerpLineSurcharge, const LineSurcharge, const Surcharge, const DirectAction, const Action,
                        const SpaceItem>(visitor, *this);
}

ParaLineSurcharge::ParaLineSurcharge(const std::string& name, const std::string& notes) : LineSurcharge(name, notes) {}

ParaLineSurcharge::ParaLineSurcharge(const std::string& name, const LineForce& magnitude, const Length& p1,
                                     const Length& p2, const Length& p3, const Variability& v, const std::string& notes)
    : LineSurcharge(name, magnitude, p1, p2, p3, v, notes) {}

ParaLineSurcharge::ParaLineSurcharge(const ParaLineSurcharge& other) = default;

ParaLineSurcharge& ParaLineSurcharge::operator=(const ParaLineSurcharge& other) {
  ParaLineSurcharge copy(other);
  Swap(copy);
  return *this;
}

ParaLineSurcharge::~ParaLineSurcharge() = default;

void ParaLineSurcharge::Swap(ParaLineSurcharge& other) { LineSurcharge::Swap(other); }

std::string ParaLineSurcharge::Type() const { return SurchargesDLL::Instance().LoadString(6507); }

BitmapResource ParaLineSurcharge::TypeImage(bool large) const {
  return BitmapResource(6507, SurchargesDLL::Instance(), large);
}

ParaLineSurcharge* ParaLineSurcharge::Clone() const { return new ParaLineSurcharge(*this); }

void ParaLineSurcharge::Copy(const Item& other) { *this = dynamic_cast<const ParaLineSurcharge&>(other); }

int ParaLineSurcharge::Accept(BaseVisitor& visitor) {
  return DispatchAccept<ParaLineSurcharge, LineSurcharge, Surcharge, DirectAction, Action, SpaceItem>(visitor, *this);
}

int ParaLineSurcharge::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const ParaLineSurcharge, const LineSurcharge, const Surcharge, const DirectAction, const Action,
                        const SpaceItem>(visitor, *this);
}

}  // namespace Morrowfell
