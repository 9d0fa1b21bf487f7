#pragma once

#include <quorvane/BearingCapacityFactors.h>

#include <string>

namespace Morrowfell {

// Vesic (1977), pile base by cavity expansion, from the coefficient of earth pressure at rest K0 and the
// reduced rigidity index Irr:
// Nσ* = [3/(3 − sinφ)]·e^((π/2 − φ)tanφ)·tan²(45° + φ/2)·Irr^(4sinφ/(3(1 + sinφ)));
// Nq = ((1 + 2K0)/3)·Nσ* (on the vertical effective stress); Nc = (Nσ* − 1)cotφ,
// (4/3)(ln Irr + 1) + π/2 + 1 at φ = 0; Nγ = 0.
class VesicBearingCapacityFactors
    : public ItemOf<VesicBearingCapacityFactors, BearingCapacityFactors, BearingCapacityFactors, Algorithm> {
 public:
  // K0 of a normally consolidated sand (1 − sin 30°) and a typical rigidity index of sand.
  static constexpr double default_k0 = 0.5;
  static constexpr double default_irr = 100.0;

  // K0 in (0, 3], Irr in [1, 1000]; otherwise throws and no object is made.
  VesicBearingCapacityFactors(const std::string& name, const std::string& notes, double k0 = default_k0,
                              double irr = default_irr);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;

  Scalar Nq(const Angle& phi) const override;
  Scalar Nc(const Angle& phi) const override;
  Scalar Ny(const Angle& phi) const override;

  Scalar K0() const;
  // 0 < K0 <= 3.
  void SetK0(const Scalar& k0);
  bool IsValidK0(const Scalar& k0) const;

  Scalar RigidityIndex() const;
  // 1 <= Irr <= 1000.
  void SetRigidityIndex(const Scalar& irr);
  bool IsValidRigidityIndex(const Scalar& irr) const;

 private:
  Scalar k0_;
  Scalar irr_;
};

}  // namespace Morrowfell
