#include <surcharges/StripSurcharge.h>

#include "Refusal.h"

#include <morrowfell/Units.h>

namespace Morrowfell {

namespace R = SurchargeRange;

namespace {
constexpr int peak_offset_caption = 6535;

Quantity<1, -1, -2> kPa(double value) { return Quantity<1, -1, -2>(value * SIUnits::kPa.SIValue()); }
SpaceItem::Length metres(double value) { return SpaceItem::Length(value); }
}  // namespace

StripSurcharge::StripSurcharge(const std::string& name, const std::string& notes)
    : Surcharge(name, notes), magnitude_(kPa(10.0)), width_(metres(1.0)) {}

StripSurcharge::StripSurcharge(const std::string& name, const Stress& magnitude, const Length& width, const Length& p1,
                               const Length& p2, const Length& p3, const Variability& v, const std::string& notes)
    : Surcharge(name, p1, p2, p3, v, notes), magnitude_(kPa(10.0)), width_(metres(1.0)) {
  SetMagnitude(magnitude);
  SetWidth(width);
}

StripSurcharge::StripSurcharge(const StripSurcharge& other) = default;

StripSurcharge::~StripSurcharge() = default;

void StripSurcharge::Swap(StripSurcharge& other) {
  Surcharge::Swap(other);
  std::swap(magnitude_, other.magnitude_);
  std::swap(width_, other.width_);
}

bool StripSurcharge::IsValidMagnitude(const Stress& magnitude) const {
  return InRange(magnitude, {Stress(), kPa(500.0)});
}

void StripSurcharge::SetMagnitude(const Stress& magnitude) {
  R::Test(*this, R::Magnitude(), magnitude, Stress(), kPa(500.0), SIUnits::kPa);
  magnitude_ = magnitude.InBaseUnits();
}

bool StripSurcharge::IsValidWidth(const Length& width) const { return InRange(width, {Length(), metres(100.0)}, true); }

void StripSurcharge::SetWidth(const Length& width) {
  R::Test(*this, R::Width(), width, Length(), metres(100.0), SIUnits::m, true);
  width_ = width.InBaseUnits();
}

int StripSurcharge::Accept(BaseVisitor& visitor) {
  return DispatchAccept<StripSurcharge, Surcharge, DirectAction, Action, SpaceItem>(visitor, *this);
}

int StripSurcharge::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const StripSurcharge, const Surcharge, const DirectAction, const Action, const SpaceItem>(
      visitor, *this);
}

PerpStripSurcharge::PerpStripSurcharge(const std::string& name, const std::string& notes)
    : StripSurcharge(name, notes) {}

PerpStripSurcharge::PerpStripSurcharge(const std::string& name, const Stress& magnitude, const Length& width,
                                       const Length& p1, const Length& p2, const Length& p3, const Variability& v,
                                       const std::string& notes)
    : StripSurcharge(name, magnitude, width, p1, p2, p3, v, notes) {}

PerpStripSurcharge::PerpStripSurcharge(const PerpStripSurcharge& other) = default;

PerpStripSurcharge& PerpStripSurcharge::operator=(const PerpStripSurcharge& other) {
  PerpStripSurcharge copy(other);
  Swap(copy);
  return *this;
}

PerpStripSurcharge::~PerpStripSurcharge() = default;

void PerpStripSurcharge::Swap(PerpStripSurcharge& other) { StripSurcharge::Swap(other); }

std::string PerpStripSurcharge::Type() const { return SurchargesDLL::Instance().LoadString(6509); }

BitmapResource PerpStripSurcharge::TypeImage(bool large) const {
  return BitmapResource(6509, SurchargesDLL::Instance(), large);
}

PerpStripSurcharge* PerpStripSurcharge::Clone() const { return new PerpStripSurcharge(*this); }

void PerpStripSurcharge::Copy(const Item& other) { *this = dynamic_cast<const PerpStripSurcharge&>(other); }

int PerpStripSurcharge::Accept(BaseVisitor& visitor) {
  return DispatchAccept<PerpStripSurcharge, StripSurcharge, Surcharge, DirectAction, Action, SpaceItem>(visitor, *this);
}

int PerpStripSurcharge::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const PerpStripSurcharge, const StripSurcharge, const Surcharge, const DirectAction,
                        const Action, const SpaceItem>(visitor, *this);
}

ParaStripSurcharge::ParaStripSurcharge(const std::string& name, const std::string& notes)
    : StripSurcharge(name, notes) {}

ParaStripSurcharge::ParaStripSurcharge(const std::string& name, const Stress& magnitude, const Length& width,
                                       const Length& p1, const Length& p2, const Length& p3, const Variability& v,
                                       const std::string& notes)
    : StripSurcharge(name, magnitude, width, p1, p2, p3, v, notes) {}

ParaStripSurcharge::ParaStripSurcharge(const ParaStripSurcharge& other) = default;

ParaStripSurcharge& ParaStripSurcharge::operator=(const ParaStripSurcharge& other) {
  ParaStripSurcharge copy(other);
  Swap(copy);
  return *this;
}

ParaStripSurcharge::~ParaStripSurcharge() = default;

void ParaStripSurcharge::Swap(ParaStripSurcharge& other) { StripSurcharge::Swap(other); }

std::string ParaStripSurcharge::Type() const { return SurchargesDLL::Instance().LoadString(6510); }

BitmapResource ParaStripSurcharge::TypeImage(bool large) const {
  return BitmapResource(6510, SurchargesDLL::Instance(), large);
}

ParaStripSurcharge* ParaStripSurcharge::Clone() const { return new ParaStripSurcharge(*this); }

void ParaStripSurcharge::Copy(const Item& other) { *this = dynamic_cast<const ParaStripSurcharge&>(other); }

int ParaStripSurcharge::Accept(BaseVisitor& visitor) {
  return DispatchAccept<ParaStripSurcharge, StripSurcharge, Surcharge, DirectAction, Action, SpaceItem>(visitor, *this);
}

int ParaStripSurcharge::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const ParaStripSurcharge, const StripSurcharge, const Surcharge, const DirectAction,
                        const Action, const SpaceItem>(visitor, *this);
}

RampSurcharge::RampSurcharge(const std::string& name, const std::string& notes) : ParaStripSurcharge(name, notes) {}

RampSurcharge::RampSurcharge(const std::string& name, const Stress& magnitude, const Length& width, const Length& p1,
                             const Length& p2, const Length& p3, const Variability& v, const std::string& notes)
    : ParaStripSurcharge(name, magnitude, width, p1, p2, p3, v, notes) {}

RampSurcharge::RampSurcharge(const RampSurcharge& other) = default;

RampSurcharge& RampSurcharge::operator=(const RampSurcharge& other) {
  RampSurcharge copy(other);
  Swap(copy);
  return *this;
}

RampSurcharge::~RampSurcharge() = default;

void RampSurcharge::Swap(RampSurcharge& other) { ParaStripSurcharge::Swap(other); }

std::string RampSurcharge::Type() const { return SurchargesDLL::Instance().LoadString(6512); }

BitmapResource RampSurcharge::TypeImage(bool large) const {
  return BitmapResource(6512, SurchargesDLL::Instance(), large);
}

RampSurcharge* RampSurcharge::Clone() const { return new RampSurcharge(*this); }

void RampSurcharge::Copy(const Item& other) { *this = dynamic_cast<const RampSurcharge&>(other); }

int RampSurcharge::Accept(BaseVisitor& visitor) {
  return DispatchAccept<RampSurcharge, ParaStripSurcharge, StripSurcharge, Surcharge, DirectAction, Action, SpaceItem>(
      visitor, *this);
}

int RampSurcharge::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const RampSurcharge, const ParaStripSurcharge, const StripSurcharge, const Surcharge,
                        const DirectAction, const Action, const SpaceItem>(visitor, *this);
}

TriangularSurcharge::TriangularSurcharge(const std::string& name, const std::string& notes)
    : ParaStripSurcharge(name, notes), peakOffset_(metres(0.5)) {}

TriangularSurcharge::TriangularSurcharge(const std::string& name, const Stress& magnitude, const Length& width,
                                         const Length& peakOffset, const Length& p1, const Length& p2, const Length& p3,
                                         const Variability& v, const std::string& notes)
    : ParaStripSurcharge(name, magnitude, width, p1, p2, p3, v, notes), peakOffset_(metres(0.5)) {
  SetPeakOffset(peakOffset);
}

bool TriangularSurcharge::IsValidPeakOffset(const Length& offset) const {
  return InRange(offset, {Length(), metres(100.0)});
}

// Not tested against the width: the width may be edited afterwards.
void TriangularSurcharge::SetPeakOffset(const Length& offset) {
  R::Test(*this, R::Own(peak_offset_caption), offset, Length(), metres(100.0), SIUnits::m);
  peakOffset_ = offset.InBaseUnits();
}

TriangularSurcharge::TriangularSurcharge(const TriangularSurcharge& other) = default;

TriangularSurcharge& TriangularSurcharge::operator=(const TriangularSurcharge& other) {
  TriangularSurcharge copy(other);
  Swap(copy);
  return *this;
}

TriangularSurcharge::~TriangularSurcharge() = default;

void TriangularSurcharge::Swap(TriangularSurcharge& other) {
  ParaStripSurcharge::Swap(other);
  std::swap(peakOffset_, other.peakOffset_);
}

std::string TriangularSurcharge::Type() const { return SurchargesDLL::Instance().LoadString(6513); }

BitmapResource TriangularSurcharge::TypeImage(bool large) const {
  return BitmapResource(6513, SurchargesDLL::Instance(), large);
}

TriangularSurcharge* TriangularSurcharge::Clone() const { return new TriangularSurcharge(*this); }

void TriangularSurcharge::Copy(const Item& other) { *this = dynamic_cast<const TriangularSurcharge&>(other); }

int TriangularSurcharge::Accept(BaseVisitor& visitor) {
  return DispatchAccept<TriangularSurcharge, ParaStripSurcharge, StripSurcharge, Surcharge, DirectAction, Action,
                        SpaceItem>(visitor, *this);
}

int TriangularSurcharge::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const TriangularSurcharge, const ParaStripSurcharge, const StripSurcharge, const Surcharge,
                        const DirectAction, const Action, const SpaceItem>(visitor, *this);
}

}  // namespace Morrowfell
