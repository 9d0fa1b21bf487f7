/*
 * Holds the classification, weights, drained strengths and stiffnesses of a soil and guards each
 * change to them. A derived kind passes its starting values to the constructor and answers virtual
 * calls for its admissible texts and typical ranges. Setters check the absolute limits, then any
 * relation to other values and, under strict validation, the typical range of the kind; a refusal
 * throws before anything is stored. The IsValid methods run matching tests without throwing.
 * Stiffness is kept per strain level in shared objects that callers may hold on to.
 */
#include <soils/Soil.h>

#include "Texts.h"

#include <engineering/EngineeringDLL.h>
#include <morrowfell/Units.h>
#include <platform/Platform.h>

#include <algorithm>

namespace Morrowfell {

using namespace SoilsText;

namespace {

std::string Caption(int id) {
  // Stiffness captions are the engineering library's; all others are ours.
  return id < 3000 ? EngineeringDLL::Instance().LoadString(id) : Load(id);
}

}  // namespace

// Nothing is checked here: during this constructor a virtual call would not reach the derived
// kind, so its texts and ranges cannot be asked for. Each kind must pass defaults that keep the
// rules by themselves, such as a dry weight no greater than the wet one. The critical strength
// starts with a cohesion of 0.
Soil::Soil(const std::string& name, const std::string& notes, const Defaults& defaults)
    : Material(name, notes),
      class_(Load(defaults.class_text)),
      state_(Load(defaults.state_text)),
      dry_(Weight(defaults.dry, SIUnits::kN_per_m3).InBaseUnits()),
      wet_(Weight(defaults.wet, SIUnits::kN_per_m3).InBaseUnits()),
      critical_(Angle(defaults.critical_angle), Stress(0.0)),
      default_G_(Stress(defaults.shear_modulus, SIUnits::MPa).InBaseUnits()),
      default_nu_(Scalar(defaults.poissons_ratio)) {
  // A kind without a peak angle leaves the peak empty, and its peak cohesion default is then not
  // used.
  if (defaults.peak_angle)
    peak_ = DrainedStrength(Angle(*defaults.peak_angle), Stress(defaults.peak_cohesion, SIUnits::kPa));
  // Only level 0 starts with a stiffness. The defaults are also kept in fields, because
  // ChangeStiffness builds other levels from them later.
  stiffness_[0] = std::make_shared<Stiffness>(default_G_, default_nu_);
}

// Both ends are included: 5165 to 5166 gives two texts, 5160 to 5160 gives one. A first id above
// the last gives an empty list.
std::vector<std::string> Soil::Texts(int first, int last) {
  std::vector<std::string> texts;
  for (int id = first; id <= last; ++id) texts.push_back(Load(id));
  return texts;
}

// Callers pass the flag they gave InRange, so that the message states the lower limit as excluded
// or included just as the test treated it. For weights the flag is true: 0 is a limit that may not
// be reached.
template <class V>
void Soil::Refuse(int captionText, const V& value, const Limits<V>& limits, bool lowerExclusive) const {
  const std::string text =
      ModulePropertyText<SoilsDLL>(lowerExclusive ? range_exclusive : range_inclusive, Caption(captionText));
  throw OutOfRangeError(text, Name(), Shown(value, limits.second), limits.first, limits.second);
}

// The body of Refuse is in this source file, but the derived classes call it from theirs. Each
// value type they use needs an instantiation here; a call with a type not listed would compile and
// then fail to link.
template void Soil::Refuse<Soil::Weight>(int, const Weight&, const Limits<Weight>&, bool) const;
template void Soil::Refuse<Soil::Stress>(int, const Stress&, const Limits<Stress>&, bool) const;
template void Soil::Refuse<Soil::Length>(int, const Length&, const Limits<Length>&, bool) const;
template void Soil::Refuse<Soil::Scalar>(int, const Scalar&, const Limits<Scalar>&, bool) const;
template void Soil::Refuse<Angle>(int, const Angle&, const Limits<Angle>&, bool) const;

namespace {

// The typical-range refusal of strict validation.
template <class V>
[[noreturn]] void RefuseTypical(const Soil& soil, int captionText, const V& value, const std::pair<V, V>& limits) {
  std::string text = ModulePropertyText<SoilsDLL>(typical_range, Caption(captionText));
  text = ReplaceEvery(text, "<Type/>", soil.Type());
  // A separate error type lets a caller tell a value that is merely unusual for the kind from one
  // outside the absolute limits.
  throw Soil::TypicalRangeError(text, soil.Name(), Shown(value, limits.second), limits.first, limits.second);
}

[[noreturn]] void Throw(int textId, const std::string& tag, const std::string& value, const std::string& tag2 = "",
                        const std::string& value2 = "") {
  Error error(Load(textId));
  error.Replace(tag, value);
  if (!tag2.empty()) error.Replace(tag2, value2);
  throw error;
}

}  // namespace

// Levels count from 0, so the number of levels is itself refused. A negative argument turns into a
// huge unsigned number and is refused too.
void Soil::CheckLevel(unsigned level) {
  if (level >= no_of_strain_levels) Throw(no_such_level, "<Level/>", std::to_string(level));
}

// ---- Limits

Soil::Limits<Soil::Weight> Soil::WeightLimits() {
  return {Weight(0.0, SIUnits::kN_per_m3), Weight(30.0, SIUnits::kN_per_m3)};
}

Soil::Limits<Angle> Soil::AngleOfShearingLimits() { return {Angle(0), Angle(50)}; }

Soil::Limits<Soil::Stress> Soil::CohesionLimits() { return {Stress(0.0, SIUnits::kPa), Stress(1000.0, SIUnits::kPa)}; }

Soil::Limits<Soil::Length> Soil::ModulusReferenceDepthLimits() {
  return {Length(-100.0, SIUnits::m), Length(200.0, SIUnits::m)};
}

Soil::Limits<Soil::Stress> Soil::ShearModulusLimits() {
  return {Stress(0.0, SIUnits::GPa), Stress(100.0, SIUnits::GPa)};
}

Soil::Limits<Soil::Length> Soil::ModulusDepthIncreaseLimits() {
  return {Length(0.0, SIUnits::m), Length(200.0, SIUnits::m)};
}

Soil::Limits<Soil::Stress> Soil::ShearModulusIncreaseLimits() {
  return {Stress(0.0, SIUnits::GPa), Stress(100.0, SIUnits::GPa)};
}

// The upper limit stays below 0.5, the ratio at which an elastic material no longer changes volume
// and its bulk modulus has no finite value.
Soil::Limits<Soil::Scalar> Soil::PoissonsRatioLimits() { return {Scalar(0.0), Scalar(0.49)}; }

Soil::Limits<Soil::Stress> Soil::YoungsModulusLimits() {
  return {Stress(0.0, SIUnits::GPa), Stress(300.0, SIUnits::GPa)};
}

Soil::Limits<Soil::Stress> Soil::YoungsModulusIncreaseLimits() {
  return {Stress(0.0, SIUnits::GPa), Stress(300.0, SIUnits::GPa)};
}

Soil::Limits<Soil::Scalar> Soil::AnisotropyLimits() { return {Scalar(0.1), Scalar(10.0)}; }

// ---- Classification

std::string Soil::Class() const { return class_; }

// The comparison is with the loaded texts, character by character, so a difference in case or
// spacing counts as another class. The class is held as text, not as an id.
bool Soil::IsValidClass(const std::string& text) const {
  const auto classes = AdmissibleClasses();
  return std::find(classes.begin(), classes.end(), text) != classes.end();
}

void Soil::SetClass(const std::string& text) {
  if (!IsValidClass(text)) Throw(not_a_class, "<Value/>", text, "<Type/>", Type());
  class_ = text;
}

std::string Soil::State() const { return state_; }

bool Soil::IsValidState(const std::string& text) const {
  const auto states = AdmissibleStates();
  return std::find(states.begin(), states.end(), text) != states.end();
}

void Soil::SetState(const std::string& text) {
  if (!IsValidState(text)) Throw(not_a_state, "<Value/>", text, "<Type/>", Type());
  state_ = text;
}

bool Soil::StrictValidation() const { return strict_; }

// Switching it on does not test the values already held.
void Soil::SetStrictValidation(bool strict) { strict_ = strict; }

bool Soil::ClassificationFlag() const { return false; }

// A soil that is not cohesive can be told it is not fissured, which changes nothing, but not that
// it is. CohesiveSoil overrides this to accept both.
bool Soil::IsValidClassificationFlag(bool fissured) const { return !fissured; }

void Soil::SetClassificationFlag(bool fissured) {
  if (!IsValidClassificationFlag(fissured)) throw Error(Load(not_cohesive));
}

// ---- Weights and densities

void Soil::CheckWeight(int captionText, const Weight& gamma, const Limits<Weight>* typical) const {
  if (!InRange(gamma, WeightLimits(), true)) Refuse(captionText, gamma, WeightLimits(), true);
  // A null typical range means the kind has none. Both ends of a typical range are allowed, unlike
  // the absolute lower limit above.
  if (strict_ && typical && !InRange(gamma, *typical, false)) RefuseTypical(*this, captionText, gamma, *typical);
}

Soil::Weight Soil::DryWeight() const { return dry_; }

Soil::Weight Soil::WetWeight() const { return wet_; }

bool Soil::IsValidDryWeight(const Weight& gamma) const { return IsValidWeights(gamma, wet_); }

bool Soil::IsValidWetWeight(const Weight& gamma) const { return IsValidWeights(dry_, gamma); }

// Tests the pair as a whole. The tests for a single weight call it with the other weight as now
// held, so their answer depends on the present state of the soil.
bool Soil::IsValidWeights(const Weight& dry, const Weight& wet) const {
  const auto typical = TypicalRange();
  const bool strict = strict_ && typical;
  return InRange(dry, WeightLimits(), true) && InRange(wet, WeightLimits(), true) && dry <= wet &&
         (!strict || (InRange(dry, typical->dry, false) && InRange(wet, typical->wet, false)));
}

void Soil::SetDryWeight(const Weight& gamma) {
  const auto typical = TypicalRange();
  // The absolute range comes first, then the order against the wet weight, then the typical range.
  // CheckWeight repeats the range test; doing it here as well means that a weight of 35 kN/m3 is
  // reported as out of range and not as above the wet weight.
  if (!InRange(gamma, WeightLimits(), true)) Refuse(dry_weight, gamma, WeightLimits(), true);
  if (gamma > wet_)
    Throw(dry_above_wet, "<Value/>", Error::ToText(wet_.ConvertedTo(SIUnits::kN_per_m3)), "<Name/>", Name());
  CheckWeight(dry_weight, gamma, typical ? &typical->dry : nullptr);
  dry_ = gamma.InBaseUnits();
}

void Soil::SetWetWeight(const Weight& gamma) {
  const auto typical = TypicalRange();
  if (!InRange(gamma, WeightLimits(), true)) Refuse(wet_weight, gamma, WeightLimits(), true);
  if (gamma < dry_)
    Throw(wet_below_dry, "<Value/>", Error::ToText(dry_.ConvertedTo(SIUnits::kN_per_m3)), "<Name/>", Name());
  CheckWeight(wet_weight, gamma, typical ? &typical->wet : nullptr);
  wet_ = gamma.InBaseUnits();
}

// Changes both weights at once, comparing the new values with each other and not with the held
// ones. From 17 and 20 kN/m3, going to 21 and 22 fails if the dry weight is set first, since 21 is
// above 20, but works here. Neither is stored until both have passed.
void Soil::SetWeights(const Weight& dry, const Weight& wet) {
  const auto typical = TypicalRange();
  CheckWeight(dry_weight, dry, typical ? &typical->dry : nullptr);
  CheckWeight(wet_weight, wet, typical ? &typical->wet : nullptr);
  if (dry > wet)
    Throw(dry_above_wet, "<Value/>", Error::ToText(wet.ConvertedTo(SIUnits::kN_per_m3)), "<Name/>", Name());
  dry_ = dry.InBaseUnits();
  wet_ = wet.InBaseUnits();
}

Soil::Density Soil::DryDensity() const { return WeightToDensity(dry_).InBaseUnits(); }

Soil::Density Soil::WetDensity() const { return WeightToDensity(wet_).InBaseUnits(); }

// Densities are not stored. They are turned into weights and go through the weight setters, so the
// same rules apply and a refusal speaks of the weight, not of the density passed in.
void Soil::SetDryDensity(const Density& rho) { SetDryWeight(DensityToWeight(rho)); }

void Soil::SetWetDensity(const Density& rho) { SetWetWeight(DensityToWeight(rho)); }

bool Soil::IsValidDryDensity(const Density& rho) const { return IsValidDryWeight(DensityToWeight(rho)); }

bool Soil::IsValidWetDensity(const Density& rho) const { return IsValidWetWeight(DensityToWeight(rho)); }

// ---- Drained strength

bool Soil::InTypicalAngle(const Angle& phi) const {
  const auto typical = TypicalRange();
  // True when there is nothing to test: strict validation is off or the kind has no typical
  // ranges.
  return !strict_ || !typical || InRange(phi, typical->angle, false);
}

void Soil::CheckStrength(const DrainedStrength& strength) const {
  const Angle phi = strength.AngleOfShearing();
  if (!InRange(phi, AngleOfShearingLimits(), false)) Refuse(angle_of_shearing, phi, AngleOfShearingLimits(), false);
  if (!InRange(strength.Cohesion(), CohesionLimits(), false))
    Refuse(cohesion, strength.Cohesion(), CohesionLimits(), false);
  // The range can be read without a test here, because InTypicalAngle returns false only when the
  // kind has one. Cohesion has no typical range.
  if (!InTypicalAngle(phi)) RefuseTypical(*this, angle_of_shearing, phi, TypicalRange()->angle);
}

// With no peak set, callers get the critical strength. Use HasPeakDrainedStrength to tell the two
// cases apart, as the returned value does not show it.
DrainedStrength Soil::PeakDrainedStrength() const { return peak_ ? *peak_ : critical_; }

bool Soil::HasPeakDrainedStrength() const { return peak_.has_value(); }

bool Soil::IsValidPeakDrainedStrength(const DrainedStrength& strength) const {
  return InRange(strength.AngleOfShearing(), AngleOfShearingLimits(), false) &&
         InRange(strength.Cohesion(), CohesionLimits(), false) && InTypicalAngle(strength.AngleOfShearing());
}

void Soil::SetPeakDrainedStrength(const DrainedStrength& strength) {
  CheckStrength(strength);
  peak_ = DrainedStrength(strength.AngleOfShearing(), strength.Cohesion());
}

void Soil::ClearPeakDrainedStrength() { peak_.reset(); }

Angle Soil::PeakAngleOfShearing() const { return PeakDrainedStrength().AngleOfShearing(); }

Soil::Stress Soil::PeakCohesion() const { return PeakDrainedStrength().Cohesion(); }

// The other half of the pair is read through the fallback. On a soil without a peak, setting the
// angle alone therefore creates one whose cohesion is copied from the critical strength, and later
// changes to the critical strength no longer show in the peak.
void Soil::SetPeakAngleOfShearing(const Angle& phi) { SetPeakDrainedStrength(DrainedStrength(phi, PeakCohesion())); }

void Soil::SetPeakCohesion(const Stress& c) { SetPeakDrainedStrength(DrainedStrength(PeakAngleOfShearing(), c)); }

bool Soil::IsValidPeakAngleOfShearing(const Angle& phi) const {
  return IsValidPeakDrainedStrength(DrainedStrength(phi, PeakCohesion()));
}

bool Soil::IsValidPeakCohesion(const Stress& c) const {
  return IsValidPeakDrainedStrength(DrainedStrength(PeakAngleOfShearing(), c));
}

DrainedStrength Soil::CriticalDrainedStrength() const { return critical_; }

bool Soil::HasCriticalDrainedStrength() const { return true; }

// Peak and critical strength obey the same limits, and they are not compared with each other: a
// critical angle above the peak one is accepted.
bool Soil::IsValidCriticalDrainedStrength(const DrainedStrength& strength) const {
  return IsValidPeakDrainedStrength(strength);
}

void Soil::SetCriticalDrainedStrength(const DrainedStrength& strength) {
  CheckStrength(strength);
  critical_ = DrainedStrength(strength.AngleOfShearing(), strength.Cohesion());
}

Angle Soil::AngleOfShearing(FailureCondition condition) const {
  return condition == Peak ? PeakDrainedStrength().AngleOfShearing() : critical_.AngleOfShearing();
}

Soil::Stress Soil::Cohesion(FailureCondition condition) const {
  return condition == Peak ? PeakDrainedStrength().Cohesion() : critical_.Cohesion();
}

// ---- Stiffness

bool Soil::HasStiffness(unsigned level) const { return level < no_of_strain_levels && stiffness_[level] != nullptr; }

// Throws both for a level that is empty and for one that does not exist. The pointer returned is
// to the object the soil itself uses, so later setter calls show through it.
std::shared_ptr<Stiffness> Soil::GetStiffness(unsigned level) const {
  if (!HasStiffness(level)) {
    NoStiffnessError error(Load(no_stiffness));
    error.Replace("<Level/>", std::to_string(level));
    error.Replace("<Name/>", Name());
    throw error;
  }
  return stiffness_[level];
}

// Level 0 can be emptied as well. Someone still holding the old object keeps it, but is cut off
// from the soil: the next setter call makes a new one.
void Soil::ClearStiffness(unsigned level) {
  CheckLevel(level);
  stiffness_[level].reset();
}

// The change is made on a copy and written back only when the stiffness accepted it, into the same
// object, so that holders of GetStiffness() see it.
template <class V, class Setter>
void Soil::ChangeStiffness(unsigned level, const V& value, Setter setter) {
  // An empty level starts from the default modulus and ratio of the kind, so setting a single
  // property is enough to bring a level into being. The index is not tested here; callers must
  // have run CheckLevel before.
  Stiffness changed = stiffness_[level] ? *stiffness_[level] : Stiffness(default_G_, default_nu_);
  // If the setter throws, only the copy is lost and an empty level stays empty.
  setter(changed, value.InBaseUnits());
  if (stiffness_[level])
    *stiffness_[level] = changed;
  else
    stiffness_[level] = std::make_shared<Stiffness>(changed);
}

bool Soil::IsValidModulusReferenceDepth(const Length& z0, unsigned level) const {
  return level < no_of_strain_levels && InRange(z0, ModulusReferenceDepthLimits(), false);
}

bool Soil::IsValidShearModulus(const Stress& G, unsigned level) const {
  // The level is tested along with the value, so a level that does not exist gives false here,
  // where the setters throw. An empty level is fine, since a setter would fill it.
  return level < no_of_strain_levels && InRange(G, ShearModulusLimits(), true);
}

bool Soil::IsValidModulusDepthIncrease(const Length& dz, unsigned level) const {
  return level < no_of_strain_levels && InRange(dz, ModulusDepthIncreaseLimits(), false);
}

bool Soil::IsValidShearModulusIncrease(const Stress& dG, unsigned level) const {
  return level < no_of_strain_levels && InRange(dG, ShearModulusIncreaseLimits(), false);
}

bool Soil::IsValidPoissonsRatio(const Scalar& nu, unsigned level) const {
  return level < no_of_strain_levels && InRange(nu, PoissonsRatioLimits(), false);
}

bool Soil::IsValidYoungsModulus(const Stress& E, unsigned level) const {
  return level < no_of_strain_levels && InRange(E, YoungsModulusLimits(), true);
}

bool Soil::IsValidYoungsModulusIncrease(const Stress& dE, unsigned level) const {
  return level < no_of_strain_levels && InRange(dE, YoungsModulusIncreaseLimits(), false);
}

bool Soil::IsValidAnisotropy(const Scalar& n, unsigned level) const {
  return level < no_of_strain_levels && InRange(n, AnisotropyLimits(), false);
}

void Soil::SetModulusReferenceDepth(const Length& z0, unsigned level) {
  CheckLevel(level);
  if (!IsValidModulusReferenceDepth(z0, level)) Refuse(reference_depth, z0, ModulusReferenceDepthLimits(), false);
  ChangeStiffness(level, z0, [](Stiffness& s, const Length& v) { s.SetModulusReferenceDepth(v); });
}

void Soil::SetShearModulus(const Stress& G, unsigned level) {
  // CheckLevel must come first. IsValidShearModulus is also false for a bad level, and without
  // this line such a call would be refused as if the modulus were out of range.
  CheckLevel(level);
  if (!IsValidShearModulus(G, level)) Refuse(shear_modulus, G, ShearModulusLimits(), true);
  ChangeStiffness(level, G, [](Stiffness& s, const Stress& v) { s.SetShearModulus(v); });
}

void Soil::SetModulusDepthIncrease(const Length& dz, unsigned level) {
  CheckLevel(level);
  if (!IsValidModulusDepthIncrease(dz, level)) Refuse(depth_increment, dz, ModulusDepthIncreaseLimits(), false);
  ChangeStiffness(level, dz, [](Stiffness& s, const Length& v) { s.SetModulusDepthIncrease(v); });
}

void Soil::SetShearModulusIncrease(const Stress& dG, unsigned level) {
  CheckLevel(level);
  if (!IsValidShearModulusIncrease(dG, level)) Refuse(shear_modulus_increase, dG, ShearModulusIncreaseLimits(), false);
  ChangeStiffness(level, dG, [](Stiffness& s, const Stress& v) { s.SetShearModulusIncrease(v); });
}

void Soil::SetPoissonsRatio(const Scalar& nu, unsigned level) {
  CheckLevel(level);
  if (!IsValidPoissonsRatio(nu, level)) Refuse(poissons_ratio, nu, PoissonsRatioLimits(), false);
  ChangeStiffness(level, nu, [](Stiffness& s, const Scalar& v) { s.SetPoissonsRatio(v); });
}

void Soil::SetYoungsModulus(const Stress& E, unsigned level) {
  CheckLevel(level);
  if (!IsValidYoungsModulus(E, level)) Refuse(youngs_modulus, E, YoungsModulusLimits(), true);
  // Young's modulus is not kept but turned into a shear modulus, using the Poisson's ratio the
  // level has at that moment. By E = 2G(1 + nu), 250 MPa at a ratio of 0.25 corresponds to G = 100
  // MPa. When both are to change, set the ratio first, or the conversion uses the old one.
  ChangeStiffness(level, E,
                  [](Stiffness& s, const Stress& v) { s.SetShearModulus(Stiffness::EtoG(v, s.PoissonsRatio())); });
}

void Soil::SetYoungsModulusIncrease(const Stress& dE, unsigned level) {
  CheckLevel(level);
  if (!IsValidYoungsModulusIncrease(dE, level))
    Refuse(youngs_modulus_increase, dE, YoungsModulusIncreaseLimits(), false);
  ChangeStiffness(level, dE, [](Stiffness& s, const Stress& v) {
    // The increase is converted with the same ratio as the modulus. On an empty level that is the
    // default ratio of the kind.
    s.SetShearModulusIncrease(Stiffness::EtoG(v, s.PoissonsRatio()));
  });
}

void Soil::SetAnisotropy(const Scalar& n, unsigned level) {
  CheckLevel(level);
  if (!IsValidAnisotropy(n, level)) Refuse(anisotropy, n, AnisotropyLimits(), false);
  ChangeStiffness(level, n, [](Stiffness& s, const Scalar& v) { s.SetAnisotropy(v); });
}

// ---- Texts and pictures

std::string Soil::Kind() const { return Load(soils); }

std::string Soil::Category() const { return Load(materials); }

BitmapResource Soil::KindImage(bool large) const { return BitmapResource(soils_bitmap, SoilsDLL::Instance(), large); }

// Kind and category share one picture, though their texts differ; the derived kinds add their own
// through TypeImage.
BitmapResource Soil::CategoryImage(bool large) const {
  return BitmapResource(soils_bitmap, SoilsDLL::Instance(), large);
}

CursorResource Soil::DroppingCursor() const { return CursorResource(dropping_cursor, SoilsDLL::Instance()); }

CursorResource Soil::CopyingCursor() const { return CursorResource(copying_cursor, SoilsDLL::Instance()); }

}  // namespace Morrowfell
