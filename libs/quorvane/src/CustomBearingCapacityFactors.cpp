/*
 * Serves three fixed bearing factors that the user may set, each returned unchanged whatever the
 * angle. A setter asks the matching validity check, which reads the limits shared in FactorRanges,
 * and either stores the value or throws; the factor methods then return what was last accepted.
 */
#include <quorvane/CustomBearingCapacityFactors.h>

#include "FactorRanges.h"

#include <quorvane/QuorvaneDLL.h>

namespace Morrowfell {

// The starting values are the Annex D factors for φ = 30°, rounded to two decimals.
CustomBearingCapacityFactors::CustomBearingCapacityFactors(const std::string& name, const std::string& notes)
    : ItemOf(name, notes), nq_(18.40), nc_(30.14), ny_(20.09) {}

std::string CustomBearingCapacityFactors::Type() const { return QuorvaneDLL::Instance().LoadString(11509); }

BitmapResource CustomBearingCapacityFactors::TypeImage(bool large) const {
  return BitmapResource(11509, QuorvaneDLL::Instance(), large);
}

std::string CustomBearingCapacityFactors::Description() const { return QuorvaneDLL::Instance().LoadString(11587); }

// The same constants for every angle.
Algorithm::Scalar CustomBearingCapacityFactors::Nq(const Angle& /*phi*/) const { return nq_; }

Algorithm::Scalar CustomBearingCapacityFactors::Nc(const Angle& /*phi*/) const { return nc_; }

Algorithm::Scalar CustomBearingCapacityFactors::Ny(const Angle& /*phi*/) const { return ny_; }

bool CustomBearingCapacityFactors::IsValidNq(const Scalar& nq) const {
  return FactorRanges::IsValid(nq, FactorRanges::nq);
}

// Zero is refused here, unlike for Nγ, because the lower limit of Nc is exclusive.
bool CustomBearingCapacityFactors::IsValidNc(const Scalar& nc) const {
  return FactorRanges::IsValid(nc, FactorRanges::nc);
}

bool CustomBearingCapacityFactors::IsValidNy(const Scalar& ny) const {
  return FactorRanges::IsValid(ny, FactorRanges::ny);
}

void CustomBearingCapacityFactors::SetNq(const Scalar& nq) {
  // Refuse does not return, so a value out of range leaves the stored factor as it was.
  if (!IsValidNq(nq)) FactorRanges::Refuse(*this, nq, FactorRanges::nq);
  nq_ = nq.InBaseUnits();
}

void CustomBearingCapacityFactors::SetNc(const Scalar& nc) {
  if (!IsValidNc(nc)) FactorRanges::Refuse(*this, nc, FactorRanges::nc);
  nc_ = nc.InBaseUnits();
}

void CustomBearingCapacityFactors::SetNy(const Scalar& ny) {
  if (!IsValidNy(ny)) FactorRanges::Refuse(*this, ny, FactorRanges::ny);
  ny_ = ny.InBaseUnits();
}

}  // namespace Morrowfell
