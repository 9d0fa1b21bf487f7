#pragma once

#include <grounds/Ground.h>

#include <string>

namespace Morrowfell {

// An embankment or cutting face rising from the item's point: a height, the angle of the face from
// the horizontal and the slope of the ground above the crest. Starts 3 m high at 1 in 2, crest level.
class Slope : public Ground {
 public:
  virtual Length Height() const;
  void SetHeight(const Length& h);
  bool IsValidHeight(const Length& h) const;
  static std::pair<Length, Length> HeightLimits();  // (0, 100] m

  Angle MainSlope() const;
  void SetMainSlope(const Angle& beta);
  bool IsValidMainSlope(const Angle& beta) const;
  static std::pair<Angle, Angle> FaceAngleLimits();  // (0, 90]°

  Angle CrestSlope() const;
  void SetCrestSlope(const Angle& theta);
  bool IsValidCrestSlope(const Angle& theta) const;
  static std::pair<Angle, Angle> CrestSlopeLimits();  // [-45, 45]°

 protected:
  Slope(const std::string& name, const std::string& notes);
  Slope(const std::string& name, const Length& p1, const Length& p2, const Length& p3, const std::string& notes);

 private:
  Length height_;
  Angle main_;
  Angle crest_;
};

}  // namespace Morrowfell
