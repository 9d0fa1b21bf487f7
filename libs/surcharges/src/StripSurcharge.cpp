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

PerpStripSurcharge::PerpStripSurcharge(const std::string& name, const std::string& notes) : ItemOf(name, notes) {}

PerpStripSurcharge::PerpStripSurcharge(const std::string& name, const Stress& magnitude, const Length& width,
                                       const Length& p1, const Length& p2, const Length& p3, const Variability& v,
                                       const std::string& notes)
    : ItemOf(name, magnitude, width, p1, p2, p3, v, notes) {}

std::string PerpStripSurcharge::Type() const { return SurchargesDLL::Instance().LoadString(6509); }

BitmapResource PerpStripSurcharge::TypeImage(bool large) const {
  return BitmapResource(6509, SurchargesDLL::Instance(), large);
}

ParaStripSurcharge::ParaStripSurcharge(const std::string& name, const std::string& notes) : ItemOf(name, notes) {}

ParaStripSurcharge::ParaStripSurcharge(const std::string& name, const Stress& magnitude, const Length& width,
                                       const Length& p1, const Length& p2, const Length& p3, const Variability& v,
                                       const std::string& notes)
    : ItemOf(name, magnitude, width, p1, p2, p3, v, notes) {}

std::string ParaStripSurcharge::Type() const { return SurchargesDLL::Instance().LoadString(6510); }

BitmapResource ParaStripSurcharge::TypeImage(bool large) const {
  return BitmapResource(6510, SurchargesDLL::Instance(), large);
}

RampSurcharge::RampSurcharge(const std::string& name, const std::string& notes) : ItemOf(name, notes) {}

RampSurcharge::RampSurcharge(const std::string& name, const Stress& magnitude, const Length& width, const Length& p1,
                             const Length& p2, const Length& p3, const Variability& v, const std::string& notes)
    : ItemOf(name, magnitude, width, p1, p2, p3, v, notes) {}

std::string RampSurcharge::Type() const { return SurchargesDLL::Instance().LoadString(6512); }

BitmapResource RampSurcharge::TypeImage(bool large) const {
  return BitmapResource(6512, SurchargesDLL::Instance(), large);
}

TriangularSurcharge::TriangularSurcharge(const std::string& name, const std::string& notes)
    : ItemOf(name, notes), peakOffset_(metres(0.5)) {}

TriangularSurcharge::TriangularSurcharge(const std::string& name, const Stress& magnitude, const Length& width,
                                         const Length& peakOffset, const Length& p1, const Length& p2, const Length& p3,
                                         const Variability& v, const std::string& notes)
    : ItemOf(name, magnitude, width, p1, p2, p3, v, notes), peakOffset_(metres(0.5)) {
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

std::string TriangularSurcharge::Type() const { return SurchargesDLL::Instance().LoadString(6513); }

BitmapResource TriangularSurcharge::TypeImage(bool large) const {
  return BitmapResource(6513, SurchargesDLL::Instance(), large);
}

}  // namespace Morrowfell
