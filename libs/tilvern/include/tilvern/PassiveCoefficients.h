#pragma once

#include <tilvern/LimitingCoefficients.h>

#include <string>
#include <vector>

namespace Morrowfell {

// Passive earth pressure coefficients. Options: 0 user-defined; 1 Rankine; 2 Coulomb (vertical wall).
class PassiveCoefficients
    : public ItemOf<PassiveCoefficients, LimitingCoefficients, LimitingCoefficients, OptionAlgorithm, Algorithm> {
 public:
  PassiveCoefficients(const std::string& name, const std::string& notes);
  PassiveCoefficients(const std::string& name, unsigned option, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;
  std::vector<std::string> OptionNames() const override;

  // Rankine: (1 + sinφ')/(1 − sinφ'), or for ground sloping at β
  // cosβ·(cosβ + √(cos²β − cos²φ'))/(cosβ − √(cos²β − cos²φ')); δ plays no part.
  // Coulomb: cos²φ' / (cosδ·[1 − √(sin(φ' + δ)·sin(φ' + β)/(cosδ·cosβ))]²) with δ taken as at most φ'/2,
  // because Coulomb's plane failure surface over-predicts Kp for rougher walls.
  Scalar Kp(const Angle& phi, const Angle& delta = Angle(0.0), const Angle& beta = Angle(0.0)) const;
  // 2√(Kp·(1 + cw/c)) with Kp of the level ground.
  Scalar Kpc(const Angle& phi, const Angle& delta, const Scalar& adhesionRatio) const;

  Scalar CustomKp() const;
  Scalar CustomKpc() const;
  // Kp in [1, 20], Kpc in [0, 10]; switch to the user-defined option.
  void SetCustomKp(const Scalar& kp);
  void SetCustomKpc(const Scalar& kpc);
  bool IsValidCustomKp(const Scalar& kp) const;
  bool IsValidCustomKpc(const Scalar& kpc) const;

 private:
  Scalar custom_kp_;
  Scalar custom_kpc_;
};

}  // namespace Morrowfell
