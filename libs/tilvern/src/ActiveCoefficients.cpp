#include <tilvern/ActiveCoefficients.h>

#include "Texts.h"

#include <algorithms/AlgorithmsDLL.h>
#include <tilvern/TilvernDLL.h>

#include <algorithm>
#include <cmath>

namespace Morrowfell {

ActiveCoefficients::ActiveCoefficients(const std::string& name, const std::string& notes)
    : ActiveCoefficients(name, 1, notes) {}

ActiveCoefficients::ActiveCoefficients(const std::string& name, unsigned option, const std::string& notes)
    : ItemOf(name, option, notes), custom_ka_(0.33), custom_kac_(1.15) {
  CheckOption();
}

std::string ActiveCoefficients::Type() const { return TilvernDLL::Instance().LoadString(5502); }

BitmapResource ActiveCoefficients::TypeImage(bool large) const {
  return BitmapResource(5501, TilvernDLL::Instance(), large);
}

std::string ActiveCoefficients::Description() const { return TilvernDLL::Instance().LoadString(5560); }

std::vector<std::string> ActiveCoefficients::OptionNames() const {
  const TilvernDLL& texts = TilvernDLL::Instance();
  return {AlgorithmsDLL::Instance().LoadString(TilvernTexts::user_defined), texts.LoadString(TilvernTexts::rankine),
          texts.LoadString(TilvernTexts::coulomb)};
}

Algorithm::Scalar ActiveCoefficients::Ka(const Angle& phi, const Angle& delta, const Angle& beta) const {
  if (Option() == 0) return custom_ka_;
  const double f = CheckedAngle(phi);
  const double d = CheckedWallFriction(delta, phi);
  const double b = CheckedSlope(beta, phi);
  if (Option() == 1) {
    if (b == 0.0) return Scalar((1.0 - std::sin(f)) / (1.0 + std::sin(f)));
    const double cb = std::cos(b);
    const double root = std::sqrt(std::max(cb * cb - std::cos(f) * std::cos(f), 0.0));
    return Scalar(cb * (cb - root) / (cb + root));
  }
  const double root = std::sqrt(std::sin(f + d) * std::sin(f - b) / (std::cos(d) * std::cos(b)));
  const double cf = std::cos(f);
  return Scalar(cf * cf / (std::cos(d) * (1.0 + root) * (1.0 + root)));
}

Algorithm::Scalar ActiveCoefficients::Kac(const Angle& phi, const Angle& delta, const Scalar& adhesionRatio) const {
  if (Option() == 0) return custom_kac_;
  const double ratio = CheckedAdhesionRatio(adhesionRatio);
  return Scalar(2.0 * std::sqrt(Ka(phi, delta).SIValue() * (1.0 + ratio)));
}

Algorithm::Scalar ActiveCoefficients::CustomKa() const { return custom_ka_; }

Algorithm::Scalar ActiveCoefficients::CustomKac() const { return custom_kac_; }

bool ActiveCoefficients::IsValidCustomKa(const Scalar& ka) const { return ka >= Scalar(0.0) && ka <= Scalar(1.0); }

bool ActiveCoefficients::IsValidCustomKac(const Scalar& kac) const { return kac >= Scalar(0.0) && kac <= Scalar(4.0); }

void ActiveCoefficients::SetCustomKa(const Scalar& ka) {
  CheckCustom(ka, TilvernTexts::ka_caption, 0.0, 1.0);
  custom_ka_ = ka.InBaseUnits();
  UseCustomValues();
}

void ActiveCoefficients::SetCustomKac(const Scalar& kac) {
  CheckCustom(kac, TilvernTexts::kac_caption, 0.0, 4.0);
  custom_kac_ = kac.InBaseUnits();
  UseCustomValues();
}

}  // namespace Morrowfell
