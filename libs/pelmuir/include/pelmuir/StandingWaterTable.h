#pragma once

#include <pelmuir/WaterTable.h>

#include <string>

namespace Morrowfell {

// Open water standing above the ground, possibly tidal. Its gradient is hydrostatic.
class StandingWaterTable : public ItemOf<StandingWaterTable, WaterTable, WaterTable, SpaceItem> {
 public:
  explicit StandingWaterTable(const std::string& name, const std::string& notes = "");
  StandingWaterTable(const std::string& name, const Length& p1, const Length& p2, const Length& p3,
                     const std::string& notes);

  bool IsTidal() const;
  void SetTidal(bool tidal);

  // The stored range while tidal, else zero. The setters store even while not tidal; the two
  // ranges are not tested against each other.
  Length SpringTidalRange() const;
  void SetSpringTidalRange(const Length& r);
  bool IsValidSpringTidalRange(const Length& r) const;
  Length NeapTidalRange() const;
  void SetNeapTidalRange(const Length& r);
  bool IsValidNeapTidalRange(const Length& r) const;
  static std::pair<Length, Length> TidalRangeLimits();  // [0, 20] m

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

 private:
  bool tidal_ = false;
  Length spring_;
  Length neap_;
};

}  // namespace Morrowfell
