#pragma once

#include <materials/Material.h>
#include <engineering/Stiffness.h>
#include <morrowfell/MemberCopy.h>
#include <morrowfell/Quantity.h>
#include <platform/Error.h>

#include <memory>
#include <string>
#include <utility>

namespace Morrowfell {

// A material with a mass density and an isotropic elastic stiffness. Every man-made material owns
// its stiffness from construction; copies get a stiffness of their own, never a shared one.
class ManMadeMaterial : public Material {
 public:
  using Density = Quantity<1, -3, 0>;
  using Weight = Quantity<1, -2, -2>;
  using Stress = Quantity<1, -1, -2>;
  using Scalar = Quantity<0, 0, 0>;
  template <class Q>
  using Limits = std::pair<Q, Q>;

  // A value refused by a setter; the text names the property, the item, the limits and the value.
  class OutOfRangeError : public Morrowfell::OutOfRangeError {
   public:
    using Morrowfell::OutOfRangeError::OutOfRangeError;
  };

  Density MassDensity() const;
  void SetMassDensity(const Density& rho);
  bool IsValidMassDensity(const Density& rho) const;

  // rho g, and back: one stored value.
  Weight WeightDensity() const;
  void SetWeightDensity(const Weight& gamma);
  bool IsValidWeightDensity(const Weight& gamma) const;

  // Never empty.
  std::shared_ptr<Stiffness> GetStiffness() const;

  // 2 G (1 + nu) of the stiffness, read afresh on every call.
  Stress YoungsModulus() const;
  // Stores G = E / (2 (1 + nu)), keeping nu.
  void SetYoungsModulus(const Stress& E);
  bool IsValidYoungsModulus(const Stress& E) const;

  Scalar PoissonsRatio() const;
  // Keeps G, so Young's modulus follows.
  void SetPoissonsRatio(const Scalar& nu);
  bool IsValidPoissonsRatio(const Scalar& nu) const;

  static Limits<Density> MassDensityLimits();   // [100, 25 000] kg/m³
  static Limits<Weight> WeightDensityLimits();  // the same limits times g
  static Limits<Stress> YoungsModulusLimits();  // (0, 1000] GPa
  static Limits<Scalar> PoissonsRatioLimits();  // [0, 0.49]

 protected:
  ManMadeMaterial(const std::string& name, const std::string& notes, const Density& rho, const Stress& E,
                  const Scalar& nu);

  // Fills a range text ("<Property/> of '<Name/>' must be ...") and throws; the value is shown in the
  // unit of the limits so the text reads in one unit.
  [[noreturn]] void RefuseStress(const std::string& property, const Stress& value, const Limits<Stress>& limits,
                                 bool lowerExclusive) const;

 private:
  Density rho_;
  // A copy owns a stiffness of its own, so editing a copy's stiffness leaves the original alone.
  DeepCopied<Stiffness> stiffness_;
};

}  // namespace Morrowfell
