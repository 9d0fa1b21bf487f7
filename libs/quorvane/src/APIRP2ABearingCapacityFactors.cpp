#include <quorvane/APIRP2ABearingCapacityFactors.h>

#include "BearingFormulas.h"

#include <quorvane/QuorvaneDLL.h>

namespace Morrowfell {

using namespace BearingFormulas;

APIRP2ABearingCapacityFactors::APIRP2ABearingCapacityFactors(const std::string& name, const std::string& notes)
    : ItemOf(name, notes) {}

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
