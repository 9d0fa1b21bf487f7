#pragma once

#include <surcharges/Surcharge.h>

namespace Morrowfell {

// A point load on the ground surface, 0 to 50 000 kN (100 kN by default); its F_z is its force.
class PointSurcharge : public ItemOf<PointSurcharge, Surcharge, Surcharge, DirectAction, Action, SpaceItem> {
 public:
  PointSurcharge(const std::string& name, const std::string& notes);
  PointSurcharge(const std::string& name, const Force& magnitude, const Length& p1, const Length& p2, const Length& p3,
                 const Variability& v, const std::string& notes);

  Force Magnitude() const { return magnitude_; }
  bool IsValidMagnitude(const Force& magnitude) const;
  void SetMagnitude(const Force& magnitude);

  Force F_z() const override;

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

 private:
  Force magnitude_;
};

}  // namespace Morrowfell
