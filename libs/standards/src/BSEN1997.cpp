#include <standards/EN1997.h>

#include <standards/StandardsDLL.h>

#include "OptionNames.h"

namespace Morrowfell {

namespace {
constexpr int type_text = 9003;
constexpr int british_bitmap = 9002;
constexpr int testing_caption = 9112;
constexpr int testing_first = 9113;  // + testing
constexpr int approach_refused_text = 9170;
constexpr int title_text = 9202;
constexpr int publisher_text = 9203;

// UK National Annex, R4 for piles (driven; bored and CFA alike): base, shaft in compression, total,
// shaft in tension, without and with explicit verification of serviceability.
constexpr double uk_r4_driven[2][4] = {{1.7, 1.5, 1.7, 2.0}, {1.5, 1.3, 1.5, 2.0}};
constexpr double uk_r4_bored[2][4] = {{2.0, 1.6, 2.0, 2.0}, {1.7, 1.4, 1.7, 2.0}};
}  // namespace

BSEN1997::BSEN1997(const std::string& name, StructureType structure, LimitState limitState, unsigned combination,
                   PileTesting testing, const std::string& notes)
    : ItemOf(name, structure, limitState, 1u, combination, notes), testing_(PileTesting::None) {
  SetPileTesting(testing);
}

bool BSEN1997::IsValidDesignApproach(unsigned approach) const { return approach == 1; }

void BSEN1997::SetDesignApproach(unsigned approach) {
  if (approach != 1) throw Error(StandardsDLL::Instance().LoadString(approach_refused_text));
  EN1997::SetDesignApproach(approach);
}

void BSEN1997::SetDesignApproachByName(const std::string& name) { EN1997::SetDesignApproachByName(name); }

// The model factor on pile resistances calculated from ground test results is 1.4, or 1.2 when
// the resistance is verified by a maintained load test to the unfactored ultimate resistance.
bool BSEN1997::IsValidPileTesting(PileTesting testing) const { return static_cast<unsigned>(testing) <= 2; }

void BSEN1997::SetPileTesting(PileTesting testing) {
  const unsigned value = static_cast<unsigned>(testing);
  if (!IsValidPileTesting(testing))
    throw OutOfRangeError(StandardsDLL::Instance().LoadString(testing_caption), Name(), value, 0u, 2u);
  SetResistanceModelFactor(Scalar(testing == PileTesting::None ? 1.4 : 1.2));
  testing_ = testing;
}

std::string BSEN1997::PileTestingName() const {
  return StandardsDLL::Instance().LoadString(testing_first + static_cast<int>(testing_));
}

void BSEN1997::SetPileTestingByName(const std::string& name) {
  SetPileTesting(static_cast<PileTesting>(OptionNames::Find(*this, name, testing_first, 0, 2)));
}

// Design Approach 1 only: Combination 1 uses R1 (all 1.0 in the UK), Combination 2 R4.
void BSEN1997::PileFactors(const Situation& situation, PileType pile, double factors[4]) const {
  EN1997::PileFactors(situation, pile, factors);  // tests the arguments; 1.0 where no table applies
  const unsigned s = SituationIndex(situation);
  const bool applies = (s == Situation::persistent || s == Situation::transient) &&
                       (GetLimitState() == LimitState::STR || GetLimitState() == LimitState::GEO);
  if (!applies) return;
  if (Combination() == 1) {
    for (unsigned i = 0; i < 4; ++i) factors[i] = 1.0;
    return;
  }
  const unsigned sls = testing_ == PileTesting::StaticLoadTestAndSLS ? 1 : 0;
  const double* r4 = pile == DrivenPile ? uk_r4_driven[sls] : uk_r4_bored[sls];
  for (unsigned i = 0; i < 4; ++i) factors[i] = r4[i];
}

std::string BSEN1997::DescriptiveText1() const { return StandardsDLL::Instance().LoadString(title_text); }
std::string BSEN1997::DescriptiveText2() const { return StandardsDLL::Instance().LoadString(publisher_text); }
unsigned BSEN1997::DescriptiveNumber() const { return 2007; }
std::string BSEN1997::Type() const { return StandardsDLL::Instance().LoadString(type_text); }

BitmapResource BSEN1997::TypeImage(bool large) const {
  return BitmapResource(british_bitmap, StandardsDLL::Instance(), large);
}

}  // namespace Morrowfell
