#include <tilvern/AtRestCoefficients.h>

#include "Texts.h"

#include <algorithms/AlgorithmsDLL.h>
#include <tilvern/TilvernDLL.h>

#include <cmath>

namespace Morrowfell {

AtRestCoefficients::AtRestCoefficients(const std::string& name, const std::string& notes)
    : AtRestCoefficients(name, 1, notes) {}

AtRestCoefficients::AtRestCoefficients(const std::string& name, unsigned option, const std::string& notes)
    : ItemOf(name, option, notes), custom_k0_(0.5) {
  CheckOption();
}

std::string AtRestCoefficients::Type() const { return TilvernDLL::Instance().LoadString(5504); }

BitmapResource AtRestCoefficients::TypeImage(bool large) const {
  return BitmapResource(5503, TilvernDLL::Instance(), large);
}

std::string AtRestCoefficients::Description() const { return TilvernDLL::Instance().LoadString(5562); }

std::vector<std::string> AtRestCoefficients::OptionNames() const {
  const TilvernDLL& texts = TilvernDLL::Instance();
  return {AlgorithmsDLL::Instance().LoadString(TilvernTexts::user_defined), texts.LoadString(TilvernTexts::jaky),
          texts.LoadString(TilvernTexts::mayne_kulhawy)};
}

Algorithm::Scalar AtRestCoefficients::K0(const Angle& phi, const Scalar& ocr) const {
  if (Option() == 0) return custom_k0_;
  const double s = std::sin(CheckedAngle(phi));
  if (Option() == 1) return Scalar(1.0 - s);
  if (!(ocr >= Scalar(1.0)))
    ThrowDomainError(TilvernDLL::Instance().LoadString(TilvernTexts::domain), ocr.InBaseUnits());
  return Scalar((1.0 - s) * std::pow(ocr.SIValue(), s));
}

Algorithm::Scalar AtRestCoefficients::CustomK0() const { return custom_k0_; }

bool AtRestCoefficients::IsValidCustomK0(const Scalar& k0) const { return k0 >= Scalar(0.0) && k0 <= Scalar(3.0); }

void AtRestCoefficients::SetCustomK0(const Scalar& k0) {
  CheckCustom(k0, TilvernTexts::k0_caption, 0.0, 3.0);
  custom_k0_ = k0.InBaseUnits();
  UseCustomValues();
}

}  // namespace Morrowfell
