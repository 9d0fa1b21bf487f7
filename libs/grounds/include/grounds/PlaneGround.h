#pragma once

#include <grounds/Ground.h>

#include <string>

namespace Morrowfell {

// A plane ground surface, level or sloping along x: a positive slope angle makes the surface rise
// towards +x.
class PlaneGround : public ItemOf<PlaneGround, Ground, Ground, SpaceItem> {
 public:
  explicit PlaneGround(const std::string& name, const std::string& notes = "");
  PlaneGround(const std::string& name, const Length& p1, const Length& p2, const Length& p3, const std::string& notes);

  virtual Angle SlopeAngle() const;
  void SetSlopeAngle(const Angle& alpha);
  bool IsValidSlopeAngle(const Angle& alpha) const;
  static std::pair<Angle, Angle> SlopeAngleLimits();  // [-45, 45]°

  std::string Type() const override;  // "Plane Ground", also the factory name
  BitmapResource TypeImage(bool large) const override;

 private:
  Angle alpha_;
};

}  // namespace Morrowfell
