#pragma once

#include <tilvern/LimitingCoefficients.h>

#include <string>
#include <vector>

namespace Morrowfell {

// Active earth pressure coefficients. Options: 0 user-defined; 1 Rankine; 2 Coulomb (vertical wall).
class ActiveCoefficients
    : public ItemOf<ActiveCoefficients, LimitingCoefficients, LimitingCoefficients, OptionAlgorithm, Algorithm> {
 public:
  ActiveCoefficients(const std::string& name, const std::string& notes);
  ActiveCoefficients(const std::string& name, unsigned option, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;
  std::vector<std::string> OptionNames() const override;

  // Rankine: (1 − sinφ')/(1 + sinφ'), or for ground sloping at β
  // cosβ·(cosβ − √(cos²β − cos²φ'))/(cosβ + √(cos²β − cos²φ')); δ plays no part.
  // Coulomb: cos²φ' / (cosδ·[1 + √(sin(φ' + δ)·sin(φ' − β)/(cosδ·cosβ))]²).
  Scalar Ka(const Angle& phi, const Angle& delta = Angle(0.0), const Angle& beta = Angle(0.0)) const;
  // 2√(Ka·(1 + cw/c)) with Ka of the level ground.
  Scalar Kac(const Angle& phi, const Angle& delta, const Scalar& adhesionRatio) const;

  Scalar CustomKa() const;
  Scalar CustomKac() const;
  // Ka in [0, 1], Kac in [0, 4]; switch to the user-defined option.
  void SetCustomKa(const Scalar& ka);
  void SetCustomKac(const Scalar& kac);
  bool IsValidCustomKa(const Scalar& ka) const;
  bool IsValidCustomKac(const Scalar& kac) const;

 private:
  Scalar custom_ka_;
  Scalar custom_kac_;
};

}  // namespace Morrowfell
