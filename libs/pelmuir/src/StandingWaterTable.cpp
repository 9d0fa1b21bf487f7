#include <pelmuir/StandingWaterTable.h>

#include "Texts.h"

#include <morrowfell/Units.h>
#include <morrowfell/Visitor.h>

namespace Morrowfell {

using namespace PelmuirText;

StandingWaterTable::StandingWaterTable(const std::string& name, const std::string& notes)
    : WaterTable(name, notes), spring_(4.0), neap_(2.0) {}

StandingWaterTable::StandingWaterTable(const std::string& name, const Length& p1, const Length& p2, const Length& p3,
                                       const std::string& notes)
    : WaterTable(name, p1, p2, p3, notes), spring_(4.0), neap_(2.0) {}

StandingWaterTable::StandingWaterTable(const StandingWaterTable& other)
    : WaterTable(other), tidal_(other.tidal_), spring_(other.spring_), neap_(other.neap_) {}

StandingWaterTable& StandingWaterTable::operator=(const StandingWaterTable& other) {
  StandingWaterTable copy(other);
  Swap(copy);
  return *this;
}

StandingWaterTable::~StandingWaterTable() = default;

void StandingWaterTable::Swap(StandingWaterTable& other) {
  WaterTable::Swap(other);
  std::swap(tidal_, other.tidal_);
  std::swap(spring_, other.spring_);
  std::swap(neap_, other.neap_);
}

std::pair<WaterTable::Length, WaterTable::Length> StandingWaterTable::TidalRangeLimits() {
  return {Length(0.0, SIUnits::m), Length(20.0, SIUnits::m)};
}

bool StandingWaterTable::IsTidal() const { return tidal_; }

void StandingWaterTable::SetTidal(bool tidal) { tidal_ = tidal; }

WaterTable::Length StandingWaterTable::SpringTidalRange() const { return tidal_ ? spring_ : Length(0.0); }

bool StandingWaterTable::IsValidSpringTidalRange(const Length& r) const { return InRange(r, TidalRangeLimits()); }

void StandingWaterTable::SetSpringTidalRange(const Length& r) {
  if (!IsValidSpringTidalRange(r)) Refuse(spring_tidal_range, r, TidalRangeLimits());
  spring_ = r.InBaseUnits();
}

WaterTable::Length StandingWaterTable::NeapTidalRange() const { return tidal_ ? neap_ : Length(0.0); }

bool StandingWaterTable::IsValidNeapTidalRange(const Length& r) const { return InRange(r, TidalRangeLimits()); }

void StandingWaterTable::SetNeapTidalRange(const Length& r) {
  if (!IsValidNeapTidalRange(r)) Refuse(neap_tidal_range, r, TidalRangeLimits());
  neap_ = r.InBaseUnits();
}

std::string StandingWaterTable::Type() const { return Load(standing_water_table); }

BitmapResource StandingWaterTable::TypeImage(bool large) const {
  return BitmapResource(standing_water_table_bitmap, PelmuirDLL::Instance(), large);
}

Item* StandingWaterTable::Clone() const { return new StandingWaterTable(*this); }

void StandingWaterTable::Copy(const Item& other) { *this = dynamic_cast<const StandingWaterTable&>(other); }

int StandingWaterTable::Accept(BaseVisitor& visitor) {
  return DispatchAccept<StandingWaterTable, WaterTable, SpaceItem>(visitor, *this);
}

int StandingWaterTable::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const StandingWaterTable, const WaterTable, const SpaceItem>(visitor, *this);
}

}  // namespace Morrowfell
