#include <standards/EN1997.h>

#include <actions/ActionsDLL.h>
#include <standards/StandardsDLL.h>

namespace Morrowfell {

namespace {
constexpr int type_text = 9005;
constexpr int user_bitmap = 9004;
constexpr int title_text = 9206;
constexpr int publisher_text = 9207;
constexpr int permanent_caption = 6017;  // actions texts
constexpr int variable_caption = 6018;
constexpr int shearing_caption = 9140;
constexpr int cohesion_caption = 9141;
constexpr int undrained_caption = 9142;
constexpr int bearing_caption = 9149;
constexpr int sliding_caption = 9150;

// Design Approach 1's recommended factors for combinations 1, 2 and 3: gamma_G, gamma_Q,
// gamma_phi', gamma_c', gamma_cu, gamma_R;v, gamma_R;h.
constexpr double starting_factors[3][7] = {
    {1.35, 1.5, 1.0, 1.0, 1.0, 1.0, 1.0},
    {1.0, 1.3, 1.25, 1.25, 1.4, 1.0, 1.0},
    {1.0, 1.3, 1.0, 1.0, 1.0, 1.0, 1.0},
};
}  // namespace

CustomEN1997::CustomEN1997(const std::string& name, StructureType structure, LimitState limitState,
                           unsigned combination, const std::string& notes)
    : ItemOf(name, structure, limitState, 1u, combination, notes) {
  const double* f = starting_factors[Combination() - 1];
  gammaG_ = Scalar(f[0]);
  gammaQ_ = Scalar(f[1]);
  gammaPhi_ = Scalar(f[2]);
  gammaC_ = Scalar(f[3]);
  gammaCu_ = Scalar(f[4]);
  gammaRv_ = Scalar(f[5]);
  gammaRh_ = Scalar(f[6]);
}

bool CustomEN1997::IsValidFactorOnUnfavourablePermanentAction(const Scalar& factor) const {
  return factor.SIValue() >= 1.0 && factor.SIValue() <= 2.0;
}

void CustomEN1997::SetFactorOnUnfavourablePermanentAction(const Scalar& factor) {
  TestRange(factor, 1.0, 2.0, ActionsDLL::Instance().LoadString(permanent_caption));
  gammaG_ = factor.InBaseUnits();
}

bool CustomEN1997::IsValidFactorOnUnfavourableVariableAction(const Scalar& factor) const {
  return factor.SIValue() >= 1.0 && factor.SIValue() <= 2.0;
}

void CustomEN1997::SetFactorOnUnfavourableVariableAction(const Scalar& factor) {
  TestRange(factor, 1.0, 2.0, ActionsDLL::Instance().LoadString(variable_caption));
  gammaQ_ = factor.InBaseUnits();
}

bool CustomEN1997::IsValidFactorOnShearing(const Scalar& factor) const {
  return factor.SIValue() >= 1.0 && factor.SIValue() <= 2.0;
}

void CustomEN1997::SetFactorOnShearing(const Scalar& factor) {
  TestRange(factor, 1.0, 2.0, StandardsDLL::Instance().LoadString(shearing_caption));
  gammaPhi_ = factor.InBaseUnits();
}

bool CustomEN1997::IsValidFactorOnCohesion(const Scalar& factor) const {
  return factor.SIValue() >= 1.0 && factor.SIValue() <= 2.0;
}

void CustomEN1997::SetFactorOnCohesion(const Scalar& factor) {
  TestRange(factor, 1.0, 2.0, StandardsDLL::Instance().LoadString(cohesion_caption));
  gammaC_ = factor.InBaseUnits();
}

bool CustomEN1997::IsValidFactorOnUndrainedStrength(const Scalar& factor) const {
  return factor.SIValue() >= 1.0 && factor.SIValue() <= 2.0;
}

void CustomEN1997::SetFactorOnUndrainedStrength(const Scalar& factor) {
  TestRange(factor, 1.0, 2.0, StandardsDLL::Instance().LoadString(undrained_caption));
  gammaCu_ = factor.InBaseUnits();
}

bool CustomEN1997::IsValidFactorOnBearingResistance(const Scalar& factor) const {
  return factor.SIValue() >= 1.0 && factor.SIValue() <= 3.0;
}

void CustomEN1997::SetFactorOnBearingResistance(const Scalar& factor) {
  TestRange(factor, 1.0, 3.0, StandardsDLL::Instance().LoadString(bearing_caption));
  gammaRv_ = factor.InBaseUnits();
}

bool CustomEN1997::IsValidFactorOnSlidingResistance(const Scalar& factor) const {
  return factor.SIValue() >= 1.0 && factor.SIValue() <= 3.0;
}

void CustomEN1997::SetFactorOnSlidingResistance(const Scalar& factor) {
  TestRange(factor, 1.0, 3.0, StandardsDLL::Instance().LoadString(sliding_caption));
  gammaRh_ = factor.InBaseUnits();
}

DesignStandard::Scalar CustomEN1997::Stored(const Situation& situation, const Scalar& factor) const {
  return SituationIndex(situation) == Situation::accidental ? Scalar(1.0) : factor;
}

DesignStandard::Scalar CustomEN1997::FactorOnStructuralAction(const Situation& situation,
                                                              const Variability& variability, bool favourable,
                                                              const std::any&) const {
  const unsigned v = VariabilityIndex(variability);
  if (SituationIndex(situation) == Situation::accidental)
    return Scalar(ActionFactor(v, favourable, 1.0, 1.0, 1.0, 0.0));
  return Scalar(ActionFactor(v, favourable, gammaG_.SIValue(), 1.0, gammaQ_.SIValue(), 0.0));
}

DesignStandard::Scalar CustomEN1997::FactorOnGeotechnicalAction(const Situation& situation,
                                                                const Variability& variability, bool favourable,
                                                                const std::any& extra) const {
  return CustomEN1997::FactorOnStructuralAction(situation, variability, favourable, extra);
}

DesignStandard::Scalar CustomEN1997::FactorOnShearing(const Situation& situation) const {
  return Stored(situation, gammaPhi_);
}

DesignStandard::Scalar CustomEN1997::FactorOnCohesion(const Situation& situation) const {
  return Stored(situation, gammaC_);
}

DesignStandard::Scalar CustomEN1997::FactorOnUndrainedStrength(const Situation& situation) const {
  return Stored(situation, gammaCu_);
}

// gamma_qu follows gamma_cu: both factor an undrained strength.
DesignStandard::Scalar CustomEN1997::FourthMaterialFactor(const Situation& situation) const {
  return Stored(situation, gammaCu_);
}

DesignStandard::Scalar CustomEN1997::FactorOnBearingResistance(const Situation& situation) const {
  return Stored(situation, gammaRv_);
}

DesignStandard::Scalar CustomEN1997::FactorOnSlidingResistance(const Situation& situation) const {
  return Stored(situation, gammaRh_);
}

std::string CustomEN1997::DescriptiveText1() const { return StandardsDLL::Instance().LoadString(title_text); }
std::string CustomEN1997::DescriptiveText2() const { return StandardsDLL::Instance().LoadString(publisher_text); }
unsigned CustomEN1997::DescriptiveNumber() const { return 2004; }
std::string CustomEN1997::Type() const { return StandardsDLL::Instance().LoadString(type_text); }

BitmapResource CustomEN1997::TypeImage(bool large) const {
  return BitmapResource(user_bitmap, StandardsDLL::Instance(), large);
}

}  // namespace Morrowfell
