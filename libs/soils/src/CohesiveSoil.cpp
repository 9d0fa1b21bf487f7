/*
 * Adds undrained strength, a half strain and a fissured flag to a soil. The strength profile is
 * held as a minimum, an increase, the depth of the minimum and the distance over which the
 * increase builds up; the maximum and its depth are derived on each read. Setters that can refuse
 * a value test it first and throw with the old value still in place. Undrained stiffness has no
 * field here: it is stored as the shear modulus that Soil keeps for the strain level.
 */
#include <soils/CohesiveSoil.h>

#include "Texts.h"

#include <morrowfell/Units.h>

namespace Morrowfell {

using namespace SoilsText;

namespace {

// Here value is the text of the minimum that the new maximum fell short of, not the refused value
// itself.
[[noreturn]] void ThrowOrder(int textId, const std::string& value, const std::string& name) {
  Error error(Load(textId));
  error.Replace("<Value/>", value);
  error.Replace("<Name/>", name);
  throw error;
}

}  // namespace

// The starting values are stored unchecked, so a derived kind must pass ones within the limits
// below. The depth of the minimum always starts at 0.
CohesiveSoil::CohesiveSoil(const std::string& name, const std::string& notes, const Defaults& defaults,
                           const UndrainedDefaults& undrained)
    : Soil(name, notes, defaults),
      cu_min_(Stress(undrained.minimum, SIUnits::kPa).InBaseUnits()),
      dcu_(Stress(undrained.increase, SIUnits::kPa).InBaseUnits()),
      z_min_(0.0),
      dz_(Length(undrained.distance, SIUnits::m).InBaseUnits()),
      e50_(undrained.half_strain) {}

CohesiveSoil::Limits<CohesiveSoil::Stress> CohesiveSoil::UndrainedStrengthLimits() {
  return {Stress(0.0, SIUnits::kPa), Stress(2000.0, SIUnits::kPa)};
}

CohesiveSoil::Limits<CohesiveSoil::Length> CohesiveSoil::DepthLimits() {
  return {Length(-100.0, SIUnits::m), Length(200.0, SIUnits::m)};
}

CohesiveSoil::Limits<CohesiveSoil::Length> CohesiveSoil::DistanceLimits() {
  return {Length(0.0, SIUnits::m), Length(200.0, SIUnits::m)};
}

CohesiveSoil::Limits<CohesiveSoil::Scalar> CohesiveSoil::HalfStrainLimits() { return {Scalar(0.0), Scalar(0.1)}; }

// ---- Strengths

CohesiveSoil::Stress CohesiveSoil::MinimumUndrainedStrength() const { return cu_min_; }

bool CohesiveSoil::IsValidMinimumUndrainedStrength(const Stress& cu) const {
  return InRange(cu, UndrainedStrengthLimits(), false);
}

// The increase is kept, so the maximum moves along: with 50 kPa and an increase of 20, a new
// minimum of 60 lifts the maximum from 70 to 80 kPa.
void CohesiveSoil::SetMinimumUndrainedStrength(const Stress& cu) {
  if (!IsValidMinimumUndrainedStrength(cu)) Refuse(minimum_undrained_strength, cu, UndrainedStrengthLimits(), false);
  cu_min_ = cu.InBaseUnits();
}

CohesiveSoil::Stress CohesiveSoil::UndrainedStrengthIncrease() const { return dcu_; }

bool CohesiveSoil::IsValidUndrainedStrengthIncrease(const Stress& dcu) const {
  return InRange(dcu, UndrainedStrengthLimits(), false);
}

void CohesiveSoil::SetUndrainedStrengthIncrease(const Stress& dcu) {
  if (!IsValidUndrainedStrengthIncrease(dcu))
    Refuse(undrained_strength_increase, dcu, UndrainedStrengthLimits(), false);
  dcu_ = dcu.InBaseUnits();
}

CohesiveSoil::Stress CohesiveSoil::MaximumUndrainedStrength() const { return (cu_min_ + dcu_).InBaseUnits(); }

// The first test keeps the increase from becoming negative; the second limits the difference, not
// the maximum itself.
bool CohesiveSoil::IsValidMaximumUndrainedStrength(const Stress& cu) const {
  return cu >= cu_min_ && IsValidUndrainedStrengthIncrease(cu - cu_min_);
}

// The maximum may lie up to the largest increase above the minimum.
void CohesiveSoil::SetMaximumUndrainedStrength(const Stress& cu) {
  // The order is tested before the range, so that a maximum below the minimum gets a message
  // naming that minimum.
  if (cu < cu_min_) ThrowOrder(maximum_below_minimum, Error::ToText(cu_min_.ConvertedTo(SIUnits::kPa)), Name());
  // These limits serve the message and must agree with the validity test: a minimum of 50 kPa
  // gives 50 to 2050 kPa.
  const Limits<Stress> limits{cu_min_.ConvertedTo(SIUnits::kPa),
                              (cu_min_ + UndrainedStrengthLimits().second).ConvertedTo(SIUnits::kPa)};
  if (!IsValidMaximumUndrainedStrength(cu)) Refuse(maximum_undrained_strength, cu, limits, false);
  dcu_ = (cu - cu_min_).InBaseUnits();
}

// ---- Depths

CohesiveSoil::Length CohesiveSoil::DepthOfMinimumUndrainedStrength() const { return z_min_; }

bool CohesiveSoil::IsValidDepthOfMinimumUndrainedStrength(const Length& z) const {
  return InRange(z, DepthLimits(), false);
}

void CohesiveSoil::SetDepthOfMinimumUndrainedStrength(const Length& z) {
  if (!IsValidDepthOfMinimumUndrainedStrength(z)) Refuse(depth_of_minimum, z, DepthLimits(), false);
  z_min_ = z.InBaseUnits();
}

CohesiveSoil::Length CohesiveSoil::UndrainedStrengthIncreaseDistance() const { return dz_; }

bool CohesiveSoil::IsValidUndrainedStrengthIncreaseDistance(const Length& dz) const {
  return InRange(dz, DistanceLimits(), false);
}

void CohesiveSoil::SetUndrainedStrengthIncreaseDistance(const Length& dz) {
  if (!IsValidUndrainedStrengthIncreaseDistance(dz)) Refuse(increase_distance, dz, DistanceLimits(), false);
  dz_ = dz.InBaseUnits();
}

CohesiveSoil::Length CohesiveSoil::DepthOfMaximumUndrainedStrength() const { return (z_min_ + dz_).InBaseUnits(); }

bool CohesiveSoil::IsValidDepthOfMaximumUndrainedStrength(const Length& z) const {
  return z >= z_min_ && IsValidUndrainedStrengthIncreaseDistance(z - z_min_);
}

// Works like the maximum strength: the distance is what gets stored, so with the minimum at 2 m,
// depths from 2 to 202 m are accepted.
void CohesiveSoil::SetDepthOfMaximumUndrainedStrength(const Length& z) {
  if (z < z_min_) ThrowOrder(maximum_above_minimum, Error::ToText(z_min_.ConvertedTo(SIUnits::m)), Name());
  const Limits<Length> limits{z_min_.ConvertedTo(SIUnits::m),
                              (z_min_ + DistanceLimits().second).ConvertedTo(SIUnits::m)};
  if (!IsValidDepthOfMaximumUndrainedStrength(z)) Refuse(depth_of_maximum, z, limits, false);
  dz_ = (z - z_min_).InBaseUnits();
}

// Constant above and below the sloping part, linear within it. With 50 kPa at 0 m and an increase
// of 20 over 4 m, a depth of 1 m gives 50 + 20 * 1/4 = 55 kPa. A distance of 0 makes a step: the
// minimum holds down to its own depth, the maximum below it.
CohesiveSoil::Stress CohesiveSoil::UndrainedStrengthAt(const Length& z) const {
  if (z <= z_min_) return cu_min_;
  if (z >= z_min_ + dz_) return MaximumUndrainedStrength();
  // Here dz > 0, since z_min < z < z_min + dz.
  return (cu_min_ + dcu_ * ((z - z_min_).SIValue() / dz_.SIValue())).InBaseUnits();
}

// ---- Half strain and fissuring

CohesiveSoil::Scalar CohesiveSoil::UndrainedHalfStrain() const { return e50_; }

// The flag true shuts out the lower limit, so a half strain of 0 is refused. The setter passes the
// same flag to Refuse to make the message match the test.
bool CohesiveSoil::IsValidUndrainedHalfStrain(const Scalar& e50) const {
  return InRange(e50, HalfStrainLimits(), true);
}

void CohesiveSoil::SetUndrainedHalfStrain(const Scalar& e50) {
  if (!IsValidUndrainedHalfStrain(e50)) Refuse(half_strain, e50, HalfStrainLimits(), true);
  e50_ = e50.InBaseUnits();
}

bool CohesiveSoil::ClassificationFlag() const { return fissured_; }

bool CohesiveSoil::IsValidClassificationFlag(bool) const { return true; }

void CohesiveSoil::SetClassificationFlag(bool fissured) { fissured_ = fissured; }

// ---- Undrained stiffness: Eu = 3 G, the shear modulus the drained rows show too.

bool CohesiveSoil::IsValidUndrainedYoungsModulus(const Stress& Eu, unsigned level) const {
  return IsValidYoungsModulus(Eu, level);
}

bool CohesiveSoil::IsValidUndrainedYoungsModulusIncrease(const Stress& dEu, unsigned level) const {
  return IsValidYoungsModulusIncrease(dEu, level);
}

// The factor 3 is E = 2G(1 + nu) at nu = 0.5, that is, without volume change. An Eu of 90 MPa
// stores G = 30 MPa, replacing whatever shear modulus the level had. The largest Eu, 300 GPa,
// lands on the shear modulus limit of 100 GPa.
void CohesiveSoil::SetUndrainedYoungsModulus(const Stress& Eu, unsigned level) {
  CheckLevel(level);
  if (!IsValidUndrainedYoungsModulus(Eu, level)) Refuse(youngs_modulus, Eu, YoungsModulusLimits(), true);
  SetShearModulus(Eu / 3.0, level);
}

void CohesiveSoil::SetUndrainedYoungsModulusIncrease(const Stress& dEu, unsigned level) {
  CheckLevel(level);
  if (!IsValidUndrainedYoungsModulusIncrease(dEu, level))
    Refuse(youngs_modulus_increase, dEu, YoungsModulusIncreaseLimits(), false);
  SetShearModulusIncrease(dEu / 3.0, level);
}

}  // namespace Morrowfell
