#include <algorithms/ResidualAdhesionRatio.h>

#include <algorithms/AlgorithmsDLL.h>

namespace Morrowfell {

namespace {
constexpr int range_text = 4050;
constexpr int ratio_caption = 4174;
constexpr int user_defined_text = 4005;
}  // namespace

ResidualAdhesionRatio::ResidualAdhesionRatio(const std::string& name, const std::string& notes)
    : ItemOf(name, 0, notes), ratio_(0.5) {
  CheckOption();
}

std::string ResidualAdhesionRatio::Type() const { return AlgorithmsDLL::Instance().LoadString(4036); }

BitmapResource ResidualAdhesionRatio::TypeImage(bool large) const {
  return BitmapResource(4014, AlgorithmsDLL::Instance(), large);
}

std::string ResidualAdhesionRatio::Description() const { return AlgorithmsDLL::Instance().LoadString(4216); }

std::vector<std::string> ResidualAdhesionRatio::OptionNames() const {
  return {AlgorithmsDLL::Instance().LoadString(user_defined_text)};
}

Algorithm::Scalar ResidualAdhesionRatio::Ratio() const { return ratio_; }

bool ResidualAdhesionRatio::IsValidCustomRatio(const Scalar& ratio) const {
  return ratio >= Scalar(0.0) && ratio <= Scalar(1.0);
}

void ResidualAdhesionRatio::SetCustomRatio(const Scalar& ratio) {
  if (!IsValidCustomRatio(ratio)) {
    const AlgorithmsDLL& texts = AlgorithmsDLL::Instance();
    ThrowOutOfRange(texts.LoadString(range_text), texts.LoadString(ratio_caption), ratio.InBaseUnits(), Scalar(0.0),
                    Scalar(1.0));
  }
  ratio_ = ratio.InBaseUnits();
  UseCustomValues();
}

}  // namespace Morrowfell
