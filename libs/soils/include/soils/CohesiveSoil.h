#pragma once

#include <soils/Soil.h>

#include <string>

namespace Morrowfell {

// A fine-grained soil with an undrained strength that grows linearly with depth: cu,min down to
// z_min, cu,min + dcu from z_max = z_min + dz on, linear in between. Cohesive soils can be fissured.
class CohesiveSoil : public Soil {
 public:
  Stress MinimumUndrainedStrength() const;
  // Keeps the increase, so the maximum moves with the minimum.
  void SetMinimumUndrainedStrength(const Stress& cu);
  bool IsValidMinimumUndrainedStrength(const Stress& cu) const;
  Stress UndrainedStrengthIncrease() const;
  void SetUndrainedStrengthIncrease(const Stress& dcu);
  bool IsValidUndrainedStrengthIncrease(const Stress& dcu) const;
  // cu,min + dcu; setting it sets the increase (a maximum below the minimum is refused).
  Stress MaximumUndrainedStrength() const;
  void SetMaximumUndrainedStrength(const Stress& cu);
  bool IsValidMaximumUndrainedStrength(const Stress& cu) const;

  Length DepthOfMinimumUndrainedStrength() const;
  // Keeps the distance, so the depth of the maximum moves with it.
  void SetDepthOfMinimumUndrainedStrength(const Length& z);
  bool IsValidDepthOfMinimumUndrainedStrength(const Length& z) const;
  Length UndrainedStrengthIncreaseDistance() const;
  void SetUndrainedStrengthIncreaseDistance(const Length& dz);
  bool IsValidUndrainedStrengthIncreaseDistance(const Length& dz) const;
  // z_min + dz; setting it sets the distance (a depth above z_min is refused).
  Length DepthOfMaximumUndrainedStrength() const;
  void SetDepthOfMaximumUndrainedStrength(const Length& z);
  bool IsValidDepthOfMaximumUndrainedStrength(const Length& z) const;

  // The undrained strength at depth z: constant above z_min and below z_max, linear in between
  // (a step at z_min when the distance is zero).
  Stress UndrainedStrengthAt(const Length& z) const;

  // Axial strain at half the peak deviator stress, epsilon50.
  Scalar UndrainedHalfStrain() const;
  void SetUndrainedHalfStrain(const Scalar& e50);
  bool IsValidUndrainedHalfStrain(const Scalar& e50) const;

  bool ClassificationFlag() const override;
  void SetClassificationFlag(bool fissured) override;
  bool IsValidClassificationFlag(bool fissured) const override;

  // Undrained Young's modulus Eu = 3 G (nu = 0.5): the setters store G = Eu / 3 and dG = dEu / 3 in
  // the stiffness of that level, which the drained rows share.
  void SetUndrainedYoungsModulus(const Stress& Eu, unsigned level);
  void SetUndrainedYoungsModulusIncrease(const Stress& dEu, unsigned level);
  bool IsValidUndrainedYoungsModulus(const Stress& Eu, unsigned level) const;
  bool IsValidUndrainedYoungsModulusIncrease(const Stress& dEu, unsigned level) const;

  static Limits<Stress> UndrainedStrengthLimits();  // [0, 2000] kPa (minimum and increase)
  static Limits<Length> DepthLimits();              // [-100, 200] m
  static Limits<Length> DistanceLimits();           // [0, 200] m
  static Limits<Scalar> HalfStrainLimits();         // (0, 0.1]

 protected:
  // The starting profile of a kind.
  struct UndrainedDefaults {
    double minimum;   // kPa
    double increase;  // kPa
    double distance;  // m
    double half_strain;
  };

  CohesiveSoil(const std::string& name, const std::string& notes, const Defaults& defaults,
               const UndrainedDefaults& undrained);

 private:
  Stress cu_min_;
  Stress dcu_;
  Length z_min_;
  Length dz_;
  Scalar e50_;
  bool fissured_ = false;
};

}  // namespace Morrowfell
