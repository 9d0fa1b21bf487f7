#include <surcharges/AreaSurcharge.h>

#include "Refusal.h"

#include <morrowfell/Units.h>

namespace Morrowfell {

namespace R = SurchargeRange;

namespace {
constexpr int y_width_caption = 6534;

Quantity<1, -1, -2> kPa(double value) { return Quantity<1, -1, -2>(value * SIUnits::kPa.SIValue()); }
SpaceItem::Length metres(double value) { return SpaceItem::Length(value); }
}  // namespace

AreaSurcharge::AreaSurcharge(const std::string& name, const std::string& notes)
    : ItemOf(name, notes), magnitude_(kPa(10.0)), xWidth_(metres(1.0)), yWidth_(metres(1.0)) {}

AreaSurcharge::AreaSurcharge(const std::string& name, const Stress& magnitude, const Length& xWidth,
                             const Length& yWidth, const Length& p1, const Length& p2, const Length& p3,
                             const Variability& v, const std::string& notes)
    : ItemOf(name, p1, p2, p3, v, notes), magnitude_(kPa(10.0)), xWidth_(metres(1.0)), yWidth_(metres(1.0)) {
  SetMagnitude(magnitude);
  SetXWidth(xWidth);
  SetYWidth(yWidth);
}

bool AreaSurcharge::IsValidMagnitude(const Stress& magnitude) const {
  return InRange(magnitude, {Stress(), kPa(500.0)});
}

void AreaSurcharge::SetMagnitude(const Stress& magnitude) {
  R::Test(*this, R::Magnitude(), magnitude, Stress(), kPa(500.0), SIUnits::kPa);
  magnitude_ = magnitude.InBaseUnits();
}

bool AreaSurcharge::IsValidXWidth(const Length& width) const { return InRange(width, {Length(), metres(100.0)}, true); }

void AreaSurcharge::SetXWidth(const Length& width) {
  R::Test(*this, R::Width(), width, Length(), metres(100.0), SIUnits::m, true);
  xWidth_ = width.InBaseUnits();
}

bool AreaSurcharge::IsValidYWidth(const Length& width) const { return InRange(width, {Length(), metres(100.0)}, true); }

void AreaSurcharge::SetYWidth(const Length& width) {
  R::Test(*this, R::Own(y_width_caption), width, Length(), metres(100.0), SIUnits::m, true);
  yWidth_ = width.InBaseUnits();
}

std::string AreaSurcharge::Type() const { return SurchargesDLL::Instance().LoadString(6511); }

BitmapResource AreaSurcharge::TypeImage(bool large) const {
  return BitmapResource(6511, SurchargesDLL::Instance(), large);
}

}  // namespace Morrowfell
