/*
 * Gives the bearing, shape and depth factors of a shallow footing by Hansen's formulas, with Nq
 * and Nc taken from the shared Prandtl functions. The methods that compute a value check their
 * arguments first, reduce two lengths to one ratio or depth parameter, and pass plain numbers to a
 * formula. Nothing is stored between calls, so their order does not matter.
 */
#include <quorvane/BrinchHansenBearingCapacityFactors.h>

#include "BearingFormulas.h"

#include <quorvane/QuorvaneDLL.h>

namespace Morrowfell {

using namespace BearingFormulas;

BrinchHansenBearingCapacityFactors::BrinchHansenBearingCapacityFactors(const std::string& name,
                                                                       const std::string& notes)
    : ItemOf(name, notes) {}

std::string BrinchHansenBearingCapacityFactors::Type() const { return QuorvaneDLL::Instance().LoadString(11504); }

BitmapResource BrinchHansenBearingCapacityFactors::TypeImage(bool large) const {
  return BitmapResource(11504, QuorvaneDLL::Instance(), large);
}

std::string BrinchHansenBearingCapacityFactors::Description() const {
  return QuorvaneDLL::Instance().LoadString(11582);
}

Algorithm::Scalar BrinchHansenBearingCapacityFactors::Nq(const Angle& phi) const {
  return Scalar(PrandtlNq(CheckedAngle(phi)));
}

Algorithm::Scalar BrinchHansenBearingCapacityFactors::Nc(const Angle& phi) const {
  return Scalar(PrandtlNc(CheckedAngle(phi)));
}

Algorithm::Scalar BrinchHansenBearingCapacityFactors::Ny(const Angle& phi) const {
  return Scalar(HansenNy(CheckedAngle(phi)));
}

Algorithm::Scalar BrinchHansenBearingCapacityFactors::Sc(const Angle& phi, const Length& B, const Length& L) const {
  const double f = CheckedAngle(phi);
  const double r = ShapeRatio(CheckedLength(B), CheckedLength(L));
  return Scalar(HansenSc(f, r));
}

Algorithm::Scalar BrinchHansenBearingCapacityFactors::Sq(const Angle& phi, const Length& B, const Length& L) const {
  const double f = CheckedAngle(phi);
  const double r = ShapeRatio(CheckedLength(B), CheckedLength(L));
  // At φ = 30° and r = 0.01, sq is 1 + 0.01·sin 30° = 1.005.
  return Scalar(HansenSq(f, r));
}

Algorithm::Scalar BrinchHansenBearingCapacityFactors::Sy(const Angle& phi, const Length& B, const Length& L) const {
  // The formula for sγ takes no angle, so this call only keeps the domain the same as for the
  // other factors.
  CheckedAngle(phi);
  return Scalar(HansenSy(ShapeRatio(CheckedLength(B), CheckedLength(L))));
}

Algorithm::Scalar BrinchHansenBearingCapacityFactors::Dc(const Angle& phi, const Length& D, const Length& B) const {
  CheckedAngle(phi);
  const double b = CheckedLength(B);
  // D is not passed through CheckedLength because a depth of zero or less is allowed and counts as
  // 0. For D = 2 m and B = 1 m, k = arctan 2 = 1.107 and dc = 1 + 0.4·1.107 = 1.443.
  return Scalar(HansenDc(DepthParameter(D.SIValue(), b)));
}

Algorithm::Scalar BrinchHansenBearingCapacityFactors::Dq(const Angle& phi, const Length& D, const Length& B) const {
  const double f = CheckedAngle(phi);
  const double b = CheckedLength(B);
  return Scalar(HansenDq(f, DepthParameter(D.SIValue(), b)));
}

Algorithm::Scalar BrinchHansenBearingCapacityFactors::Dy(const Angle& phi, const Length& D, const Length& B) const {
  // Hansen's dγ is 1 at every depth.
  return BearingCapacityFactors::Dy(phi, D, B);
}

}  // namespace Morrowfell
