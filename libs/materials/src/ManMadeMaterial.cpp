#include <materials/ManMadeMaterial.h>

#include "Texts.h"

#include <engineering/EngineeringDLL.h>
#include <morrowfell/Units.h>

#include <algorithm>

namespace Morrowfell {

using namespace MaterialsText;

namespace {

template <class V>
[[noreturn]] void Refuse(const ManMadeMaterial& material, const std::string& caption, const V& value,
                         const std::pair<V, V>& limits, bool lowerExclusive) {
  // The value in the unit of the limits, so that the text reads in one unit.
  throw ManMadeMaterial::OutOfRangeError(RangeText(caption, lowerExclusive), material.Name(),
                                         value.ConvertedTo(limits.second), limits.first, limits.second);
}

std::string EngineeringCaption(int id) { return EngineeringDLL::Instance().LoadString(id); }

}  // namespace

ManMadeMaterial::ManMadeMaterial(const std::string& name, const std::string& notes, const Density& rho, const Stress& E,
                                 const Scalar& nu)
    : Material(name, notes),
      rho_(rho.InBaseUnits()),
      stiffness_(std::make_shared<Stiffness>(Stiffness::EtoG(E, nu).InBaseUnits(), nu.InBaseUnits())) {}

ManMadeMaterial::Limits<ManMadeMaterial::Density> ManMadeMaterial::MassDensityLimits() {
  return {Density(100.0, SIUnits::kg_per_m3), Density(25000.0, SIUnits::kg_per_m3)};
}

ManMadeMaterial::Limits<ManMadeMaterial::Weight> ManMadeMaterial::WeightDensityLimits() {
  const auto rho = MassDensityLimits();
  return {DensityToWeight(rho.first).ConvertedTo(SIUnits::kN_per_m3),
          DensityToWeight(rho.second).ConvertedTo(SIUnits::kN_per_m3)};
}

ManMadeMaterial::Limits<ManMadeMaterial::Stress> ManMadeMaterial::YoungsModulusLimits() {
  return {Stress(0.0, SIUnits::GPa), Stress(1000.0, SIUnits::GPa)};
}

ManMadeMaterial::Limits<ManMadeMaterial::Scalar> ManMadeMaterial::PoissonsRatioLimits() {
  return {Scalar(0.0), Scalar(0.49)};
}

ManMadeMaterial::Density ManMadeMaterial::MassDensity() const { return rho_; }

bool ManMadeMaterial::IsValidMassDensity(const Density& rho) const { return InRange(rho, MassDensityLimits(), false); }

void ManMadeMaterial::SetMassDensity(const Density& rho) {
  if (!IsValidMassDensity(rho)) Refuse(*this, Load(mass_density), rho, MassDensityLimits(), false);
  rho_ = rho.InBaseUnits();
}

ManMadeMaterial::Weight ManMadeMaterial::WeightDensity() const { return DensityToWeight(rho_).InBaseUnits(); }

bool ManMadeMaterial::IsValidWeightDensity(const Weight& gamma) const {
  return InRange(gamma, WeightDensityLimits(), false);
}

void ManMadeMaterial::SetWeightDensity(const Weight& gamma) {
  if (!IsValidWeightDensity(gamma)) Refuse(*this, Load(weight_density), gamma, WeightDensityLimits(), false);
  // gamma / g may round to just outside the density limits at either end; keep it inside.
  const auto limits = MassDensityLimits();
  rho_ = std::clamp(WeightToDensity(gamma).InBaseUnits(), limits.first.InBaseUnits(), limits.second.InBaseUnits());
}

std::shared_ptr<Stiffness> ManMadeMaterial::GetStiffness() const { return stiffness_; }

ManMadeMaterial::Stress ManMadeMaterial::YoungsModulus() const {
  const auto stiffness = GetStiffness();
  return Stiffness::GtoE(stiffness->ShearModulus(), stiffness->PoissonsRatio()).InBaseUnits();
}

bool ManMadeMaterial::IsValidYoungsModulus(const Stress& E) const { return InRange(E, YoungsModulusLimits(), true); }

void ManMadeMaterial::SetYoungsModulus(const Stress& E) {
  if (!IsValidYoungsModulus(E))
    RefuseStress(EngineeringCaption(youngs_modulus_caption), E, YoungsModulusLimits(), true);
  stiffness_->SetShearModulus(Stiffness::EtoG(E, stiffness_->PoissonsRatio()).InBaseUnits());
}

ManMadeMaterial::Scalar ManMadeMaterial::PoissonsRatio() const { return GetStiffness()->PoissonsRatio(); }

bool ManMadeMaterial::IsValidPoissonsRatio(const Scalar& nu) const { return InRange(nu, PoissonsRatioLimits(), false); }

void ManMadeMaterial::SetPoissonsRatio(const Scalar& nu) {
  if (!IsValidPoissonsRatio(nu))
    Refuse(*this, EngineeringCaption(poissons_ratio_caption), nu, PoissonsRatioLimits(), false);
  stiffness_->SetPoissonsRatio(nu.InBaseUnits());
}

void ManMadeMaterial::RefuseStress(const std::string& property, const Stress& value, const Limits<Stress>& limits,
                                   bool lowerExclusive) const {
  Refuse(*this, property, value, limits, lowerExclusive);
}

}  // namespace Morrowfell
