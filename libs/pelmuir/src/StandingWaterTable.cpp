/*
 * Stores whether the water is tidal together with a spring and a neap range. The flag only decides
 * what the two getters show: the setters check and store in either state, and turning the flag off
 * keeps both values for the next time it is turned on. A refused range throws before the stored
 * one is touched.
 */
#include <pelmuir/StandingWaterTable.h>

#include "Texts.h"

#include <morrowfell/Units.h>
#include <morrowfell/Visitor.h>

namespace Morrowfell {

using namespace PelmuirText;

// Ranges of 4 m and 2 m are ready from the start, but read as zero until SetTidal(true).
StandingWaterTable::StandingWaterTable(const std::string& name, const std::string& notes)
    : ItemOf(name, notes), spring_(4.0), neap_(2.0) {}

StandingWaterTable::StandingWaterTable(const std::string& name, const Length& p1, const Length& p2, const Length& p3,
                                       const std::string& notes)
    : ItemOf(name, p1, p2, p3, notes), spring_(4.0), neap_(2.0) {}

// One pair of limits serves both ranges, with 0 m and 20 m themselves allowed.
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
  // -1 m and 21 m end here with an exception; the message names the neap range and gives the
  // limits in metres.
  if (!IsValidNeapTidalRange(r)) Refuse(neap_tidal_range, r, TidalRangeLimits());
  neap_ = r.InBaseUnits();
}

std::string StandingWaterTable::Type() const { return Load(standing_water_table); }

BitmapResource StandingWaterTable::TypeImage(bool large) const {
  return BitmapResource(standing_water_table_bitmap, PelmuirDLL::Instance(), large);
}

}  // namespace Morrowfell
