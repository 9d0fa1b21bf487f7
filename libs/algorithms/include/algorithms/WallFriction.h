#pragma once

#include <algorithms/OptionAlgorithm.h>

#include <string>
#include <vector>

namespace Morrowfell {

// The interface friction angle δ from the angle of shearing resistance φ'.
// Options: 0 user-defined; 1 δ = φ'; 2 δ = ⅔φ'; 3 δ = φ' − 5° (not below 0°).
// When limited to the angle of shearing resistance, δ never exceeds φ'.
class WallFriction : public ItemOf<WallFriction, OptionAlgorithm, OptionAlgorithm, Algorithm> {
 public:
  WallFriction(const std::string& name, unsigned option, bool limitedToAngle, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;
  std::vector<std::string> OptionNames() const override;

  // φ' outside 0°-50° throws DomainError.
  Angle operator()(const Angle& phi) const;

  bool IsLimitedToAngleOfShearing() const;
  void SetLimitedToAngleOfShearing(bool limited);

  Angle CustomAngleOfFriction() const;
  // 0° <= δ <= 45°; switches to the user-defined option.
  void SetCustomAngleOfFriction(const Angle& delta);
  bool IsValidCustomAngleOfFriction(const Angle& delta) const;

 private:
  bool limited_;
  Angle custom_delta_;
};

}  // namespace Morrowfell
