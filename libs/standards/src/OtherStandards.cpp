#include <standards/OtherStandards.h>

#include <standards/StandardsDLL.h>

#include "OptionNames.h"

#include <utility>

namespace Morrowfell {

namespace {

constexpr ReportedFactors cp2_factors{
    9009, 9214, 1951, 9002, {1.0, 1.0, 1.0, 0.0}, {1.0, 1.0, 1.0, 1.0}, {2.0, 1.5, 2.0, 2.0, 2.0}};
constexpr ReportedFactors pilinghandbook_factors{
    9010, 9216, 1997, 9002, {1.0, 1.0, 1.0, 0.0}, {1.0, 1.0, 1.0, 1.0}, {2.0, 1.5, 2.0, 2.0, 2.0}};
constexpr ReportedFactors ciria104_factors{
    9011, 9218, 1984, 9002, {1.0, 1.0, 1.0, 0.0}, {1.2, 1.2, 1.5, 1.5}, {1.0, 1.0, 1.0, 1.0, 1.0}};
constexpr ReportedFactors geoguide1_factors{
    9012, 9220, 1993, 9003, {1.0, 1.0, 1.0, 0.0}, {1.2, 1.2, 2.0, 2.0}, {1.0, 1.0, 1.0, 1.0, 1.0}};
constexpr ReportedFactors bs8002_factors{
    9013, 9222, 1994, 9002, {1.0, 1.0, 1.0, 0.0}, {1.2, 1.2, 1.5, 1.5}, {1.0, 1.0, 1.0, 1.0, 1.0}};
constexpr ReportedFactors ciriac580_factors{
    9014, 9224, 2003, 9002, {1.0, 1.0, 1.3, 0.0}, {1.25, 1.25, 1.4, 1.4}, {1.0, 1.0, 1.0, 1.0, 1.0}};
constexpr ReportedFactors apirp2a_factors{
    9015, 9226, 2000, 9003, {1.0, 1.0, 1.0, 0.0}, {1.0, 1.0, 1.0, 1.0}, {2.0, 2.0, 2.0, 2.0, 2.0}};

// Persistent and transient: the table. Accidental: 1.0 everywhere (a favourable variable action
// 0). Seismic: actions and resistances 1.0, soil parameters from the table.
double ActionOf(const ReportedFactors& f, const Situation& situation, const Variability& variability, bool favourable) {
  const unsigned s = DesignStandard::SituationIndex(situation);
  const unsigned v = DesignStandard::VariabilityIndex(variability);
  const bool tabulated = s == Situation::persistent || s == Situation::transient;
  const double* a = f.actions;
  switch (v) {
    case Variability::Permanent: return tabulated ? (favourable ? a[1] : a[0]) : 1.0;
    case Variability::Variable: return favourable ? (tabulated ? a[3] : 0.0) : (tabulated ? a[2] : 1.0);
    default: return favourable ? 0.0 : 1.0;
  }
}

double MaterialOf(const ReportedFactors& f, const Situation& situation, unsigned i) {
  return DesignStandard::SituationIndex(situation) == Situation::accidental ? 1.0 : f.materials[i];
}

double ResistanceOf(const ReportedFactors& f, const Situation& situation, unsigned i) {
  const unsigned s = DesignStandard::SituationIndex(situation);
  return s == Situation::persistent || s == Situation::transient ? f.resistances[i] : 1.0;
}

void TestPile(PileType pile) {
  const int p = static_cast<int>(pile);
  if (p < DrivenPile || p > CFAPile) throw InvalidArgument("DesignStandard: unknown pile type");
}

}  // namespace

ReportedStandard::ReportedStandard(const std::string& name, const std::string& notes, const ReportedFactors& factors)
    : DesignStandard(name, notes), factors_(&factors) {}

DesignStandard::Scalar ReportedStandard::FactorOnStructuralAction(const Situation& situation,
                                                                  const Variability& variability, bool favourable,
                                                                  const std::any&) const {
  return Scalar(ActionOf(*factors_, situation, variability, favourable));
}

DesignStandard::Scalar ReportedStandard::FactorOnShearing(const Situation& situation) const {
  return Scalar(MaterialOf(*factors_, situation, 0));
}

DesignStandard::Scalar ReportedStandard::FactorOnCohesion(const Situation& situation) const {
  return Scalar(MaterialOf(*factors_, situation, 1));
}

DesignStandard::Scalar ReportedStandard::FactorOnUndrainedStrength(const Situation& situation) const {
  return Scalar(MaterialOf(*factors_, situation, 2));
}

DesignStandard::Scalar ReportedStandard::FourthMaterialFactor(const Situation& situation) const {
  return Scalar(MaterialOf(*factors_, situation, 3));
}

DesignStandard::Scalar ReportedStandard::FactorOnBaseResistance(const Situation& situation, PileType pile, bool,
                                                                const std::any&) const {
  TestPile(pile);
  return Scalar(ResistanceOf(*factors_, situation, 2));
}

DesignStandard::Scalar ReportedStandard::FactorOnShaftResistance(const Situation& situation, PileType pile, bool, bool,
                                                                 const std::any&) const {
  TestPile(pile);
  return Scalar(ResistanceOf(*factors_, situation, 3));
}

DesignStandard::Scalar ReportedStandard::FactorOnTotalResistance(const Situation& situation, PileType pile, bool,
                                                                 const std::any& extra) const {
  TestPile(pile);
  return Scalar(ResistanceOf(*factors_, situation, AsksForTension(extra) ? 3 : 4));
}

DesignStandard::Scalar ReportedStandard::FactorOnBearingResistance(const Situation& situation) const {
  return Scalar(ResistanceOf(*factors_, situation, 0));
}

DesignStandard::Scalar ReportedStandard::FactorOnSlidingResistance(const Situation& situation) const {
  return Scalar(ResistanceOf(*factors_, situation, 1));
}

std::string ReportedStandard::DescriptiveText1() const {
  return StandardsDLL::Instance().LoadString(factors_->firstDescriptiveText);
}

std::string ReportedStandard::DescriptiveText2() const {
  return StandardsDLL::Instance().LoadString(factors_->firstDescriptiveText + 1);
}

unsigned ReportedStandard::DescriptiveNumber() const { return factors_->year; }

std::string ReportedStandard::Type() const { return StandardsDLL::Instance().LoadString(factors_->typeText); }

BitmapResource ReportedStandard::TypeImage(bool large) const {
  return BitmapResource(factors_->bitmap, StandardsDLL::Instance(), large);
}

CP2::CP2(const std::string& name, const std::string& notes) : ItemOf(name, notes, cp2_factors) {}

PilingHandbook::PilingHandbook(const std::string& name, const std::string& notes)
    : ItemOf(name, notes, pilinghandbook_factors) {}

CIRIA104::CIRIA104(const std::string& name, const std::string& notes) : ItemOf(name, notes, ciria104_factors) {}

Geoguide1::Geoguide1(const std::string& name, const std::string& notes) : ItemOf(name, notes, geoguide1_factors) {}

CIRIAC580::CIRIAC580(const std::string& name, const std::string& notes) : ItemOf(name, notes, ciriac580_factors) {}

APIRP2A::APIRP2A(const std::string& name, const std::string& notes) : ItemOf(name, notes, apirp2a_factors) {}

BS8002::BS8002(const std::string& name, const std::string& notes)
    : ItemOf(name, notes, bs8002_factors), designCase_(1) {}

namespace {
constexpr int bs8002_case_caption = 9080;
constexpr int bs8002_case_first = 9079;  // + case
}  // namespace

bool BS8002::IsValidDesignCase(unsigned designCase) const { return designCase >= 1 && designCase <= 3; }

void BS8002::SetDesignCase(unsigned designCase) {
  if (!IsValidDesignCase(designCase))
    throw OutOfRangeError(StandardsDLL::Instance().LoadString(bs8002_case_caption), Name(), designCase, 1u, 3u);
  designCase_ = designCase;
}

std::string BS8002::DesignCaseName() const {
  return StandardsDLL::Instance().LoadString(bs8002_case_first + static_cast<int>(designCase_));
}

void BS8002::SetDesignCaseByName(const std::string& name) {
  SetDesignCase(OptionNames::Find(*this, name, bs8002_case_first, 1, 3));
}

}  // namespace Morrowfell
