#include <standards/EN1997.h>

#include <standards/StandardsDLL.h>

#include "OptionNames.h"

namespace Morrowfell {

namespace {
constexpr int type_text = 9002;
constexpr int eurocode_bitmap = 9001;
constexpr int limit_state_caption = 9064;
constexpr int limit_state_first = 9091;    // + limit state
constexpr int approach_caption = 9100;     // + approach
constexpr int combination_caption = 9108;  // + combination
constexpr int model_factor_caption = 9159;
constexpr int title_text = 9200;
constexpr int publisher_text = 9201;

// Partial factors on actions (EN 1997-1 Tables A.1, A.3, A.15, A.17 and 2.4.8(2)):
// permanent unfavourable, permanent favourable, variable unfavourable, variable favourable.
enum ActionSet { EQU_set, A1, A2, UPL_set, HYD_set, SLS_set };
constexpr double action_sets[6][4] = {
    {1.1, 0.9, 1.5, 0.0},   // EQU (Table A.1)
    {1.35, 1.0, 1.5, 0.0},  // A1 (Table A.3)
    {1.0, 1.0, 1.3, 0.0},   // A2 (Table A.3)
    {1.0, 0.9, 1.5, 0.0},   // UPL (Table A.15)
    {1.35, 0.9, 1.5, 0.0},  // HYD (Table A.17)
    {1.0, 1.0, 1.0, 0.0},   // SLS
};

// Partial factors on soil parameters: gamma_phi' (on tan phi'), gamma_c', gamma_cu, gamma_qu.
// M2's values are also those of EQU (Table A.2) and UPL (Table A.16).
constexpr double unit_materials[4] = {1.0, 1.0, 1.0, 1.0};
constexpr double m2_materials[4] = {1.25, 1.25, 1.4, 1.4};
// EN 1998-5 3.1(3) recommended values for the seismic situation.
constexpr double seismic_materials[4] = {1.25, 1.25, 1.4, 1.4};

// Spread foundations (Table A.5): bearing, sliding for R1, R2, R3.
constexpr double spread_resistances[3][2] = {{1.0, 1.0}, {1.4, 1.1}, {1.0, 1.0}};

// Piles (Tables A.6 driven, A.7 bored, A.8 CFA): base, shaft in compression, total, shaft in
// tension, for R1 to R4.
constexpr double pile_resistances[4][3][4] = {
    {{1.0, 1.0, 1.0, 1.25}, {1.25, 1.0, 1.15, 1.25}, {1.1, 1.0, 1.1, 1.25}},  // R1
    {{1.1, 1.1, 1.1, 1.15}, {1.1, 1.1, 1.1, 1.15}, {1.1, 1.1, 1.1, 1.15}},    // R2
    {{1.0, 1.0, 1.0, 1.1}, {1.0, 1.0, 1.0, 1.1}, {1.0, 1.0, 1.0, 1.1}},       // R3
    {{1.3, 1.3, 1.3, 1.6}, {1.6, 1.3, 1.5, 1.6}, {1.45, 1.3, 1.4, 1.6}},      // R4
};

bool IsTabulated(const Situation& situation) {
  const unsigned s = DesignStandard::SituationIndex(situation);
  return s == Situation::persistent || s == Situation::transient;
}

unsigned PileIndex(PileType pile) {
  const int p = static_cast<int>(pile);
  if (p < DrivenPile || p > CFAPile) throw InvalidArgument("EN1997: unknown pile type");
  return static_cast<unsigned>(p);
}
}  // namespace

EN1997::EN1997(const std::string& name, StructureType structure, LimitState limitState, unsigned designApproach,
               unsigned combination, const std::string& notes)
    : ItemOf(name, notes),
      structure_(StructureType::SpreadFoundations),
      limitState_(LimitState::GEO),
      designApproach_(1),
      combination_(1),
      modelFactor_(1.0) {
  SetStructureType(structure);
  SetLimitState(limitState);
  EN1997::SetDesignApproach(designApproach);
  SetCombination(combination);
}

void EN1997::SetStructureType(StructureType structure) {
  const unsigned value = static_cast<unsigned>(structure);
  if (value < 1 || value > 5) throw InvalidArgument("EN1997::SetStructureType");
  structure_ = structure;
}

bool EN1997::IsValidLimitState(LimitState limitState) const {
  const unsigned value = static_cast<unsigned>(limitState);
  return value >= 1 && value <= 6;
}

void EN1997::SetLimitState(LimitState limitState) {
  const unsigned value = static_cast<unsigned>(limitState);
  if (!IsValidLimitState(limitState))
    throw OutOfRangeError(StandardsDLL::Instance().LoadString(limit_state_caption), Name(), value, 1u, 6u);
  limitState_ = limitState;
}

std::string EN1997::LimitStateName() const {
  return StandardsDLL::Instance().LoadString(limit_state_first + static_cast<int>(limitState_));
}

void EN1997::SetLimitStateByName(const std::string& name) {
  SetLimitState(static_cast<LimitState>(OptionNames::Find(*this, name, limit_state_first, 1, 6)));
}

bool EN1997::IsValidDesignApproach(unsigned approach) const { return approach >= 1 && approach <= 4; }

void EN1997::SetDesignApproach(unsigned approach) {
  if (!EN1997::IsValidDesignApproach(approach))
    throw OutOfRangeError(StandardsDLL::Instance().LoadString(approach_caption), Name(), approach, 1u, 4u);
  designApproach_ = approach;
}

std::string EN1997::DesignApproachName() const {
  return StandardsDLL::Instance().LoadString(approach_caption + static_cast<int>(designApproach_));
}

void EN1997::SetDesignApproachByName(const std::string& name) {
  SetDesignApproach(OptionNames::Find(*this, name, approach_caption, 1, 4));
}

bool EN1997::IsValidCombination(unsigned combination) const { return combination >= 1 && combination <= 3; }

void EN1997::SetCombination(unsigned combination) {
  if (!IsValidCombination(combination))
    throw OutOfRangeError(StandardsDLL::Instance().LoadString(combination_caption), Name(), combination, 1u, 3u);
  combination_ = combination;
}

std::string EN1997::CombinationName() const {
  return StandardsDLL::Instance().LoadString(combination_caption + static_cast<int>(combination_));
}

void EN1997::SetCombinationByName(const std::string& name) {
  SetCombination(OptionNames::Find(*this, name, combination_caption, 1, 3));
}

DesignStandard::Scalar EN1997::ResistanceModelFactor() const { return modelFactor_; }

bool EN1997::IsValidResistanceModelFactor(const Scalar& factor) const {
  return factor.SIValue() >= 1.0 && factor.SIValue() <= 2.0;
}

void EN1997::SetResistanceModelFactor(const Scalar& factor) {
  TestRange(factor, 1.0, 2.0, StandardsDLL::Instance().LoadString(model_factor_caption));
  modelFactor_ = factor.InBaseUnits();
}

double EN1997::ActionFactorOf(const Situation& situation, const Variability& variability, bool favourable,
                              bool geotechnical) const {
  const unsigned v = VariabilityIndex(variability);
  if (!IsTabulated(situation)) return ActionFactor(v, favourable, 1.0, 1.0, 1.0, 0.0);
  ActionSet set = A1;
  switch (limitState_) {
    case LimitState::EQU: set = EQU_set; break;
    case LimitState::UPL: set = UPL_set; break;
    case LimitState::HYD: set = HYD_set; break;
    case LimitState::SLS: set = SLS_set; break;
    case LimitState::STR:
    case LimitState::GEO:
      switch (designApproach_) {
        case 1: set = combination_ == 1 ? A1 : A2; break;
        case 3: set = geotechnical ? A2 : A1; break;
        default: set = A1; break;  // DA2 and DA2*
      }
      break;
  }
  const double* f = action_sets[set];
  return ActionFactor(v, favourable, f[0], f[1], f[2], f[3]);
}

DesignStandard::Scalar EN1997::FactorOnStructuralAction(const Situation& situation, const Variability& variability,
                                                        bool favourable, const std::any&) const {
  return Scalar(ActionFactorOf(situation, variability, favourable, false));
}

DesignStandard::Scalar EN1997::FactorOnGeotechnicalAction(const Situation& situation, const Variability& variability,
                                                          bool favourable, const std::any&) const {
  return Scalar(ActionFactorOf(situation, variability, favourable, true));
}

unsigned EN1997::MaterialSet() const {
  switch (limitState_) {
    case LimitState::EQU:
    case LimitState::UPL: return 2;
    case LimitState::HYD:
    case LimitState::SLS: return 0;
    case LimitState::STR:
    case LimitState::GEO: break;
  }
  switch (designApproach_) {
    case 1: return combination_ == 2 ? 2 : 1;
    case 3: return 2;
    default: return 1;  // DA2 and DA2*
  }
}

double EN1997::MaterialFactor(const Situation& situation, unsigned i) const {
  switch (SituationIndex(situation)) {
    case Situation::accidental: return unit_materials[i];
    case Situation::seismic: return seismic_materials[i];
    default: return MaterialSet() == 2 ? m2_materials[i] : unit_materials[i];
  }
}

DesignStandard::Scalar EN1997::FactorOnShearing(const Situation& situation) const {
  return Scalar(MaterialFactor(situation, 0));
}

DesignStandard::Scalar EN1997::FactorOnCohesion(const Situation& situation) const {
  return Scalar(MaterialFactor(situation, 1));
}

DesignStandard::Scalar EN1997::FactorOnUndrainedStrength(const Situation& situation) const {
  return Scalar(MaterialFactor(situation, 2));
}

DesignStandard::Scalar EN1997::FourthMaterialFactor(const Situation& situation) const {
  return Scalar(MaterialFactor(situation, 3));
}

unsigned EN1997::PileResistanceSet() const {
  switch (designApproach_) {
    case 1: return combination_ == 1 ? 1 : 4;
    case 3: return 3;
    default: return 2;  // DA2 and DA2*
  }
}

void EN1997::PileFactors(const Situation& situation, PileType pile, double factors[4]) const {
  const unsigned p = PileIndex(pile);
  const bool applies = IsTabulated(situation) && (limitState_ == LimitState::STR || limitState_ == LimitState::GEO);
  for (unsigned i = 0; i < 4; ++i) factors[i] = applies ? pile_resistances[PileResistanceSet() - 1][p][i] : 1.0;
}

DesignStandard::Scalar EN1997::FactorOnBaseResistance(const Situation& situation, PileType pile, bool,
                                                      const std::any&) const {
  double f[4];
  PileFactors(situation, pile, f);
  return Scalar(f[0]);
}

DesignStandard::Scalar EN1997::FactorOnShaftResistance(const Situation& situation, PileType pile, bool, bool tension,
                                                       const std::any& extra) const {
  double f[4];
  PileFactors(situation, pile, f);
  return Scalar(tension || AsksForTension(extra) ? f[3] : f[1]);
}

DesignStandard::Scalar EN1997::FactorOnTotalResistance(const Situation& situation, PileType pile, bool,
                                                       const std::any& extra) const {
  double f[4];
  PileFactors(situation, pile, f);
  return Scalar(AsksForTension(extra) ? f[3] : f[2]);
}

DesignStandard::Scalar EN1997::FactorOnBearingResistance(const Situation& situation) const {
  if (!IsTabulated(situation) || (limitState_ != LimitState::STR && limitState_ != LimitState::GEO)) return Scalar(1.0);
  const unsigned set = designApproach_ == 1 ? 0 : designApproach_ == 3 ? 2 : 1;
  return Scalar(spread_resistances[set][0]);
}

DesignStandard::Scalar EN1997::FactorOnSlidingResistance(const Situation& situation) const {
  if (!IsTabulated(situation) || (limitState_ != LimitState::STR && limitState_ != LimitState::GEO)) return Scalar(1.0);
  const unsigned set = designApproach_ == 1 ? 0 : designApproach_ == 3 ? 2 : 1;
  return Scalar(spread_resistances[set][1]);
}

std::string EN1997::DescriptiveText1() const { return StandardsDLL::Instance().LoadString(title_text); }
std::string EN1997::DescriptiveText2() const { return StandardsDLL::Instance().LoadString(publisher_text); }
unsigned EN1997::DescriptiveNumber() const { return 2004; }
std::string EN1997::Type() const { return StandardsDLL::Instance().LoadString(type_text); }

BitmapResource EN1997::TypeImage(bool large) const {
  return BitmapResource(eurocode_bitmap, StandardsDLL::Instance(), large);
}

}  // namespace Morrowfell
