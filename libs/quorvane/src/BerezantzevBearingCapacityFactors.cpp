/*
 * Gives bearing factors for a pile base from the friction angle alone. Nq and Nc pass the angle
 * through the domain check and hand the radians to the shared formulas; the type name, description
 * and picture are looked up in the library's resources by number.
 */
#include <quorvane/BerezantzevBearingCapacityFactors.h>

#include "BearingFormulas.h"

#include <quorvane/QuorvaneDLL.h>

namespace Morrowfell {

using namespace BearingFormulas;

BerezantzevBearingCapacityFactors::BerezantzevBearingCapacityFactors(const std::string& name, const std::string& notes)
    : ItemOf(name, notes) {}

std::string BerezantzevBearingCapacityFactors::Type() const { return QuorvaneDLL::Instance().LoadString(11506); }

BitmapResource BerezantzevBearingCapacityFactors::TypeImage(bool large) const {
  return BitmapResource(11506, QuorvaneDLL::Instance(), large);
}

std::string BerezantzevBearingCapacityFactors::Description() const { return QuorvaneDLL::Instance().LoadString(11584); }

Algorithm::Scalar BerezantzevBearingCapacityFactors::Nq(const Angle& phi) const {
  return Scalar(BerezantzevNq(CheckedAngle(phi)));
}

Algorithm::Scalar BerezantzevBearingCapacityFactors::Nc(const Angle& phi) const {
  return Scalar(BerezantzevNc(CheckedAngle(phi)));
}

Algorithm::Scalar BerezantzevBearingCapacityFactors::Ny(const Angle& phi) const {
  // Called only for its exception: Nγ is 0 at each accepted angle, but one outside the domain is
  // still refused.
  CheckedAngle(phi);
  return Scalar(0.0);
}

}  // namespace Morrowfell
