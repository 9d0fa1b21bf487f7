#include <algorithms/Shrinkage.h>

#include <algorithms/AlgorithmsDLL.h>

namespace Morrowfell {

namespace {
constexpr int range_text = 4050;
constexpr int domain_text = 4053;
constexpr int depth_caption = 4163;
constexpr int user_defined_text = 4005;
constexpr int nhbc_text = 4351;
}  // namespace

Shrinkage::Shrinkage(const std::string& name, unsigned option, const std::string& notes)
    : ItemOf(name, option, notes), custom_depth_(1.0) {
  CheckOption();
}

std::string Shrinkage::Type() const { return AlgorithmsDLL::Instance().LoadString(4025); }

BitmapResource Shrinkage::TypeImage(bool large) const { return BitmapResource(4007, AlgorithmsDLL::Instance(), large); }

std::string Shrinkage::Description() const { return AlgorithmsDLL::Instance().LoadString(4205); }

std::vector<std::string> Shrinkage::OptionNames() const {
  const AlgorithmsDLL& texts = AlgorithmsDLL::Instance();
  return {texts.LoadString(user_defined_text), texts.LoadString(nhbc_text)};
}

Algorithm::Length Shrinkage::operator()(const Scalar& plasticityIndex) const {
  const double ip = plasticityIndex.SIValue();
  if (!(ip >= 0.0 && ip <= 1.0)) {
    ThrowDomainError(AlgorithmsDLL::Instance().LoadString(domain_text), plasticityIndex.InBaseUnits());
  }
  if (Option() == 0) return custom_depth_;
  // NHBC Standards Chapter 4.2, minimum foundation depth by modified plasticity index:
  // high volume change potential (40 % or more), medium (20-40 %), low (10-20 %); below 10 % the
  // soil is not shrinkable and the frost depth governs.
  if (ip >= 0.40) return Length(1.0);
  if (ip >= 0.20) return Length(0.9);
  if (ip >= 0.10) return Length(0.75);
  return Length(0.45);
}

Algorithm::Length Shrinkage::CustomDepth() const { return custom_depth_; }

bool Shrinkage::IsValidCustomDepth(const Length& depth) const { return depth >= Length(0.0) && depth <= Length(5.0); }

void Shrinkage::SetCustomDepth(const Length& depth) {
  if (!IsValidCustomDepth(depth)) {
    const AlgorithmsDLL& texts = AlgorithmsDLL::Instance();
    ThrowOutOfRange(texts.LoadString(range_text), texts.LoadString(depth_caption), depth.InBaseUnits(), Length(0.0),
                    Length(5.0));
  }
  custom_depth_ = depth.InBaseUnits();
  UseCustomValues();
}

}  // namespace Morrowfell
