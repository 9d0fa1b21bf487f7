#include <quorvane/BearingCapacityAlgorithm.h>

#include "BearingFormulas.h"
#include "DomainChecks.h"
#include "FactorRanges.h"
#include "Texts.h"

#include <quorvane/QuorvaneDLL.h>
#include <quorvane/VesicBearingCapacityFactors.h>

namespace Morrowfell {

using namespace BearingFormulas;
using QuorvaneDomain::CheckedAngle;
using QuorvaneDomain::CheckedLength;

namespace {
enum Method : unsigned {
  user_defined = 0,
  terzaghi = 1,
  meyerhof = 2,
  brinch_hansen = 3,
  vesic_1973 = 4,
  vesic_1977 = 5,
  berezantzev = 6,
  api = 7,
  annex_d = 8,
  method_count = 9
};
}  // namespace

BearingCapacityAlgorithm::BearingCapacityAlgorithm(const std::string& name, unsigned option, const std::string& notes)
    : ItemOf(name, option, notes), custom_nq_(18.40), custom_ny_(20.09), custom_nc_(30.14) {
  CheckOption();
}

std::string BearingCapacityAlgorithm::Type() const { return QuorvaneDLL::Instance().LoadString(11510); }

BitmapResource BearingCapacityAlgorithm::TypeImage(bool large) const {
  return BitmapResource(11501, QuorvaneDLL::Instance(), large);
}

std::string BearingCapacityAlgorithm::Description() const { return QuorvaneDLL::Instance().LoadString(11588); }

std::string BearingCapacityAlgorithm::Category() const {
  return QuorvaneDLL::Instance().LoadString(QuorvaneTexts::category);
}

CursorResource BearingCapacityAlgorithm::DroppingCursor() const {
  return CursorResource(QuorvaneTexts::dropping_cursor, QuorvaneDLL::Instance());
}

CursorResource BearingCapacityAlgorithm::CopyingCursor() const {
  return CursorResource(QuorvaneTexts::copying_cursor, QuorvaneDLL::Instance());
}

std::vector<std::string> BearingCapacityAlgorithm::OptionNames() const {
  const QuorvaneDLL& texts = QuorvaneDLL::Instance();
  std::vector<std::string> names;
  for (unsigned k = 0; k < method_count; ++k) {
    names.push_back(texts.LoadString(QuorvaneTexts::first_option + static_cast<int>(k)));
  }
  return names;
}

Algorithm::Scalar BearingCapacityAlgorithm::Nq(const Angle& phi) const {
  if (Option() == user_defined) return custom_nq_;
  const double f = CheckedAngle(*this, phi);
  switch (Option()) {
    case terzaghi: return Scalar(TerzaghiNq(f));
    case vesic_1977:
      return Scalar(Vesic77Nq(f, VesicBearingCapacityFactors::default_k0, VesicBearingCapacityFactors::default_irr));
    case berezantzev: return Scalar(BerezantzevNq(f));
    case api: return Scalar(APINq(f));
    default:  // Meyerhof, Brinch Hansen, Vesic (1973) and Annex D share Prandtl's Nq
      return Scalar(PrandtlNq(f));
  }
}

Algorithm::Scalar BearingCapacityAlgorithm::Ny(const Angle& phi) const {
  if (Option() == user_defined) return custom_ny_;
  const double f = CheckedAngle(*this, phi);
  switch (Option()) {
    case terzaghi: return Scalar(TerzaghiNy(f));
    case meyerhof: return Scalar(MeyerhofNy(f));
    case brinch_hansen: return Scalar(HansenNy(f));
    case vesic_1973: return Scalar(Vesic73Ny(f));
    case annex_d: return Scalar(AnnexDNy(f));
    default:  // the pile-base methods have no Nγ
      return Scalar(0.0);
  }
}

Algorithm::Scalar BearingCapacityAlgorithm::Nc(const Angle& phi) const {
  if (Option() == user_defined) return custom_nc_;
  const double f = CheckedAngle(*this, phi);
  switch (Option()) {
    case terzaghi: return Scalar(TerzaghiNc(f));
    case vesic_1977: return Scalar(Vesic77Nc(f, VesicBearingCapacityFactors::default_irr));
    case berezantzev: return Scalar(BerezantzevNc(f));
    case api: return Scalar(9.0);
    default: return Scalar(PrandtlNc(f));
  }
}

Algorithm::Scalar BearingCapacityAlgorithm::Sc(const Angle& phi, const Length& B, const Length& L) const {
  if (Option() == user_defined) return Scalar(1.0);
  const double f = CheckedAngle(*this, phi);
  const double r = ShapeRatio(CheckedLength(*this, B), CheckedLength(*this, L));
  switch (Option()) {
    case terzaghi: return Scalar(TerzaghiSc(r));
    case meyerhof: return Scalar(MeyerhofSc(f, r));
    case brinch_hansen: return Scalar(HansenSc(f, r));
    case vesic_1973: return Scalar(1.0 + PrandtlNq(f) / PrandtlNc(f) * r);
    case annex_d: return Scalar(AnnexDSc(f, r));
    default: return Scalar(1.0);
  }
}

Algorithm::Scalar BearingCapacityAlgorithm::Sq(const Angle& phi, const Length& B, const Length& L) const {
  if (Option() == user_defined) return Scalar(1.0);
  const double f = CheckedAngle(*this, phi);
  const double r = ShapeRatio(CheckedLength(*this, B), CheckedLength(*this, L));
  switch (Option()) {
    case meyerhof: return Scalar(MeyerhofSq(f, r));
    case brinch_hansen: return Scalar(HansenSq(f, r));
    case vesic_1973: return Scalar(Vesic73Sq(f, r));
    case annex_d: return Scalar(AnnexDSq(f, r));
    default:  // Terzaghi's sq is 1; the pile-base methods have no shape factors
      return Scalar(1.0);
  }
}

Algorithm::Scalar BearingCapacityAlgorithm::Sy(const Angle& phi, const Length& B, const Length& L) const {
  if (Option() == user_defined) return Scalar(1.0);
  const double f = CheckedAngle(*this, phi);
  const double r = ShapeRatio(CheckedLength(*this, B), CheckedLength(*this, L));
  switch (Option()) {
    case terzaghi: return Scalar(TerzaghiSy(r));
    case meyerhof: return Scalar(MeyerhofSq(f, r));
    case brinch_hansen:
    case vesic_1973: return Scalar(HansenSy(r));
    case annex_d: return Scalar(AnnexDSy(r));
    default: return Scalar(1.0);
  }
}

Algorithm::Scalar BearingCapacityAlgorithm::Dc(const Angle& phi, const Length& D, const Length& B) const {
  if (Option() == user_defined) return Scalar(1.0);
  const double f = CheckedAngle(*this, phi);
  const double b = CheckedLength(*this, B);
  switch (Option()) {
    case meyerhof: return Scalar(MeyerhofDc(f, DepthRatio(D.SIValue(), b)));
    case brinch_hansen: return Scalar(HansenDc(DepthParameter(D.SIValue(), b)));
    case vesic_1973: return Scalar(Vesic73Dc(f, DepthParameter(D.SIValue(), b)));
    default:  // Terzaghi, Annex D and the pile-base methods have no depth factors
      return Scalar(1.0);
  }
}

Algorithm::Scalar BearingCapacityAlgorithm::Dq(const Angle& phi, const Length& D, const Length& B) const {
  if (Option() == user_defined) return Scalar(1.0);
  const double f = CheckedAngle(*this, phi);
  const double b = CheckedLength(*this, B);
  switch (Option()) {
    case meyerhof: return Scalar(MeyerhofDq(f, DepthRatio(D.SIValue(), b)));
    case brinch_hansen:
    case vesic_1973: return Scalar(HansenDq(f, DepthParameter(D.SIValue(), b)));
    default: return Scalar(1.0);
  }
}

Algorithm::Scalar BearingCapacityAlgorithm::Dy(const Angle& phi, const Length& D, const Length& B) const {
  if (Option() == user_defined) return Scalar(1.0);
  const double f = CheckedAngle(*this, phi);
  const double b = CheckedLength(*this, B);
  if (Option() == meyerhof) return Scalar(MeyerhofDq(f, DepthRatio(D.SIValue(), b)));
  return Scalar(1.0);
}

Algorithm::Scalar BearingCapacityAlgorithm::CustomNq() const { return custom_nq_; }

Algorithm::Scalar BearingCapacityAlgorithm::CustomNy() const { return custom_ny_; }

Algorithm::Scalar BearingCapacityAlgorithm::CustomNc() const { return custom_nc_; }

bool BearingCapacityAlgorithm::IsValidCustomNq(const Scalar& nq) const {
  return FactorRanges::IsValid(nq, FactorRanges::nq);
}

bool BearingCapacityAlgorithm::IsValidCustomNy(const Scalar& ny) const {
  return FactorRanges::IsValid(ny, FactorRanges::ny);
}

bool BearingCapacityAlgorithm::IsValidCustomNc(const Scalar& nc) const {
  return FactorRanges::IsValid(nc, FactorRanges::nc);
}

void BearingCapacityAlgorithm::SetCustomNq(const Scalar& nq) {
  if (!IsValidCustomNq(nq)) FactorRanges::Refuse(*this, nq, FactorRanges::nq);
  custom_nq_ = nq.InBaseUnits();
  UseCustomValues();
}

void BearingCapacityAlgorithm::SetCustomNy(const Scalar& ny) {
  if (!IsValidCustomNy(ny)) FactorRanges::Refuse(*this, ny, FactorRanges::ny);
  custom_ny_ = ny.InBaseUnits();
  UseCustomValues();
}

void BearingCapacityAlgorithm::SetCustomNc(const Scalar& nc) {
  if (!IsValidCustomNc(nc)) FactorRanges::Refuse(*this, nc, FactorRanges::nc);
  custom_nc_ = nc.InBaseUnits();
  UseCustomValues();
}

}  // namespace Morrowfell
