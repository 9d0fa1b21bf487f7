#include <quorvane/TerzaghiBearingCapacityFactors.h>

#include "BearingFormulas.h"

#include <quorvane/QuorvaneDLL.h>

namespace Morrowfell {

using namespace BearingFormulas;

TerzaghiBearingCapacityFactors::TerzaghiBearingCapacityFactors(const std::string& name, const std::string& notes)
    : BearingCapacityFactors(name, notes) {}

TerzaghiBearingCapacityFactors::TerzaghiBearingCapacityFactors(const TerzaghiBearingCapacityFactors& other)
    : BearingCapacityFactors(other) {}

void TerzaghiBearingCapacityFactors::Swap(TerzaghiBearingCapacityFactors& other) {
  BearingCapacityFactors::Swap(other);
}

TerzaghiBearingCapacityFactors& TerzaghiBearingCapacityFactors::operator=(const TerzaghiBearingCapacityFactors& other) {
  if (this != &other) {
    TerzaghiBearingCapacityFactors copy(other);
    Swap(copy);
  }
  return *this;
}

TerzaghiBearingCapacityFactors::~TerzaghiBearingCapacityFactors() = default;

TerzaghiBearingCapacityFactors* TerzaghiBearingCapacityFactors::Clone() const {
  return new TerzaghiBearingCapacityFactors(*this);
}

void TerzaghiBearingCapacityFactors::Copy(const Item& other) {
  *this = dynamic_cast<const TerzaghiBearingCapacityFactors&>(other);
}

int TerzaghiBearingCapacityFactors::Accept(BaseVisitor& visitor) {
  return DispatchAccept<TerzaghiBearingCapacityFactors, BearingCapacityFactors, Algorithm>(visitor, *this);
}

int TerzaghiBearingCapacityFactors::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const TerzaghiBearingCapacityFactors, const BearingCapacityFactors, const Algorithm>(visitor,
                                                                                                             *this);
}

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
  CheckedAngle(phi);
  return Scalar(TerzaghiSc(ShapeRatio(CheckedLength(B), CheckedLength(L))));
}

Algorithm::Scalar TerzaghiBearingCapacityFactors::Sq(const Angle& phi, const Length& B, const Length& L) const {
  // Terzaghi's sq is 1 for every shape.
  return BearingCapacityFactors::Sq(phi, B, L);
}

Algorithm::Scalar TerzaghiBearingCapacityFactors::Sy(const Angle& phi, const Length& B, const Length& L) const {
  CheckedAngle(phi);
  return Scalar(TerzaghiSy(ShapeRatio(CheckedLength(B), CheckedLength(L))));
}

}  // namespace Morrowfell
