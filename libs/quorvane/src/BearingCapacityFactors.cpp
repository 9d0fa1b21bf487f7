#include <quorvane/BearingCapacityFactors.h>

#include "DomainChecks.h"
#include "Texts.h"

#include <quorvane/QuorvaneDLL.h>

namespace Morrowfell {

BearingCapacityFactors::BearingCapacityFactors(const std::string& name, const std::string& notes)
    : Algorithm(name, notes) {}

Algorithm::Scalar BearingCapacityFactors::Sc(const Angle& phi, const Length& B, const Length& L) const {
  CheckedAngle(phi);
  CheckedLength(B);
  CheckedLength(L);
  return Scalar(1.0);
}

Algorithm::Scalar BearingCapacityFactors::Sq(const Angle& phi, const Length& B, const Length& L) const {
  return BearingCapacityFactors::Sc(phi, B, L);
}

Algorithm::Scalar BearingCapacityFactors::Sy(const Angle& phi, const Length& B, const Length& L) const {
  return BearingCapacityFactors::Sc(phi, B, L);
}

Algorithm::Scalar BearingCapacityFactors::Dc(const Angle& phi, const Length& /*D*/, const Length& B) const {
  CheckedAngle(phi);
  CheckedLength(B);
  return Scalar(1.0);
}

Algorithm::Scalar BearingCapacityFactors::Dq(const Angle& phi, const Length& D, const Length& B) const {
  return BearingCapacityFactors::Dc(phi, D, B);
}

Algorithm::Scalar BearingCapacityFactors::Dy(const Angle& phi, const Length& D, const Length& B) const {
  return BearingCapacityFactors::Dc(phi, D, B);
}

std::string BearingCapacityFactors::Kind() const { return QuorvaneDLL::Instance().LoadString(QuorvaneTexts::kind); }

std::string BearingCapacityFactors::Category() const {
  return QuorvaneDLL::Instance().LoadString(QuorvaneTexts::category);
}

BitmapResource BearingCapacityFactors::KindImage(bool large) const {
  return BitmapResource(QuorvaneTexts::kind_bitmap, QuorvaneDLL::Instance(), large);
}

BitmapResource BearingCapacityFactors::CategoryImage(bool large) const {
  return BitmapResource(QuorvaneTexts::kind_bitmap, QuorvaneDLL::Instance(), large);
}

CursorResource BearingCapacityFactors::DroppingCursor() const {
  return CursorResource(QuorvaneTexts::dropping_cursor, QuorvaneDLL::Instance());
}

CursorResource BearingCapacityFactors::CopyingCursor() const {
  return CursorResource(QuorvaneTexts::copying_cursor, QuorvaneDLL::Instance());
}

double BearingCapacityFactors::CheckedAngle(const Angle& phi) const { return QuorvaneDomain::CheckedAngle(*this, phi); }

double BearingCapacityFactors::CheckedLength(const Length& length) const {
  return QuorvaneDomain::CheckedLength(*this, length);
}

}  // namespace Morrowfell
