#include <algorithms/BetaAlgorithm.h>

#include <algorithms/AlgorithmsDLL.h>

#include <algorithm>
#include <cmath>

namespace Morrowfell {

namespace {
constexpr int range_text = 4050;
constexpr int domain_text = 4053;
constexpr int beta_caption = 4152;
constexpr int user_defined_text = 4005;
constexpr int first_option_text = 4311;
constexpr unsigned oneill_reese = 1;
constexpr unsigned bhushan = 2;
}  // namespace

BetaAlgorithm::BetaAlgorithm(const std::string& name, unsigned option, const std::string& notes)
    : ItemOf(name, option, notes), custom_beta_(0.3) {
  CheckOption();
}

std::string BetaAlgorithm::Type() const { return AlgorithmsDLL::Instance().LoadString(4021); }

BitmapResource BetaAlgorithm::TypeImage(bool large) const {
  return BitmapResource(4003, AlgorithmsDLL::Instance(), large);
}

std::string BetaAlgorithm::Description() const { return AlgorithmsDLL::Instance().LoadString(4201); }

std::vector<std::string> BetaAlgorithm::OptionNames() const {
  const AlgorithmsDLL& texts = AlgorithmsDLL::Instance();
  return {texts.LoadString(user_defined_text), texts.LoadString(first_option_text),
          texts.LoadString(first_option_text + 1)};
}

Algorithm::Scalar BetaAlgorithm::operator()(const Scalar& relativeDensity, const Length& depth) const {
  switch (Option()) {
    case oneill_reese: {
      // β = 1.5 − 0.245·√(z / 1 m), between 0.25 and 1.2; the relative density plays no part.
      const double z = std::max(depth.SIValue(), 0.0);
      return Scalar(std::clamp(1.5 - 0.245 * std::sqrt(z), 0.25, 1.2));
    }
    case bhushan: {
      const double dr = relativeDensity.SIValue();
      if (!(dr >= 0.0 && dr <= 1.0)) {
        ThrowDomainError(AlgorithmsDLL::Instance().LoadString(domain_text), relativeDensity.InBaseUnits());
      }
      return Scalar(0.18 + 0.65 * dr);
    }
    default: return custom_beta_;
  }
}

Algorithm::Scalar BetaAlgorithm::CustomBeta() const { return custom_beta_; }

bool BetaAlgorithm::IsValidCustomBeta(const Scalar& beta) const { return beta >= Scalar(0.0) && beta <= Scalar(3.0); }

void BetaAlgorithm::SetCustomBeta(const Scalar& beta) {
  if (!IsValidCustomBeta(beta)) {
    const AlgorithmsDLL& texts = AlgorithmsDLL::Instance();
    ThrowOutOfRange(texts.LoadString(range_text), texts.LoadString(beta_caption), beta.InBaseUnits(), Scalar(0.0),
                    Scalar(3.0));
  }
  custom_beta_ = beta.InBaseUnits();
  UseCustomValues();
}

}  // namespace Morrowfell
