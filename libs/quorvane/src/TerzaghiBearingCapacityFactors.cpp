/*
 * Gives Terzaghi's bearing factors and his shape factors, which vary with B/L between strip and
 * square. The angle and both lengths are checked before a formula sees them, and depth factors are
 * left to the base class. Nothing is kept between calls.
 */
#include <quorvane/TerzaghiBearingCapacityFactors.h>

#include "BearingFormulas.h"

#include <quorvane/QuorvaneDLL.h>

namespace Morrowfell {

using namespace BearingFormulas;

TerzaghiBearingCapacityFactors::TerzaghiBearingCapacityFactors(const std::string& name, const std::string& notes)
    : ItemOf(name, notes) {}

std::string TerzaghiBearingCapacityFactors::Type() const { return QuorvaneDLL::Instance().LoadString(11502); }

BitmapResource TerzaghiBearingCapacityFactors::TypeImage(bool large) const {
  return BitmapResource(11502, QuorvaneDLL::Instance(), large);
}

std::string TerzaghiBearingCapacityFactors::Description() const { return QuorvaneDLL::Instance().LoadString(11580); }

Algorithm::Scalar TerzaghiBearingCapacityFactors::Nq(const Angle& phi) const {
  return Scalar(TerzaghiNq(CheckedAngle(phi)));
}

Algorithm::Scalar TerzaghiBearingCapacityFactors::Nc(const Angle& phi) const {
  return Scalar(TerzaghiNc(CheckedAngle(phi)));
}

Algorithm::Scalar TerzaghiBearingCapacityFactors::Ny(const Angle& phi) const {
  return Scalar(TerzaghiNy(CheckedAngle(phi)));
}

Algorithm::Scalar TerzaghiBearingCapacityFactors::Sc(const Angle& phi, const Length& B, const Length& L) const {
  // sc does not depend on φ; the call is there for the DomainError it throws.
  CheckedAngle(phi);
  return Scalar(TerzaghiSc(ShapeRatio(CheckedLength(B), CheckedLength(L))));
}

Algorithm::Scalar TerzaghiBearingCapacityFactors::Sq(const Angle& phi, const Length& B, const Length& L) const {
  // Terzaghi's sq is 1 for every shape.
  return BearingCapacityFactors::Sq(phi, B, L);
}

Algorithm::Scalar TerzaghiBearingCapacityFactors::Sy(const Angle& phi, const Length& B, const Length& L) const {
  CheckedAngle(phi);
  // With r = B/L, sγ = 1 − 0.2·r: 0.998 for 1 m by 100 m and 0.8 for a square.
  return Scalar(TerzaghiSy(ShapeRatio(CheckedLength(B), CheckedLength(L))));
}

}  // namespace Morrowfell
