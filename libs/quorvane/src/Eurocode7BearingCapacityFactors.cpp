#include <quorvane/Eurocode7BearingCapacityFactors.h>

#include "BearingFormulas.h"

#include <quorvane/QuorvaneDLL.h>

namespace Morrowfell {

using namespace BearingFormulas;

Eurocode7BearingCapacityFactors::Eurocode7BearingCapacityFactors(const std::string& name, const std::string& notes)
    : BearingCapacityFactors(name, notes) {}

Eurocode7BearingCapacityFactors::Eurocode7BearingCapacityFactors(const Eurocode7BearingCapacityFactors& other)
    : BearingCapacityFactors(other) {}

void Eurocode7BearingCapacityFactors::Swap(Eurocode7BearingCapacityFactors& other) {
  BearingCapacityFactors::Swap(other);
}

Eurocode7BearingCapacityFactors& Eurocode7BearingCapacityFactors::operator=(
    const Eurocode7BearingCapacityFactors& other) {
  if (this != &other) {
    Eurocode7BearingCapacityFactors copy(other);
    Swap(copy);
  }
  return *this;
}

Eurocode7BearingCapacityFactors::~Eurocode7BearingCapacityFactors() = default;

Eurocode7BearingCapacityFactors* Eurocode7BearingCapacityFactors::Clone() const {
  return new Eurocode7BearingCapacityFactors(*this);
}

void Eurocode7BearingCapacityFactors::Copy(const Item& other) {
  *this = dynamic_cast<const Eurocode7BearingCapacityFactors&>(other);
}

int Eurocode7BearingCapacityFactors::Accept(BaseVisitor& visitor) {
  return DispatchAccept<Eurocode7BearingCapacityFactors, BearingCapacityFactors, Algorithm>(visitor, *this);
}

int Eurocode7BearingCapacityFactors::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const Eurocode7BearingCapacityFactors, const BearingCapacityFactors, const Algorithm>(visitor,
                                                                                                              *this);
}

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
  CheckedAngle(phi);
  return Scalar(AnnexDSy(ShapeRatio(CheckedLength(B), CheckedLength(L))));
}

}  // namespace Morrowfell
