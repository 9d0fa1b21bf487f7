#include <engineering/Stiffness.h>

#include <engineering/EngineeringDLL.h>
#include <morrowfell/Units.h>
#include <platform/Error.h>
#include <platform/Range.h>

#include <algorithm>
#include <string>

namespace Morrowfell {

namespace {

enum Text {
  shear_modulus_range = 2640,
  shear_modulus_increase_range = 2641,
  reference_depth_range = 2642,
  depth_increment_range = 2643,
  poissons_ratio_range = 2644,
  anisotropy_range = 2645,
  youngs_modulus_range = 2646,
  youngs_modulus_increase_range = 2647,
  no_gradient = 2648
};

// Moduli are shown in GPa in refusal texts: "1000 GPa" reads better than "1e+12 Pa".
template <class Q>
Q Shown(const Q& limit) {
  return limit;
}

template <>
Stiffness::Stress Shown(const Stiffness::Stress& limit) {
  return limit.ConvertedTo(SIUnits::GPa);
}

// Refuses a value outside its limits with the range text of that property.
template <class Q>
void Check(const Q& value, const std::pair<Q, Q>& limits, int text) {
  if (!InRange(value, limits)) {
    throw OutOfRangeError(EngineeringDLL::Instance().LoadString(text), std::string(), value, Shown(limits.first),
                          Shown(limits.second));
  }
}

constexpr double giga = 1.0e9;

// A modulus converted at the very top of the range may round a hair above the limit it came from.
template <class Q>
Q AtMost(const Q& value, const Q& limit) {
  return limit < value ? limit : value;
}

}  // namespace

Stiffness::Stiffness() : z0_(0.0), G_(0.0), dG_(0.0), dz_(1.0), nu_(0.3), n_(1.0) {}

Stiffness::Stiffness(const Stress& G, const Scalar& nu) : Stiffness() {
  SetShearModulus(G);
  SetPoissonsRatio(nu);
}

Stiffness::Stress Stiffness::ShearModulus() const { return G_; }
Stiffness::Scalar Stiffness::PoissonsRatio() const { return nu_; }
Stiffness::Length Stiffness::ModulusReferenceDepth() const { return z0_; }
Stiffness::Stress Stiffness::ShearModulusIncrease() const { return dG_; }
Stiffness::Length Stiffness::ModulusDepthIncrease() const { return dz_; }
Stiffness::Scalar Stiffness::Anisotropy() const { return n_; }

Stiffness::Limits<Stiffness::Stress> Stiffness::ShearModulusLimits() { return {Stress(0.0), Stress(1000.0 * giga)}; }
Stiffness::Limits<Stiffness::Stress> Stiffness::ShearModulusIncreaseLimits() {
  return {Stress(0.0), Stress(1000.0 * giga)};
}
Stiffness::Limits<Stiffness::Length> Stiffness::ModulusReferenceDepthLimits() {
  return {Length(-100.0), Length(1000.0)};
}
Stiffness::Limits<Stiffness::Length> Stiffness::ModulusDepthIncreaseLimits() { return {Length(0.0), Length(1000.0)}; }
Stiffness::Limits<Stiffness::Scalar> Stiffness::PoissonsRatioLimits() { return {Scalar(0.0), Scalar(0.5)}; }
Stiffness::Limits<Stiffness::Scalar> Stiffness::AnisotropyLimits() { return {Scalar(0.1), Scalar(10.0)}; }
Stiffness::Limits<Stiffness::Stress> Stiffness::YoungsModulusLimits() { return {Stress(0.0), Stress(3000.0 * giga)}; }

bool Stiffness::IsValidShearModulus(const Stress& G) const { return InRange(G, ShearModulusLimits()); }
bool Stiffness::IsValidShearModulusIncrease(const Stress& dG) const {
  return InRange(dG, ShearModulusIncreaseLimits());
}
bool Stiffness::IsValidModulusReferenceDepth(const Length& z0) const {
  return InRange(z0, ModulusReferenceDepthLimits());
}
bool Stiffness::IsValidModulusDepthIncrease(const Length& dz) const {
  return InRange(dz, ModulusDepthIncreaseLimits());
}
bool Stiffness::IsValidPoissonsRatio(const Scalar& nu) const { return InRange(nu, PoissonsRatioLimits()); }
bool Stiffness::IsValidAnisotropy(const Scalar& n) const { return InRange(n, AnisotropyLimits()); }

// A Young's modulus is accepted only when the shear modulus it gives at the present ratio is one the
// stiffness accepts, so the upper limit is the smaller of the two.
Stiffness::Limits<Stiffness::Stress> Stiffness::YoungsModulusLimitsAtRatio() const {
  const auto limits = YoungsModulusLimits();
  const Stress from_shear = GtoE(ShearModulusLimits().second, nu_);
  return {limits.first, from_shear < limits.second ? from_shear : limits.second};
}

bool Stiffness::IsValidYoungsModulus(const Stress& E) const { return InRange(E, YoungsModulusLimitsAtRatio()); }
bool Stiffness::IsValidYoungsModulusIncrease(const Stress& dE) const {
  return InRange(dE, YoungsModulusLimitsAtRatio());
}

void Stiffness::SetShearModulus(const Stress& G) {
  Check(G, ShearModulusLimits(), shear_modulus_range);
  G_ = G.InBaseUnits();
}

void Stiffness::SetShearModulusIncrease(const Stress& dG) {
  Check(dG, ShearModulusIncreaseLimits(), shear_modulus_increase_range);
  dG_ = dG.InBaseUnits();
}

void Stiffness::SetModulusReferenceDepth(const Length& z0) {
  Check(z0, ModulusReferenceDepthLimits(), reference_depth_range);
  z0_ = z0.InBaseUnits();
}

void Stiffness::SetModulusDepthIncrease(const Length& dz) {
  Check(dz, ModulusDepthIncreaseLimits(), depth_increment_range);
  dz_ = dz.InBaseUnits();
}

void Stiffness::SetPoissonsRatio(const Scalar& nu) {
  Check(nu, PoissonsRatioLimits(), poissons_ratio_range);
  nu_ = nu.InBaseUnits();
}

void Stiffness::SetAnisotropy(const Scalar& n) {
  Check(n, AnisotropyLimits(), anisotropy_range);
  n_ = n.InBaseUnits();
}

void Stiffness::SetYoungsModulus(const Stress& E) {
  Check(E, YoungsModulusLimitsAtRatio(), youngs_modulus_range);
  G_ = AtMost(EtoG(E, nu_), ShearModulusLimits().second);
}

void Stiffness::SetYoungsModulusIncrease(const Stress& dE) {
  Check(dE, YoungsModulusLimitsAtRatio(), youngs_modulus_increase_range);
  dG_ = AtMost(EtoG(dE, nu_), ShearModulusIncreaseLimits().second);
}

Stiffness::Stress Stiffness::YoungsModulus() const { return GtoE(G_, nu_); }
Stiffness::Stress Stiffness::YoungsModulusIncrease() const { return GtoE(dG_, nu_); }

bool Stiffness::IsIsotropic() const { return n_.SIValue() == 1.0; }

Stiffness::Stress Stiffness::GtoE(const Stress& G, const Scalar& nu) {
  return Stress(2.0 * G.SIValue() * (1.0 + nu.SIValue()));
}

Stiffness::Stress Stiffness::EtoG(const Stress& E, const Scalar& nu) {
  return Stress(E.SIValue() / (2.0 * (1.0 + nu.SIValue())));
}

Stiffness::Gradient Stiffness::ShearModulusGradient() const {
  if (dz_.SIValue() == 0.0) {
    throw Error(EngineeringDLL::Instance().LoadString(no_gradient));
  }
  return dG_ / dz_;
}

Stiffness::Gradient Stiffness::YoungsModulusGradient() const {
  if (dz_.SIValue() == 0.0) {
    throw Error(EngineeringDLL::Instance().LoadString(no_gradient));
  }
  return GtoE(dG_, nu_) / dz_;
}

Stiffness::Stress Stiffness::ShearModulusAt(const Length& depth) const {
  if (dz_.SIValue() <= 0.0) {
    return G_;
  }
  const double below = std::max(0.0, (depth - z0_).SIValue());
  return Stress(G_.SIValue() + dG_.SIValue() * below / dz_.SIValue());
}

}  // namespace Morrowfell
