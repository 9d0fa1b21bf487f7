#pragma once

#include <soils/DrainedStrength.h>
#include <materials/Material.h>
#include <engineering/Stiffness.h>
#include <morrowfell/MemberCopy.h>
#include <morrowfell/Angle.h>
#include <morrowfell/Quantity.h>
#include <platform/Error.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Morrowfell {

// A natural soil: classification, unit weights, drained strength (peak and critical state) and
// drained stiffness at two strain levels (0: working strain, 1: very small strain).
// Every setter refuses a value outside its range and then leaves the soil unchanged. While strict
// validation is on, weights and angles must also lie in the kind's typical range.
class Soil : public Material {
 public:
  using Length = Quantity<0, 1, 0>;
  using Stress = Quantity<1, -1, -2>;
  using Weight = Quantity<1, -2, -2>;
  using Density = Quantity<1, -3, 0>;
  using Scalar = Quantity<0, 0, 0>;
  template <class Q>
  using Limits = std::pair<Q, Q>;

  // A value outside the absolute limits of a property.
  class OutOfRangeError : public Morrowfell::OutOfRangeError {
   public:
    using Morrowfell::OutOfRangeError::OutOfRangeError;
  };
  // A value outside the kind's typical range while strict validation is on.
  class TypicalRangeError : public OutOfRangeError {
   public:
    using OutOfRangeError::OutOfRangeError;
  };
  // The soil has no stiffness at the strain level asked for.
  class NoStiffnessError : public Error {
   public:
    explicit NoStiffnessError(const std::string& text) : Error(text) {}
  };

  // The typical ranges of a kind, checked while strict validation is on.
  struct TypicalRanges {
    Limits<Weight> dry;
    Limits<Weight> wet;
    Limits<Angle> angle;  // peak and critical-state phi'
  };

  static constexpr unsigned no_of_strain_levels = 2;

  // Classification: texts from the kind's own lists.
  std::string Class() const;
  void SetClass(const std::string& text);
  bool IsValidClass(const std::string& text) const;
  virtual std::vector<std::string> AdmissibleClasses() const = 0;
  std::string State() const;
  void SetState(const std::string& text);
  bool IsValidState(const std::string& text) const;
  virtual std::vector<std::string> AdmissibleStates() const = 0;

  bool StrictValidation() const;
  void SetStrictValidation(bool strict);
  // The kind's typical ranges; none for the custom kinds.
  virtual std::optional<TypicalRanges> TypicalRange() const = 0;

  // "Fissured": only cohesive soils can be; here false, and true is refused.
  virtual bool ClassificationFlag() const;
  virtual void SetClassificationFlag(bool fissured);
  virtual bool IsValidClassificationFlag(bool fissured) const;

  // Dry unit weight (above the water table) and saturated unit weight; dry <= saturated.
  Weight DryWeight() const;
  void SetDryWeight(const Weight& gamma);
  bool IsValidDryWeight(const Weight& gamma) const;
  Weight WetWeight() const;
  void SetWetWeight(const Weight& gamma);
  bool IsValidWetWeight(const Weight& gamma) const;
  // Both at once, tested against each other (for readers).
  void SetWeights(const Weight& dry, const Weight& wet);
  bool IsValidWeights(const Weight& dry, const Weight& wet) const;

  // The densities are derived from the weights (gamma / g) and set through them.
  Density DryDensity() const;
  Density WetDensity() const;
  void SetDryDensity(const Density& rho);
  void SetWetDensity(const Density& rho);
  bool IsValidDryDensity(const Density& rho) const;
  bool IsValidWetDensity(const Density& rho) const;

  // The peak strength; a soil without one answers its critical-state strength.
  DrainedStrength PeakDrainedStrength() const;
  bool HasPeakDrainedStrength() const;
  void SetPeakDrainedStrength(const DrainedStrength& strength);
  bool IsValidPeakDrainedStrength(const DrainedStrength& strength) const;
  void ClearPeakDrainedStrength();
  Angle PeakAngleOfShearing() const;
  Stress PeakCohesion() const;
  // Each keeps the other part of PeakDrainedStrength().
  void SetPeakAngleOfShearing(const Angle& phi);
  void SetPeakCohesion(const Stress& c);
  bool IsValidPeakAngleOfShearing(const Angle& phi) const;
  bool IsValidPeakCohesion(const Stress& c) const;

  // Always present.
  DrainedStrength CriticalDrainedStrength() const;
  bool HasCriticalDrainedStrength() const;
  void SetCriticalDrainedStrength(const DrainedStrength& strength);
  bool IsValidCriticalDrainedStrength(const DrainedStrength& strength) const;

  Angle AngleOfShearing(FailureCondition condition) const;
  Stress Cohesion(FailureCondition condition) const;

  // Stiffness per strain level. GetStiffness throws NoStiffnessError where there is none.
  bool HasStiffness(unsigned level) const;
  std::shared_ptr<Stiffness> GetStiffness(unsigned level) const;
  void ClearStiffness(unsigned level);
  // A setter on a level without a stiffness first gives it the kind's default stiffness; a level
  // other than 0 and 1 is refused.
  void SetModulusReferenceDepth(const Length& z0, unsigned level);
  void SetShearModulus(const Stress& G, unsigned level);
  void SetModulusDepthIncrease(const Length& dz, unsigned level);
  void SetShearModulusIncrease(const Stress& dG, unsigned level);
  void SetPoissonsRatio(const Scalar& nu, unsigned level);          // keeps G
  void SetYoungsModulus(const Stress& E, unsigned level);           // G = E / (2 (1 + nu))
  void SetYoungsModulusIncrease(const Stress& dE, unsigned level);  // dG = dE / (2 (1 + nu))
  void SetAnisotropy(const Scalar& n, unsigned level);
  bool IsValidModulusReferenceDepth(const Length& z0, unsigned level) const;
  bool IsValidShearModulus(const Stress& G, unsigned level) const;
  bool IsValidModulusDepthIncrease(const Length& dz, unsigned level) const;
  bool IsValidShearModulusIncrease(const Stress& dG, unsigned level) const;
  bool IsValidPoissonsRatio(const Scalar& nu, unsigned level) const;
  bool IsValidYoungsModulus(const Stress& E, unsigned level) const;
  bool IsValidYoungsModulusIncrease(const Stress& dE, unsigned level) const;
  bool IsValidAnisotropy(const Scalar& n, unsigned level) const;

  // Absolute limits.
  static Limits<Weight> WeightLimits();                 // (0, 30] kN/m³
  static Limits<Angle> AngleOfShearingLimits();         // [0, 50]°
  static Limits<Stress> CohesionLimits();               // [0, 1000] kPa
  static Limits<Length> ModulusReferenceDepthLimits();  // [-100, 200] m
  static Limits<Stress> ShearModulusLimits();           // (0, 100] GPa
  static Limits<Length> ModulusDepthIncreaseLimits();   // [0, 200] m
  static Limits<Stress> ShearModulusIncreaseLimits();   // [0, 100] GPa
  static Limits<Scalar> PoissonsRatioLimits();          // [0, 0.49]
  static Limits<Stress> YoungsModulusLimits();          // (0, 300] GPa
  static Limits<Stress> YoungsModulusIncreaseLimits();  // [0, 300] GPa
  static Limits<Scalar> AnisotropyLimits();             // [0.1, 10]

  // The kind's fill pattern for drawings of boreholes.
  virtual BitmapResource PatternBitmap() const = 0;

  std::string Kind() const override;      // "Soils"
  std::string Category() const override;  // "Materials"
  BitmapResource KindImage(bool large) const override;
  BitmapResource CategoryImage(bool large) const override;
  CursorResource DroppingCursor() const override;
  CursorResource CopyingCursor() const override;

 protected:
  // The starting values of a kind.
  struct Defaults {
    int class_text;                    // soils text of the class
    int state_text;                    // soils text of the state
    double dry;                        // kN/m³
    double wet;                        // kN/m³
    std::optional<double> peak_angle;  // degrees; none: no peak strength
    double peak_cohesion;              // kPa
    double critical_angle;             // degrees
    double shear_modulus;              // MPa, level 0
    double poissons_ratio;             // level 0
  };

  Soil(const std::string& name, const std::string& notes, const Defaults& defaults);

  // The texts first..last of the soils library, in order.
  static std::vector<std::string> Texts(int first, int last);

  // Range refusals in the library's wording (texts 5090 and 5091).
  template <class V>
  [[noreturn]] void Refuse(int captionText, const V& value, const Limits<V>& limits, bool lowerExclusive) const;
  // The strain level must be 0 or 1 (text 5087).
  static void CheckLevel(unsigned level);

 private:
  template <class V, class Setter>
  void ChangeStiffness(unsigned level, const V& value, Setter setter);
  void CheckWeight(int captionText, const Weight& gamma, const Limits<Weight>* typical) const;
  void CheckStrength(const DrainedStrength& strength) const;
  bool InTypicalAngle(const Angle& phi) const;

  std::string class_;
  std::string state_;
  bool strict_ = true;
  Weight dry_;
  Weight wet_;
  std::optional<DrainedStrength> peak_;
  DrainedStrength critical_;
  // A copy owns stiffnesses of its own, so editing a copy's stiffness leaves the original alone.
  std::array<DeepCopied<Stiffness>, no_of_strain_levels> stiffness_;
  Stress default_G_;
  Scalar default_nu_;
};

}  // namespace Morrowfell
