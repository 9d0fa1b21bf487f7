#include <tilvern/PassiveCoefficients.h>

#include "Texts.h"

#include <algorithms/AlgorithmsDLL.h>
#include <tilvern/TilvernDLL.h>

#include <algorithm>
#include <cmath>

namespace Morrowfell {

PassiveCoefficients::PassiveCoefficients(const std::string& name, const std::string& notes)
    : PassiveCoefficients(name, 1, notes) {}

PassiveCoefficients::PassiveCoefficients(const std::string& name, unsigned option, const std::string& notes)
    : ItemOf(name, option, notes), custom_kp_(3.0), custom_kpc_(3.46) {
  CheckOption();
}

std::string PassiveCoefficients::Type() const { return TilvernDLL::Instance().LoadString(5503); }

BitmapResource PassiveCoefficients::TypeImage(bool large) const {
  return BitmapResource(5502, TilvernDLL::Instance(), large);
}

std::string PassiveCoefficients::Description() const { return TilvernDLL::Instance().LoadString(5561); }

std::vector<std::string> PassiveCoefficients::OptionNames() const {
  const TilvernDLL& texts = TilvernDLL::Instance();
  return {AlgorithmsDLL::Instance().LoadString(TilvernTexts::user_defined), texts.LoadString(TilvernTexts::rankine),
          texts.LoadString(TilvernTexts::coulomb)};
}

Algorithm::Scalar PassiveCoefficients::Kp(const Angle& phi, const Angle& delta, const Angle& beta) const {
  if (Option() == 0) return custom_kp_;
  const double f = CheckedAngle(phi);
  const double d = std::min(CheckedWallFriction(delta, phi), f / 2.0);
  const double b = CheckedSlope(beta, phi);
  if (Option() == 1) {
    if (b == 0.0) return Scalar((1.0 + std::sin(f)) / (1.0 - std::sin(f)));
    const double cb = std::cos(b);
    const double root = std::sqrt(std::max(cb * cb - std::cos(f) * std::cos(f), 0.0));
    return Scalar(cb * (cb + root) / (cb - root));
  }
  const double radicand = std::sin(f + d) * std::sin(f + b) / (std::cos(d) * std::cos(b));
  // Beyond this the plane surface no longer gives a finite resistance: the formula does not apply.
  if (radicand >= 1.0) ThrowNotDefined(beta);
  const double root = std::sqrt(std::max(radicand, 0.0));
  const double cf = std::cos(f);
  return Scalar(cf * cf / (std::cos(d) * (1.0 - root) * (1.0 - root)));
}

Algorithm::Scalar PassiveCoefficients::Kpc(const Angle& phi, const Angle& delta, const Scalar& adhesionRatio) const {
  if (Option() == 0) return custom_kpc_;
  const double ratio = CheckedAdhesionRatio(adhesionRatio);
  return Scalar(2.0 * std::sqrt(Kp(phi, delta).SIValue() * (1.0 + ratio)));
}

Algorithm::Scalar PassiveCoefficients::CustomKp() const { return custom_kp_; }

Algorithm::Scalar PassiveCoefficients::CustomKpc() const { return custom_kpc_; }

bool PassiveCoefficients::IsValidCustomKp(const Scalar& kp) const { return kp >= Scalar(1.0) && kp <= Scalar(20.0); }

bool PassiveCoefficients::IsValidCustomKpc(const Scalar& kpc) const {
  return kpc >= Scalar(0.0) && kpc <= Scalar(10.0);
}

void PassiveCoefficients::SetCustomKp(const Scalar& kp) {
  CheckCustom(kp, TilvernTexts::kp_caption, 1.0, 20.0);
  custom_kp_ = kp.InBaseUnits();
  UseCustomValues();
}

void PassiveCoefficients::SetCustomKpc(const Scalar& kpc) {
  CheckCustom(kpc, TilvernTexts::kpc_caption, 0.0, 10.0);
  custom_kpc_ = kpc.InBaseUnits();
  UseCustomValues();
}

}  // namespace Morrowfell
