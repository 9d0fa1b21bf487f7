#include <quorvane/APIRP2ABearingCapacityFactors.h>

#include "BearingFormulas.h"

#include <quorvane/QuorvaneDLL.h>

namespace Morrowfell {

using namespace BearingFormulas;

APIRP2ABearingCapacityFactors::APIRP2ABearingCapacityFactors(const std::string& name, const std::string& notes)
    : BearingCapacityFactors(name, notes) {}

APIRP2ABearingCapacityFactors::APIRP2ABearingCapacityFactors(const APIRP2ABearingCapacityFactors& other)
    : BearingCapacityFactors(other) {}

void APIRP2ABearingCapacityFactors::Swap(APIRP2ABearingCapacityFactors& other) { BearingCapacityFactors::Swap(other); }

APIRP2ABearingCapacityFactors& APIRP2ABearingCapacityFactors::operator=(const APIRP2ABearingCapacityFactors& other) {
  if (this != &other) {
    APIRP2ABearingCapacityFactors copy(other);
    Swap(copy);
  }
  return *this;
}

APIRP2ABearingCapacityFactors::~APIRP2ABearingCapacityFactors() = default;

APIRP2ABearingCapacityFactors* APIRP2ABearingCapacityFactors::Clone() const {
  return new APIRP2ABearingCapacityFactors(*this);
}

void APIRP2ABearingCapacityFactors::Copy(const Item& other) {
  *this = dynamic_cast<const APIRP2ABearingCapacityFactors&>(other);
}

int APIRP2ABearingCapacityFactors::Accept(BaseVisitor& visitor) {
  return DispatchAccept<APIRP2ABearingCapacityFactors, BearingCapacityFactors, Algorithm>(visitor, *this);
}

int APIRP2ABearingCapacityFactors::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const APIRP2ABearingCapacityFactors, const BearingCapacityFactors, const Algorithm>(visitor,
                                                                                                            *this);
}

std::string APIRP2ABearingCapacityFactors::Type() const { return QuorvaneDLL::Instance().LoadString(11507); }

BitmapResource APIRP2ABearingCapacityFactors::TypeImage(bool large) const {
  return BitmapResource(11507, QuorvaneDLL::Instance(), large);
}

std::string APIRP2ABearingCapacityFactors::Description() const { return QuorvaneDLL::Instance().LoadString(11585); }

Algorithm::Scalar APIRP2ABearingCapacityFactors::Nq(const Angle& phi) const { return Scalar(APINq(CheckedAngle(phi))); }

Algorithm::Scalar APIRP2ABearingCapacityFactors::Nc(const Angle& phi) const {
  CheckedAngle(phi);
  return Scalar(9.0);
}

Algorithm::Scalar APIRP2ABearingCapacityFactors::Ny(const Angle& phi) const {
  CheckedAngle(phi);
  return Scalar(0.0);
}

}  // namespace Morrowfell
