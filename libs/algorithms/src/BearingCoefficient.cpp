#include <algorithms/BearingCoefficient.h>

#include <algorithms/AlgorithmsDLL.h>

#include <algorithm>

namespace Morrowfell {

namespace {
constexpr int exclusive_range_text = 4051;
constexpr int nc_caption = 4173;
constexpr int user_defined_text = 4005;
constexpr int first_option_text = 4391;
constexpr unsigned skempton = 1;
constexpr unsigned deep = 2;
}  // namespace

BearingCoefficient::BearingCoefficient(const std::string& name, const std::string& notes)
    : BearingCoefficient(name, 1, notes) {}

BearingCoefficient::BearingCoefficient(const std::string& name, unsigned option, const std::string& notes)
    : ItemOf(name, option, notes), custom_nc_(9.0) {
  CheckOption();
}

std::string BearingCoefficient::Type() const { return AlgorithmsDLL::Instance().LoadString(4035); }

BitmapResource BearingCoefficient::TypeImage(bool large) const {
  return BitmapResource(4013, AlgorithmsDLL::Instance(), large);
}

std::string BearingCoefficient::Description() const { return AlgorithmsDLL::Instance().LoadString(4215); }

std::vector<std::string> BearingCoefficient::OptionNames() const {
  const AlgorithmsDLL& texts = AlgorithmsDLL::Instance();
  return {texts.LoadString(user_defined_text), texts.LoadString(first_option_text),
          texts.LoadString(first_option_text + 1)};
}

Algorithm::Scalar BearingCoefficient::operator()(const Scalar& depthOverBreadth) const {
  switch (Option()) {
    case skempton:
      // Skempton (1951), square or circular base: Nc = 6(1 + 0.2·D/B), not more than 9.
      return Scalar(std::min(6.0 * (1.0 + 0.2 * std::max(depthOverBreadth.SIValue(), 0.0)), 9.0));
    case deep: return Scalar(9.0);
    default: return custom_nc_;
  }
}

Algorithm::Scalar BearingCoefficient::CustomNc() const { return custom_nc_; }

bool BearingCoefficient::IsValidCustomNc(const Scalar& nc) const { return nc > Scalar(0.0) && nc <= Scalar(20.0); }

void BearingCoefficient::SetCustomNc(const Scalar& nc) {
  if (!IsValidCustomNc(nc)) {
    const AlgorithmsDLL& texts = AlgorithmsDLL::Instance();
    ThrowOutOfRange(texts.LoadString(exclusive_range_text), texts.LoadString(nc_caption), nc.InBaseUnits(), Scalar(0.0),
                    Scalar(20.0));
  }
  custom_nc_ = nc.InBaseUnits();
  UseCustomValues();
}

}  // namespace Morrowfell
