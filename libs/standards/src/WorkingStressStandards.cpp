#include <standards/WorkingStressStandards.h>

#include <standards/StandardsDLL.h>

namespace Morrowfell {

namespace {
constexpr int bs8004_type_text = 9007;
constexpr int custom_type_text = 9008;
constexpr int british_bitmap = 9002;
constexpr int user_bitmap = 9004;
constexpr int base_caption = 9152;
constexpr int shaft_caption = 9153;
constexpr int total_caption = 9155;
}  // namespace

BS8004::BS8004(const std::string& name, const std::string& notes)
    : ItemOf(name, notes), base_(3.0), shaft_(1.5), total_(2.5) {}

DesignStandard::Scalar BS8004::FactorOnBaseResistance(const Situation&, PileType, bool, const std::any&) const {
  return base_;
}

DesignStandard::Scalar BS8004::FactorOnShaftResistance(const Situation&, PileType, bool, bool, const std::any&) const {
  return shaft_;
}

DesignStandard::Scalar BS8004::FactorOnTotalResistance(const Situation&, PileType, bool, const std::any&) const {
  return total_;
}

bool BS8004::IsValidFactorOnBaseResistance(const Scalar& factor) const {
  return factor.SIValue() >= 1.0 && factor.SIValue() <= 5.0;
}

void BS8004::SetFactorOnBaseResistance(const Scalar& factor) {
  TestRange(factor, 1.0, 5.0, StandardsDLL::Instance().LoadString(base_caption));
  base_ = factor.InBaseUnits();
}

bool BS8004::IsValidFactorOnShaftResistance(const Scalar& factor) const {
  return factor.SIValue() >= 1.0 && factor.SIValue() <= 5.0;
}

void BS8004::SetFactorOnShaftResistance(const Scalar& factor) {
  TestRange(factor, 1.0, 5.0, StandardsDLL::Instance().LoadString(shaft_caption));
  shaft_ = factor.InBaseUnits();
}

bool BS8004::IsValidFactorOnTotalResistance(const Scalar& factor) const {
  return factor.SIValue() >= 1.0 && factor.SIValue() <= 5.0;
}

void BS8004::SetFactorOnTotalResistance(const Scalar& factor) {
  TestRange(factor, 1.0, 5.0, StandardsDLL::Instance().LoadString(total_caption));
  total_ = factor.InBaseUnits();
}

DesignStandard::Scalar BS8004::FactorOnBearingResistance(const Situation&) const { return Scalar(3.0); }

DesignStandard::Scalar BS8004::FactorOnSlidingResistance(const Situation&) const { return Scalar(1.5); }

std::string BS8004::DescriptiveText1() const { return StandardsDLL::Instance().LoadString(9210); }
std::string BS8004::DescriptiveText2() const { return StandardsDLL::Instance().LoadString(9211); }
unsigned BS8004::DescriptiveNumber() const { return 1986; }
std::string BS8004::Type() const { return StandardsDLL::Instance().LoadString(bs8004_type_text); }

BitmapResource BS8004::TypeImage(bool large) const {
  return BitmapResource(british_bitmap, StandardsDLL::Instance(), large);
}

CustomWorkingStressDesignStandard::CustomWorkingStressDesignStandard(const std::string& name, const std::string& notes)
    : ItemOf(name, notes) {}

std::string CustomWorkingStressDesignStandard::DescriptiveText1() const {
  return StandardsDLL::Instance().LoadString(9212);
}
std::string CustomWorkingStressDesignStandard::DescriptiveText2() const {
  return StandardsDLL::Instance().LoadString(9213);
}
unsigned CustomWorkingStressDesignStandard::DescriptiveNumber() const { return 0; }
std::string CustomWorkingStressDesignStandard::Type() const {
  return StandardsDLL::Instance().LoadString(custom_type_text);
}

BitmapResource CustomWorkingStressDesignStandard::TypeImage(bool large) const {
  return BitmapResource(user_bitmap, StandardsDLL::Instance(), large);
}

}  // namespace Morrowfell
