#pragma once

#include <morrowfell/Quantity.h>

#include <utility>

namespace Morrowfell {

// An elastic stiffness whose shear modulus may grow with depth:
// G(z) = G + dG * max(0, z - z0) / dz when dz > 0, else G.
class Stiffness {
 public:
  using Stress = Quantity<1, -1, -2>;
  using Gradient = Quantity<1, -2, -2>;
  using Length = Quantity<0, 1, 0>;
  using Scalar = Quantity<0, 0, 0>;
  template <class Q>
  using Limits = std::pair<Q, Q>;

  Stiffness();
  Stiffness(const Stress& G, const Scalar& nu);
  Stiffness(const Stiffness&) = default;
  Stiffness& operator=(const Stiffness&) = default;

  Stress ShearModulus() const;
  Scalar PoissonsRatio() const;
  Length ModulusReferenceDepth() const;  // z0
  Stress ShearModulusIncrease() const;   // dG
  Length ModulusDepthIncrease() const;   // dz
  Scalar Anisotropy() const;             // n

  void SetShearModulus(const Stress& G);
  void SetShearModulusIncrease(const Stress& dG);
  void SetModulusReferenceDepth(const Length& z0);
  void SetModulusDepthIncrease(const Length& dz);
  void SetPoissonsRatio(const Scalar& nu);
  void SetAnisotropy(const Scalar& n);
  // Store the shear modulus (or its increase) that gives this Young's modulus at the present ratio.
  void SetYoungsModulus(const Stress& E);
  void SetYoungsModulusIncrease(const Stress& dE);

  Stress YoungsModulus() const;
  Stress YoungsModulusIncrease() const;

  bool IsValidShearModulus(const Stress& G) const;
  bool IsValidShearModulusIncrease(const Stress& dG) const;
  bool IsValidModulusReferenceDepth(const Length& z0) const;
  bool IsValidModulusDepthIncrease(const Length& dz) const;
  bool IsValidPoissonsRatio(const Scalar& nu) const;
  bool IsValidAnisotropy(const Scalar& n) const;
  bool IsValidYoungsModulus(const Stress& E) const;
  bool IsValidYoungsModulusIncrease(const Stress& dE) const;

  static Limits<Stress> ShearModulusLimits();
  static Limits<Stress> ShearModulusIncreaseLimits();
  static Limits<Length> ModulusReferenceDepthLimits();
  static Limits<Length> ModulusDepthIncreaseLimits();
  static Limits<Scalar> PoissonsRatioLimits();
  static Limits<Scalar> AnisotropyLimits();
  static Limits<Stress> YoungsModulusLimits();
  // The Young's modulus limits narrowed so that the derived shear modulus stays inside its own.
  Limits<Stress> YoungsModulusLimitsAtRatio() const;

  bool IsIsotropic() const;

  // Isotropic linear elasticity: E = 2 G (1 + nu), and its inverse.
  static Stress GtoE(const Stress& G, const Scalar& nu);
  static Stress EtoG(const Stress& E, const Scalar& nu);

  // dG / dz and GtoE(dG, nu) / dz; an Error when dz is zero.
  Gradient ShearModulusGradient() const;
  Gradient YoungsModulusGradient() const;

  Stress ShearModulusAt(const Length& depth) const;

 private:
  Length z0_;
  Stress G_;
  Stress dG_;
  Length dz_;
  Scalar nu_;
  Scalar n_;
};

}  // namespace Morrowfell
