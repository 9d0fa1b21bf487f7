#pragma once

#include <surcharges/Surcharge.h>

namespace Morrowfell {

// A pressure on a rectangle of the ground surface: 0 to 500 kPa (10 kPa by default), widths in x
// and y of more than 0 and up to 100 m (1 m by default).
class AreaSurcharge : public ItemOf<AreaSurcharge, Surcharge, Surcharge, DirectAction, Action, SpaceItem> {
 public:
  AreaSurcharge(const std::string& name, const std::string& notes);
  AreaSurcharge(const std::string& name, const Stress& magnitude, const Length& xWidth, const Length& yWidth,
                const Length& p1, const Length& p2, const Length& p3, const Variability& v, const std::string& notes);

  Stress Magnitude() const { return magnitude_; }
  bool IsValidMagnitude(const Stress& magnitude) const;
  void SetMagnitude(const Stress& magnitude);

  Length XWidth() const { return xWidth_; }
  bool IsValidXWidth(const Length& width) const;
  void SetXWidth(const Length& width);

  Length YWidth() const { return yWidth_; }
  bool IsValidYWidth(const Length& width) const;
  void SetYWidth(const Length& width);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

 private:
  Stress magnitude_;
  Length xWidth_;
  Length yWidth_;
};

}  // namespace Morrowfell
