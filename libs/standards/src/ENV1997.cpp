#include <standards/ENV1997.h>

#include <standards/StandardsDLL.h>

#include "OptionNames.h"

namespace Morrowfell {

namespace {
constexpr int type_text = 9006;
constexpr int eurocode_bitmap = 9001;
constexpr int case_caption = 9068;
constexpr int case_first = 9084;  // + case
constexpr int title_text = 9208;
constexpr int publisher_text = 9209;

// Cases A, B, C and serviceability: permanent unfavourable, permanent favourable, variable
// unfavourable, variable favourable; gamma_phi' (on tan phi'), gamma_c', gamma_cu, gamma_qu.
constexpr double case_factors[4][8] = {
    {1.0, 0.95, 1.5, 0.0, 1.1, 1.3, 1.2, 1.2},  // A
    {1.35, 1.0, 1.5, 0.0, 1.0, 1.0, 1.0, 1.0},  // B
    {1.0, 1.0, 1.3, 0.0, 1.25, 1.6, 1.4, 1.4},  // C
    {1.0, 1.0, 1.0, 0.0, 1.0, 1.0, 1.0, 1.0},   // serviceability
};
constexpr double seismic_materials[4] = {1.25, 1.25, 1.4, 1.4};

// Piles: base, shaft in compression, total, shaft in tension (driven, bored, CFA).
constexpr double pile_factors[3][4] = {{1.3, 1.3, 1.3, 1.6}, {1.6, 1.3, 1.5, 1.6}, {1.45, 1.3, 1.4, 1.6}};
}  // namespace

ENV1997::ENV1997(const std::string& name, StructureType structure, DesignCase designCase, const std::string& notes)
    : ItemOf(name, notes), structure_(StructureType::SpreadFoundations), designCase_(DesignCase::C) {
  SetStructureType(structure);
  SetDesignCase(designCase);
}

void ENV1997::SetStructureType(StructureType structure) {
  const unsigned value = static_cast<unsigned>(structure);
  if (value < 1 || value > 5) throw InvalidArgument("ENV1997::SetStructureType");
  structure_ = structure;
}

bool ENV1997::IsValidDesignCase(DesignCase designCase) const {
  const unsigned value = static_cast<unsigned>(designCase);
  return value >= 1 && value <= 4;
}

void ENV1997::SetDesignCase(DesignCase designCase) {
  const unsigned value = static_cast<unsigned>(designCase);
  if (!IsValidDesignCase(designCase))
    throw OutOfRangeError(StandardsDLL::Instance().LoadString(case_caption), Name(), value, 1u, 4u);
  designCase_ = designCase;
}

std::string ENV1997::DesignCaseName() const {
  return StandardsDLL::Instance().LoadString(case_first + static_cast<int>(designCase_));
}

void ENV1997::SetDesignCaseByName(const std::string& name) {
  SetDesignCase(static_cast<DesignCase>(OptionNames::Find(*this, name, case_first, 1, 4)));
}

DesignStandard::Scalar ENV1997::ResistanceModelFactor() const { return Scalar(1.0); }

DesignStandard::Scalar ENV1997::FactorOnStructuralAction(const Situation& situation, const Variability& variability,
                                                         bool favourable, const std::any&) const {
  const unsigned s = SituationIndex(situation);
  const unsigned v = VariabilityIndex(variability);
  if (s == Situation::accidental || s == Situation::seismic)
    return Scalar(ActionFactor(v, favourable, 1.0, 1.0, 1.0, 0.0));
  const double* f = case_factors[static_cast<unsigned>(designCase_) - 1];
  return Scalar(ActionFactor(v, favourable, f[0], f[1], f[2], f[3]));
}

double ENV1997::MaterialFactor(const Situation& situation, unsigned i) const {
  switch (SituationIndex(situation)) {
    case Situation::accidental: return 1.0;
    case Situation::seismic: return seismic_materials[i];
    default: return case_factors[static_cast<unsigned>(designCase_) - 1][4 + i];
  }
}

DesignStandard::Scalar ENV1997::FactorOnShearing(const Situation& situation) const {
  return Scalar(MaterialFactor(situation, 0));
}

DesignStandard::Scalar ENV1997::FactorOnCohesion(const Situation& situation) const {
  return Scalar(MaterialFactor(situation, 1));
}

DesignStandard::Scalar ENV1997::FactorOnUndrainedStrength(const Situation& situation) const {
  return Scalar(MaterialFactor(situation, 2));
}

DesignStandard::Scalar ENV1997::FourthMaterialFactor(const Situation& situation) const {
  return Scalar(MaterialFactor(situation, 3));
}

void ENV1997::PileFactors(const Situation& situation, PileType pile, double factors[4]) const {
  const int p = static_cast<int>(pile);
  if (p < DrivenPile || p > CFAPile) throw InvalidArgument("ENV1997: unknown pile type");
  const unsigned s = SituationIndex(situation);
  const bool applies =
      (s == Situation::persistent || s == Situation::transient) && designCase_ != DesignCase::Serviceability;
  for (unsigned i = 0; i < 4; ++i) factors[i] = applies ? pile_factors[p][i] : 1.0;
}

DesignStandard::Scalar ENV1997::FactorOnBaseResistance(const Situation& situation, PileType pile, bool,
                                                       const std::any&) const {
  double f[4];
  PileFactors(situation, pile, f);
  return Scalar(f[0]);
}

DesignStandard::Scalar ENV1997::FactorOnShaftResistance(const Situation& situation, PileType pile, bool, bool tension,
                                                        const std::any& extra) const {
  double f[4];
  PileFactors(situation, pile, f);
  return Scalar(tension || AsksForTension(extra) ? f[3] : f[1]);
}

DesignStandard::Scalar ENV1997::FactorOnTotalResistance(const Situation& situation, PileType pile, bool,
                                                        const std::any& extra) const {
  double f[4];
  PileFactors(situation, pile, f);
  return Scalar(AsksForTension(extra) ? f[3] : f[2]);
}

std::string ENV1997::DescriptiveText1() const { return StandardsDLL::Instance().LoadString(title_text); }
std::string ENV1997::DescriptiveText2() const { return StandardsDLL::Instance().LoadString(publisher_text); }
unsigned ENV1997::DescriptiveNumber() const { return 1994; }
std::string ENV1997::Type() const { return StandardsDLL::Instance().LoadString(type_text); }

BitmapResource ENV1997::TypeImage(bool large) const {
  return BitmapResource(eurocode_bitmap, StandardsDLL::Instance(), large);
}

}  // namespace Morrowfell
