/*
 * Gives the bearing and shape factors of EN 1997-1 Annex D. Each factor method validates its
 * arguments, then passes radians or the ratio of the two lengths, or both, to a stateless formula.
 * Depth factors are not overridden here, so they come from the base class, which yields 1.
 */
#include <quorvane/Eurocode7BearingCapacityFactors.h>

#include "BearingFormulas.h"

#include <quorvane/QuorvaneDLL.h>

namespace Morrowfell {

using namespace BearingFormulas;

Eurocode7BearingCapacityFactors::Eurocode7BearingCapacityFactors(const std::string& name, const std::string& notes)
    : ItemOf(name, notes) {}

std::string Eurocode7BearingCapacityFactors::Type() const { return QuorvaneDLL::Instance().LoadString(11508); }

BitmapResource Eurocode7BearingCapacityFactors::TypeImage(bool large) const {
  return BitmapResource(11508, QuorvaneDLL::Instance(), large);
}

std::string Eurocode7BearingCapacityFactors::Description() const { return QuorvaneDLL::Instance().LoadString(11586); }

Algorithm::Scalar Eurocode7BearingCapacityFactors::Nq(const Angle& phi) const {
  return Scalar(PrandtlNq(CheckedAngle(phi)));
}

Algorithm::Scalar Eurocode7BearingCapacityFactors::Nc(const Angle& phi) const {
  return Scalar(PrandtlNc(CheckedAngle(phi)));
}

Algorithm::Scalar Eurocode7BearingCapacityFactors::Ny(const Angle& phi) const {
  // At 30° this is 2·(18.401 − 1)·tan 30° = 20.09.
  return Scalar(AnnexDNy(CheckedAngle(phi)));
}

Algorithm::Scalar Eurocode7BearingCapacityFactors::Sc(const Angle& phi, const Length& B, const Length& L) const {
  const double f = CheckedAngle(phi);
  const double r = ShapeRatio(CheckedLength(B), CheckedLength(L));
  return Scalar(AnnexDSc(f, r));
}

Algorithm::Scalar Eurocode7BearingCapacityFactors::Sq(const Angle& phi, const Length& B, const Length& L) const {
  const double f = CheckedAngle(phi);
  const double r = ShapeRatio(CheckedLength(B), CheckedLength(L));
  return Scalar(AnnexDSq(f, r));
}

Algorithm::Scalar Eurocode7BearingCapacityFactors::Sy(const Angle& phi, const Length& B, const Length& L) const {
  // The angle does not enter sγ = 1 − 0.3·r, which is 0.7 for a square; it is checked so that the
  // three shape factors refuse the same input.
  CheckedAngle(phi);
  return Scalar(AnnexDSy(ShapeRatio(CheckedLength(B), CheckedLength(L))));
}

}  // namespace Morrowfell
