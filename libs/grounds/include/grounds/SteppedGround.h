#pragma once

#include <grounds/Ground.h>

#include <string>

namespace Morrowfell {

// A level ground that steps down by a height over a width at x = 0 and then runs level for a flat
// length. Starts at 1 m, 1 m and 2 m.
class SteppedGround : public ItemOf<SteppedGround, Ground, Ground, SpaceItem> {
 public:
  explicit SteppedGround(const std::string& name, const std::string& notes = "");
  SteppedGround(const std::string& name, const Length& p1, const Length& p2, const Length& p3,
                const std::string& notes);

  Length Width() const;
  void SetWidth(const Length& w);
  bool IsValidWidth(const Length& w) const;
  Length Height() const;
  void SetHeight(const Length& h);
  bool IsValidHeight(const Length& h) const;
  Length Flat() const;
  void SetFlat(const Length& f);
  bool IsValidFlat(const Length& f) const;
  static std::pair<Length, Length> DimensionLimits();  // [0, 100] m

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

 private:
  Length width_;
  Length height_;
  Length flat_;
};

}  // namespace Morrowfell
