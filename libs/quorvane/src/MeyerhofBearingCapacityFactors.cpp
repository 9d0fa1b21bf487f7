/*
 * Gives the bearing, shape and depth factors of Meyerhof's method, which all take the friction
 * angle. Arguments are checked first, then the lengths are reduced to a ratio and a shared formula
 * does the arithmetic. One formula serves both sq and sγ, and another both dq and dγ, so a change
 * to either formula moves two factors at once.
 */
#include <quorvane/MeyerhofBearingCapacityFactors.h>

#include "BearingFormulas.h"

#include <quorvane/QuorvaneDLL.h>

namespace Morrowfell {

using namespace BearingFormulas;

MeyerhofBearingCapacityFactors::MeyerhofBearingCapacityFactors(const std::string& name, const std::string& notes)
    : ItemOf(name, notes) {}

std::string MeyerhofBearingCapacityFactors::Type() const { return QuorvaneDLL::Instance().LoadString(11503); }

BitmapResource MeyerhofBearingCapacityFactors::TypeImage(bool large) const {
  return BitmapResource(11503, QuorvaneDLL::Instance(), large);
}

std::string MeyerhofBearingCapacityFactors::Description() const { return QuorvaneDLL::Instance().LoadString(11581); }

Algorithm::Scalar MeyerhofBearingCapacityFactors::Nq(const Angle& phi) const {
  return Scalar(PrandtlNq(CheckedAngle(phi)));
}

Algorithm::Scalar MeyerhofBearingCapacityFactors::Nc(const Angle& phi) const {
  return Scalar(PrandtlNc(CheckedAngle(phi)));
}

Algorithm::Scalar MeyerhofBearingCapacityFactors::Ny(const Angle& phi) const {
  return Scalar(MeyerhofNy(CheckedAngle(phi)));
}

Algorithm::Scalar MeyerhofBearingCapacityFactors::Sc(const Angle& phi, const Length& B, const Length& L) const {
  const double f = CheckedAngle(phi);
  const double r = ShapeRatio(CheckedLength(B), CheckedLength(L));
  // For a square footing at 30° Kp is 3, so sc = 1 + 0.2·3·1 = 1.6.
  return Scalar(MeyerhofSc(f, r));
}

Algorithm::Scalar MeyerhofBearingCapacityFactors::Sq(const Angle& phi, const Length& B, const Length& L) const {
  const double f = CheckedAngle(phi);
  const double r = ShapeRatio(CheckedLength(B), CheckedLength(L));
  return Scalar(MeyerhofSq(f, r));
}

Algorithm::Scalar MeyerhofBearingCapacityFactors::Sy(const Angle& phi, const Length& B, const Length& L) const {
  const double f = CheckedAngle(phi);
  const double r = ShapeRatio(CheckedLength(B), CheckedLength(L));
  return Scalar(MeyerhofSq(f, r));
}

Algorithm::Scalar MeyerhofBearingCapacityFactors::Dc(const Angle& phi, const Length& D, const Length& B) const {
  const double f = CheckedAngle(phi);
  const double b = CheckedLength(B);
  // The plain ratio D/B is used, with no switch to arctan, so dc keeps growing in proportion to
  // depth. At 30° and D = B, dc = 1 + 0.2·√3 = 1.346.
  return Scalar(MeyerhofDc(f, DepthRatio(D.SIValue(), b)));
}

Algorithm::Scalar MeyerhofBearingCapacityFactors::Dq(const Angle& phi, const Length& D, const Length& B) const {
  const double f = CheckedAngle(phi);
  // B is the divisor of the ratio, so it must be known to be positive before D/B is formed.
  const double b = CheckedLength(B);
  return Scalar(MeyerhofDq(f, DepthRatio(D.SIValue(), b)));
}

Algorithm::Scalar MeyerhofBearingCapacityFactors::Dy(const Angle& phi, const Length& D, const Length& B) const {
  const double f = CheckedAngle(phi);
  const double b = CheckedLength(B);
  return Scalar(MeyerhofDq(f, DepthRatio(D.SIValue(), b)));
}

}  // namespace Morrowfell
