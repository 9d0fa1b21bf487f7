#include <algorithms/AlphaAlgorithm.h>

#include <algorithms/AlgorithmsDLL.h>
#include <morrowfell/Units.h>

#include <algorithm>
#include <cmath>

namespace Morrowfell {

namespace {
constexpr int range_text = 4050;
constexpr int domain_text = 4053;
constexpr int alpha_caption = 4140;
constexpr int user_defined_text = 4005;
constexpr int first_option_text = 4301;
constexpr unsigned api = 1;
constexpr unsigned api_with_length_factor = 2;
constexpr unsigned skempton = 3;

// Length effect on long flexible piles (after Semple and Rigden, 1984): 1.0 up to L/D = 50,
// 0.7 from L/D = 120, linear between.
double LengthFactor(double slenderness) {
  if (slenderness <= 50.0) return 1.0;
  if (slenderness >= 120.0) return 0.7;
  return 1.0 - 0.3 * (slenderness - 50.0) / 70.0;
}
}  // namespace

AlphaAlgorithm::AlphaAlgorithm(const std::string& name, unsigned option, const std::string& notes)
    : ItemOf(name, option, notes), custom_alpha_(0.5) {
  CheckOption();
}

std::string AlphaAlgorithm::Type() const { return AlgorithmsDLL::Instance().LoadString(4020); }

BitmapResource AlphaAlgorithm::TypeImage(bool large) const {
  return BitmapResource(4002, AlgorithmsDLL::Instance(), large);
}

std::string AlphaAlgorithm::Description() const { return AlgorithmsDLL::Instance().LoadString(4200); }

std::vector<std::string> AlphaAlgorithm::OptionNames() const {
  const AlgorithmsDLL& texts = AlgorithmsDLL::Instance();
  return {texts.LoadString(user_defined_text), texts.LoadString(first_option_text),
          texts.LoadString(first_option_text + 1), texts.LoadString(first_option_text + 2)};
}

Algorithm::Scalar AlphaAlgorithm::APIAlpha(const Stress& cu, const Stress& sigmaV) {
  if (sigmaV.SIValue() <= 0.0) return Scalar(0.0);
  const double psi = cu.SIValue() / sigmaV.SIValue();
  if (psi <= 0.0) return Scalar(1.0);
  const double alpha = psi <= 1.0 ? 0.5 * std::pow(psi, -0.5) : 0.5 * std::pow(psi, -0.25);
  return Scalar(std::min(alpha, 1.0));
}

Algorithm::Scalar AlphaAlgorithm::operator()(const Stress& cu, const Stress& sigmaV, const Scalar& slenderness) const {
  switch (Option()) {
    case api:
    case api_with_length_factor: {
      if (cu < Stress())
        ThrowDomainError(AlgorithmsDLL::Instance().LoadString(domain_text), cu.ConvertedTo(SIUnits::kPa));
      const Scalar alpha = APIAlpha(cu, sigmaV);
      if (Option() == api) return alpha;
      return Scalar(alpha.SIValue() * LengthFactor(slenderness.SIValue()));
    }
    case skempton: return Scalar(0.45);
    default: return custom_alpha_;
  }
}

Algorithm::Scalar AlphaAlgorithm::CustomAlpha() const { return custom_alpha_; }

bool AlphaAlgorithm::IsValidCustomAlpha(const Scalar& alpha) const {
  return alpha >= Scalar(0.0) && alpha <= Scalar(1.2);
}

void AlphaAlgorithm::SetCustomAlpha(const Scalar& alpha) {
  if (!IsValidCustomAlpha(alpha)) {
    const AlgorithmsDLL& texts = AlgorithmsDLL::Instance();
    ThrowOutOfRange(texts.LoadString(range_text), texts.LoadString(alpha_caption), alpha.InBaseUnits(), Scalar(0.0),
                    Scalar(1.2));
  }
  custom_alpha_ = alpha.InBaseUnits();
  UseCustomValues();
}

}  // namespace Morrowfell
