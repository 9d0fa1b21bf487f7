#include <standards/OtherStandards.h>

#include <standards/StandardsDLL.h>

#include "OptionNames.h"

namespace Morrowfell {

namespace {

// The fixed factors of a document: actions (permanent unfavourable, permanent favourable, variable
// unfavourable, variable favourable), soil parameters (phi', c', cu, qu) and resistances (bearing,
// sliding, pile base, pile shaft, pile total).
struct Factors {
  int type_text;
  int first_descriptive_text;
  unsigned year;
  int bitmap;
  double actions[4];
  double materials[4];
  double resistances[5];
};

constexpr Factors cp2_factors{9009, 9214, 1951, 9002, {1.0, 1.0, 1.0, 0.0}, {1.0, 1.0, 1.0, 1.0}, {2.0, 1.5, 2.0, 2.0, 2.0}};
constexpr Factors pilinghandbook_factors{9010, 9216, 1997, 9002, {1.0, 1.0, 1.0, 0.0}, {1.0, 1.0, 1.0, 1.0}, {2.0, 1.5, 2.0, 2.0, 2.0}};
constexpr Factors ciria104_factors{9011, 9218, 1984, 9002, {1.0, 1.0, 1.0, 0.0}, {1.2, 1.2, 1.5, 1.5}, {1.0, 1.0, 1.0, 1.0, 1.0}};
constexpr Factors geoguide1_factors{9012, 9220, 1993, 9003, {1.0, 1.0, 1.0, 0.0}, {1.2, 1.2, 2.0, 2.0}, {1.0, 1.0, 1.0, 1.0, 1.0}};
constexpr Factors bs8002_factors{9013, 9222, 1994, 9002, {1.0, 1.0, 1.0, 0.0}, {1.2, 1.2, 1.5, 1.5}, {1.0, 1.0, 1.0, 1.0, 1.0}};
constexpr Factors ciriac580_factors{9014, 9224, 2003, 9002, {1.0, 1.0, 1.3, 0.0}, {1.25, 1.25, 1.4, 1.4}, {1.0, 1.0, 1.0, 1.0, 1.0}};
constexpr Factors apirp2a_factors{9015, 9226, 2000, 9003, {1.0, 1.0, 1.0, 0.0}, {1.0, 1.0, 1.0, 1.0}, {2.0, 2.0, 2.0, 2.0, 2.0}};

// Persistent and transient: the table. Accidental: 1.0 everywhere (a favourable variable action
// 0). Seismic: actions and resistances 1.0, soil parameters from the table.
double ActionOf(const Factors& f, const Situation& situation, const Variability& variability, bool favourable) {
  const unsigned s = DesignStandard::SituationIndex(situation);
  const unsigned v = DesignStandard::VariabilityIndex(variability);
  const bool tabulated = s == Situation::persistent || s == Situation::transient;
  const double* a = f.actions;
  switch (v) {
    case Variability::Permanent:
      return tabulated ? (favourable ? a[1] : a[0]) : 1.0;
    case Variability::Variable:
      return favourable ? (tabulated ? a[3] : 0.0) : (tabulated ? a[2] : 1.0);
    default:
      return favourable ? 0.0 : 1.0;
  }
}

double MaterialOf(const Factors& f, const Situation& situation, unsigned i) {
  return DesignStandard::SituationIndex(situation) == Situation::accidental ? 1.0 : f.materials[i];
}

double ResistanceOf(const Factors& f, const Situation& situation, unsigned i) {
  const unsigned s = DesignStandard::SituationIndex(situation);
  return s == Situation::persistent || s == Situation::transient ? f.resistances[i] : 1.0;
}

void TestPile(PileType pile) {
  const int p = static_cast<int>(pile);
  if (p < DrivenPile || p > CFAPile) throw InvalidArgument("DesignStandard: unknown pile type");
}

}  // namespace

CP2::CP2(const std::string& name, const std::string& notes) : DesignStandard(name, notes) {}

CP2::CP2(const CP2& other) = default;

CP2& CP2::operator=(const CP2& other) {
  CP2 copy(other);
  Swap(copy);
  return *this;
}

CP2::~CP2() = default;

void CP2::Swap(CP2& other) {
  DesignStandard::Swap(other);
}

DesignStandard::Scalar CP2::FactorOnStructuralAction(const Situation& situation, const Variability& variability,
                                                    bool favourable, const std::any&) const {
  return Scalar(ActionOf(cp2_factors, situation, variability, favourable));
}

DesignStandard::Scalar CP2::FactorOnShearing(const Situation& situation) const {
  return Scalar(MaterialOf(cp2_factors, situation, 0));
}

DesignStandard::Scalar CP2::FactorOnCohesion(const Situation& situation) const {
  return Scalar(MaterialOf(cp2_factors, situation, 1));
}

DesignStandard::Scalar CP2::FactorOnUndrainedStrength(const Situation& situation) const {
  return Scalar(MaterialOf(cp2_factors, situation, 2));
}

DesignStandard::Scalar CP2::FourthMaterialFactor(const Situation& situation) const {
  return Scalar(MaterialOf(cp2_factors, situation, 3));
}

DesignStandard::Scalar CP2::FactorOnBaseResistance(const Situation& situation, PileType pile, bool,
                                                  const std::any&) const {
  TestPile(pile);
  return Scalar(ResistanceOf(cp2_factors, situation, 2));
}

DesignStandard::Scalar CP2::FactorOnShaftResistance(const Situation& situation, PileType pile, bool, bool,
                                                   const std::any&) const {
  TestPile(pile);
  return Scalar(ResistanceOf(cp2_factors, situation, 3));
}

DesignStandard::Scalar CP2::FactorOnTotalResistance(const Situation& situation, PileType pile, bool,
                                                   const std::any& extra) const {
  TestPile(pile);
  return Scalar(ResistanceOf(cp2_factors, situation, AsksForTension(extra) ? 3 : 4));
}

DesignStandard::Scalar CP2::FactorOnBearingResistance(const Situation& situation) const {
  return Scalar(ResistanceOf(cp2_factors, situation, 0));
}

DesignStandard::Scalar CP2::FactorOnSlidingResistance(const Situation& situation) const {
  return Scalar(ResistanceOf(cp2_factors, situation, 1));
}

std::string CP2::DescriptiveText1() const {
  return StandardsDLL::Instance().LoadString(cp2_factors.first_descriptive_text);
}

std::string CP2::DescriptiveText2() const {
  return StandardsDLL::Instance().LoadString(cp2_factors.first_descriptive_text + 1);
}

unsigned CP2::DescriptiveNumber() const { return cp2_factors.year; }

std::string CP2::Type() const { return StandardsDLL::Instance().LoadString(cp2_factors.type_text); }

BitmapResource CP2::TypeImage(bool large) const {
  return BitmapResource(cp2_factors.bitmap, StandardsDLL::Instance(), large);
}

CP2* CP2::Clone() const { return new CP2(*this); }

void CP2::Copy(const Item& other) { *this = dynamic_cast<const CP2&>(other); }

int CP2::Accept(BaseVisitor& visitor) { return DispatchAccept<CP2, DesignStandard>(visitor, *this); }

int CP2::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const CP2, const DesignStandard>(visitor, *this);
}

PilingHandbook::PilingHandbook(const std::string& name, const std::string& notes) : DesignStandard(name, notes) {}

PilingHandbook::PilingHandbook(const PilingHandbook& other) = default;

PilingHandbook& PilingHandbook::operator=(const PilingHandbook& other) {
  PilingHandbook copy(other);
  Swap(copy);
  return *this;
}

PilingHandbook::~PilingHandbook() = default;

void PilingHandbook::Swap(PilingHandbook& other) {
  DesignStandard::Swap(other);
}

DesignStandard::Scalar PilingHandbook::FactorOnStructuralAction(const Situation& situation, const Variability& variability,
                                                               bool favourable, const std::any&) const {
  return Scalar(ActionOf(pilinghandbook_factors, situation, variability, favourable));
}

DesignStandard::Scalar PilingHandbook::FactorOnShearing(const Situation& situation) const {
  return Scalar(MaterialOf(pilinghandbook_factors, situation, 0));
}

DesignStandard::Scalar PilingHandbook::FactorOnCohesion(const Situation& situation) const {
  return Scalar(MaterialOf(pilinghandbook_factors, situation, 1));
}

DesignStandard::Scalar PilingHandbook::FactorOnUndrainedStrength(const Situation& situation) const {
  return Scalar(MaterialOf(pilinghandbook_factors, situation, 2));
}

DesignStandard::Scalar PilingHandbook::FourthMaterialFactor(const Situation& situation) const {
  return Scalar(MaterialOf(pilinghandbook_factors, situation, 3));
}

DesignStandard::Scalar PilingHandbook::FactorOnBaseResistance(const Situation& situation, PileType pile, bool,
                                                             const std::any&) const {
  TestPile(pile);
  return Scalar(ResistanceOf(pilinghandbook_factors, situation, 2));
}

DesignStandard::Scalar PilingHandbook::FactorOnShaftResistance(const Situation& situation, PileType pile, bool, bool,
                                                              const std::any&) const {
  TestPile(pile);
  return Scalar(ResistanceOf(pilinghandbook_factors, situation, 3));
}

DesignStandard::Scalar PilingHandbook::FactorOnTotalResistance(const Situation& situation, PileType pile, bool,
                                                              const std::any& extra) const {
  TestPile(pile);
  return Scalar(ResistanceOf(pilinghandbook_factors, situation, AsksForTension(extra) ? 3 : 4));
}

DesignStandard::Scalar PilingHandbook::FactorOnBearingResistance(const Situation& situation) const {
  return Scalar(ResistanceOf(pilinghandbook_factors, situation, 0));
}

DesignStandard::Scalar PilingHandbook::FactorOnSlidingResistance(const Situation& situation) const {
  return Scalar(ResistanceOf(pilinghandbook_factors, situation, 1));
}

std::string PilingHandbook::DescriptiveText1() const {
  return StandardsDLL::Instance().LoadString(pilinghandbook_factors.first_descriptive_text);
}

std::string PilingHandbook::DescriptiveText2() const {
  return StandardsDLL::Instance().LoadString(pilinghandbook_factors.first_descriptive_text + 1);
}

unsigned PilingHandbook::DescriptiveNumber() const { return pilinghandbook_factors.year; }

std::string PilingHandbook::Type() const { return StandardsDLL::Instance().LoadString(pilinghandbook_factors.type_text); }

BitmapResource PilingHandbook::TypeImage(bool large) const {
  return BitmapResource(pilinghandbook_factors.bitmap, StandardsDLL::Instance(), large);
}

PilingHandbook* PilingHandbook::Clone() const { return new PilingHandbook(*this); }

void PilingHandbook::Copy(const Item& other) { *this = dynamic_cast<const PilingHandbook&>(other); }

int PilingHandbook::Accept(BaseVisitor& visitor) { return DispatchAccept<PilingHandbook, DesignStandard>(visitor, *this); }

int PilingHandbook::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const PilingHandbook, const DesignStandard>(visitor, *this);
}

CIRIA104::CIRIA104(const std::string& name, const std::string& notes) : DesignStandard(name, notes) {}

CIRIA104::CIRIA104(const CIRIA104& other) = default;

CIRIA104& CIRIA104::operator=(const CIRIA104& other) {
  CIRIA104 copy(other);
  Swap(copy);
  return *this;
}

CIRIA104::~CIRIA104() = default;

void CIRIA104::Swap(CIRIA104& other) {
  DesignStandard::Swap(other);
}

DesignStandard::Scalar CIRIA104::FactorOnStructuralAction(const Situation& situation, const Variability& variability,
                                                         bool favourable, const std::any&) const {
  return Scalar(ActionOf(ciria104_factors, situation, variability, favourable));
}

DesignStandard::Scalar CIRIA104::FactorOnShearing(const Situation& situation) const {
  return Scalar(MaterialOf(ciria104_factors, situation, 0));
}

DesignStandard::Scalar CIRIA104::FactorOnCohesion(const Situation& situation) const {
  return Scalar(MaterialOf(ciria104_factors, situation, 1));
}

DesignStandard::Scalar CIRIA104::FactorOnUndrainedStrength(const Situation& situation) const {
  return Scalar(MaterialOf(ciria104_factors, situation, 2));
}

DesignStandard::Scalar CIRIA104::FourthMaterialFactor(const Situation& situation) const {
  return Scalar(MaterialOf(ciria104_factors, situation, 3));
}

DesignStandard::Scalar CIRIA104::FactorOnBaseResistance(const Situation& situation, PileType pile, bool,
                                                       const std::any&) const {
  TestPile(pile);
  return Scalar(ResistanceOf(ciria104_factors, situation, 2));
}

DesignStandard::Scalar CIRIA104::FactorOnShaftResistance(const Situation& situation, PileType pile, bool, bool,
                                                        const std::any&) const {
  TestPile(pile);
  return Scalar(ResistanceOf(ciria104_factors, situation, 3));
}

DesignStandard::Scalar CIRIA104::FactorOnTotalResistance(const Situation& situation, PileType pile, bool,
                                                        const std::any& extra) const {
  TestPile(pile);
  return Scalar(ResistanceOf(ciria104_factors, situation, AsksForTension(extra) ? 3 : 4));
}

DesignStandard::Scalar CIRIA104::FactorOnBearingResistance(const Situation& situation) const {
  return Scalar(ResistanceOf(ciria104_factors, situation, 0));
}

DesignStandard::Scalar CIRIA104::FactorOnSlidingResistance(const Situation& situation) const {
  return Scalar(ResistanceOf(ciria104_factors, situation, 1));
}

std::string CIRIA104::DescriptiveText1() const {
  return StandardsDLL::Instance().LoadString(ciria104_factors.first_descriptive_text);
}

std::string CIRIA104::DescriptiveText2() const {
  return StandardsDLL::Instance().LoadString(ciria104_factors.first_descriptive_text + 1);
}

unsigned CIRIA104::DescriptiveNumber() const { return ciria104_factors.year; }

std::string CIRIA104::Type() const { return StandardsDLL::Instance().LoadString(ciria104_factors.type_text); }

BitmapResource CIRIA104::TypeImage(bool large) const {
  return BitmapResource(ciria104_factors.bitmap, StandardsDLL::Instance(), large);
}

CIRIA104* CIRIA104::Clone() const { return new CIRIA104(*this); }

void CIRIA104::Copy(const Item& other) { *this = dynamic_cast<const CIRIA104&>(other); }

int CIRIA104::Accept(BaseVisitor& visitor) { return DispatchAccept<CIRIA104, DesignStandard>(visitor, *this); }

int CIRIA104::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const CIRIA104, const DesignStandard>(visitor, *this);
}

Geoguide1::Geoguide1(const std::string& name, const std::string& notes) : DesignStandard(name, notes) {}

Geoguide1::Geoguide1(const Geoguide1& other) = default;

Geoguide1& Geoguide1::operator=(const Geoguide1& other) {
  Geoguide1 copy(other);
  Swap(copy);
  return *this;
}

Geoguide1::~Geoguide1() = default;

void Geoguide1::Swap(Geoguide1& other) {
  DesignStandard::Swap(other);
}

DesignStandard::Scalar Geoguide1::FactorOnStructuralAction(const Situation& situation, const Variability& variability,
                                                          bool favourable, const std::any&) const {
  return Scalar(ActionOf(geoguide1_factors, situation, variability, favourable));
}

DesignStandard::Scalar Geoguide1::FactorOnShearing(const Situation& situation) const {
  return Scalar(MaterialOf(geoguide1_factors, situation, 0));
}

DesignStandard::Scalar Geoguide1::FactorOnCohesion(const Situation& situation) const {
  return Scalar(MaterialOf(geoguide1_factors, situation, 1));
}

DesignStandard::Scalar Geoguide1::FactorOnUndrainedStrength(const Situation& situation) const {
  return Scalar(MaterialOf(geoguide1_factors, situation, 2));
}

DesignStandard::Scalar Geoguide1::FourthMaterialFactor(const Situation& situation) const {
  return Scalar(MaterialOf(geoguide1_factors, situation, 3));
}

DesignStandard::Scalar Geoguide1::FactorOnBaseResistance(const Situation& situation, PileType pile, bool,
                                                        const std::any&) const {
  TestPile(pile);
  return Scalar(ResistanceOf(geoguide1_factors, situation, 2));
}

DesignStandard::Scalar Geoguide1::FactorOnShaftResistance(const Situation& situation, PileType pile, bool, bool,
                                                         const std::any&) const {
  TestPile(pile);
  return Scalar(ResistanceOf(geoguide1_factors, situation, 3));
}

DesignStandard::Scalar Geoguide1::FactorOnTotalResistance(const Situation& situation, PileType pile, bool,
                                                         const std::any& extra) const {
  TestPile(pile);
  return Scalar(ResistanceOf(geoguide1_factors, situation, AsksForTension(extra) ? 3 : 4));
}

DesignStandard::Scalar Geoguide1::FactorOnBearingResistance(const Situation& situation) const {
  return Scalar(ResistanceOf(geoguide1_factors, situation, 0));
}

DesignStandard::Scalar Geoguide1::FactorOnSlidingResistance(const Situation& situation) const {
  return Scalar(ResistanceOf(geoguide1_factors, situation, 1));
}

std::string Geoguide1::DescriptiveText1() const {
  return StandardsDLL::Instance().LoadString(geoguide1_factors.first_descriptive_text);
}

std::string Geoguide1::DescriptiveText2() const {
  return StandardsDLL::Instance().LoadString(geoguide1_factors.first_descriptive_text + 1);
}

unsigned Geoguide1::DescriptiveNumber() const { return geoguide1_factors.year; }

std::string Geoguide1::Type() const { return StandardsDLL::Instance().LoadString(geoguide1_factors.type_text); }

BitmapResource Geoguide1::TypeImage(bool large) const {
  return BitmapResource(geoguide1_factors.bitmap, StandardsDLL::Instance(), large);
}

Geoguide1* Geoguide1::Clone() const { return new Geoguide1(*this); }

void Geoguide1::Copy(const Item& other) { *this = dynamic_cast<const Geoguide1&>(other); }

int Geoguide1::Accept(BaseVisitor& visitor) { return DispatchAccept<Geoguide1, DesignStandard>(visitor, *this); }

int Geoguide1::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const Geoguide1, const DesignStandard>(visitor, *this);
}

BS8002::BS8002(const std::string& name, const std::string& notes) : DesignStandard(name, notes), designCase_(1) {}

BS8002::BS8002(const BS8002& other) = default;

BS8002& BS8002::operator=(const BS8002& other) {
  BS8002 copy(other);
  Swap(copy);
  return *this;
}

BS8002::~BS8002() = default;

void BS8002::Swap(BS8002& other) {
  DesignStandard::Swap(other);
  std::swap(designCase_, other.designCase_);
}

DesignStandard::Scalar BS8002::FactorOnStructuralAction(const Situation& situation, const Variability& variability,
                                                       bool favourable, const std::any&) const {
  return Scalar(ActionOf(bs8002_factors, situation, variability, favourable));
}

DesignStandard::Scalar BS8002::FactorOnShearing(const Situation& situation) const {
  return Scalar(MaterialOf(bs8002_factors, situation, 0));
}

DesignStandard::Scalar BS8002::FactorOnCohesion(const Situation& situation) const {
  return Scalar(MaterialOf(bs8002_factors, situation, 1));
}

DesignStandard::Scalar BS8002::FactorOnUndrainedStrength(const Situation& situation) const {
  return Scalar(MaterialOf(bs8002_factors, situation, 2));
}

DesignStandard::Scalar BS8002::FourthMaterialFactor(const Situation& situation) const {
  return Scalar(MaterialOf(bs8002_factors, situation, 3));
}

DesignStandard::Scalar BS8002::FactorOnBaseResistance(const Situation& situation, PileType pile, bool,
                                                     const std::any&) const {
  TestPile(pile);
  return Scalar(ResistanceOf(bs8002_factors, situation, 2));
}

DesignStandard::Scalar BS8002::FactorOnShaftResistance(const Situation& situation, PileType pile, bool, bool,
                                                      const std::any&) const {
  TestPile(pile);
  return Scalar(ResistanceOf(bs8002_factors, situation, 3));
}

DesignStandard::Scalar BS8002::FactorOnTotalResistance(const Situation& situation, PileType pile, bool,
                                                      const std::any& extra) const {
  TestPile(pile);
  return Scalar(ResistanceOf(bs8002_factors, situation, AsksForTension(extra) ? 3 : 4));
}

DesignStandard::Scalar BS8002::FactorOnBearingResistance(const Situation& situation) const {
  return Scalar(ResistanceOf(bs8002_factors, situation, 0));
}

DesignStandard::Scalar BS8002::FactorOnSlidingResistance(const Situation& situation) const {
  return Scalar(ResistanceOf(bs8002_factors, situation, 1));
}

std::string BS8002::DescriptiveText1() const {
  return StandardsDLL::Instance().LoadString(bs8002_factors.first_descriptive_text);
}

std::string BS8002::DescriptiveText2() const {
  return StandardsDLL::Instance().LoadString(bs8002_factors.first_descriptive_text + 1);
}

unsigned BS8002::DescriptiveNumber() const { return bs8002_factors.year; }

std::string BS8002::Type() const { return StandardsDLL::Instance().LoadString(bs8002_factors.type_text); }

BitmapResource BS8002::TypeImage(bool large) const {
  return BitmapResource(bs8002_factors.bitmap, StandardsDLL::Instance(), large);
}

BS8002* BS8002::Clone() const { return new BS8002(*this); }

void BS8002::Copy(const Item& other) { *this = dynamic_cast<const BS8002&>(other); }

int BS8002::Accept(BaseVisitor& visitor) { return DispatchAccept<BS8002, DesignStandard>(visitor, *this); }

int BS8002::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const BS8002, const DesignStandard>(visitor, *this);
}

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

CIRIAC580::CIRIAC580(const std::string& name, const std::string& notes) : DesignStandard(name, notes) {}

CIRIAC580::CIRIAC580(const CIRIAC580& other) = default;

CIRIAC580& CIRIAC580::operator=(const CIRIAC580& other) {
  CIRIAC580 copy(other);
  Swap(copy);
  return *this;
}

CIRIAC580::~CIRIAC580() = default;

void CIRIAC580::Swap(CIRIAC580& other) {
  DesignStandard::Swap(other);
}

DesignStandard::Scalar CIRIAC580::FactorOnStructuralAction(const Situation& situation, const Variability& variability,
                                                          bool favourable, const std::any&) const {
  return Scalar(ActionOf(ciriac580_factors, situation, variability, favourable));
}

DesignStandard::Scalar CIRIAC580::FactorOnShearing(const Situation& situation) const {
  return Scalar(MaterialOf(ciriac580_factors, situation, 0));
}

DesignStandard::Scalar CIRIAC580::FactorOnCohesion(const Situation& situation) const {
  return Scalar(MaterialOf(ciriac580_factors, situation, 1));
}

DesignStandard::Scalar CIRIAC580::FactorOnUndrainedStrength(const Situation& situation) const {
  return Scalar(MaterialOf(ciriac580_factors, situation, 2));
}

DesignStandard::Scalar CIRIAC580::FourthMaterialFactor(const Situation& situation) const {
  return Scalar(MaterialOf(ciriac580_factors, situation, 3));
}

DesignStandard::Scalar CIRIAC580::FactorOnBaseResistance(const Situation& situation, PileType pile, bool,
                                                        const std::any&) const {
  TestPile(pile);
  return Scalar(ResistanceOf(ciriac580_factors, situation, 2));
}

DesignStandard::Scalar CIRIAC580::FactorOnShaftResistance(const Situation& situation, PileType pile, bool, bool,
                                                         const std::any&) const {
  TestPile(pile);
  return Scalar(ResistanceOf(ciriac580_factors, situation, 3));
}

DesignStandard::Scalar CIRIAC580::FactorOnTotalResistance(const Situation& situation, PileType pile, bool,
                                                         const std::any& extra) const {
  TestPile(pile);
  return Scalar(ResistanceOf(ciriac580_factors, situation, AsksForTension(extra) ? 3 : 4));
}

DesignStandard::Scalar CIRIAC580::FactorOnBearingResistance(const Situation& situation) const {
  return Scalar(ResistanceOf(ciriac580_factors, situation, 0));
}

DesignStandard::Scalar CIRIAC580::FactorOnSlidingResistance(const Situation& situation) const {
  return Scalar(ResistanceOf(ciriac580_factors, situation, 1));
}

std::string CIRIAC580::DescriptiveText1() const {
  return StandardsDLL::Instance().LoadString(ciriac580_factors.first_descriptive_text);
}

std::string CIRIAC580::DescriptiveText2() const {
  return StandardsDLL::Instance().LoadString(ciriac580_factors.first_descriptive_text + 1);
}

unsigned CIRIAC580::DescriptiveNumber() const { return ciriac580_factors.year; }

std::string CIRIAC580::Type() const { return StandardsDLL::Instance().LoadString(ciriac580_factors.type_text); }

BitmapResource CIRIAC580::TypeImage(bool large) const {
  return BitmapResource(ciriac580_factors.bitmap, StandardsDLL::Instance(), large);
}

CIRIAC580* CIRIAC580::Clone() const { return new CIRIAC580(*this); }

void CIRIAC580::Copy(const Item& other) { *this = dynamic_cast<const CIRIAC580&>(other); }

int CIRIAC580::Accept(BaseVisitor& visitor) { return DispatchAccept<CIRIAC580, DesignStandard>(visitor, *this); }

int CIRIAC580::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const CIRIAC580, const DesignStandard>(visitor, *this);
}

APIRP2A::APIRP2A(const std::string& name, const std::string& notes) : DesignStandard(name, notes) {}

APIRP2A::APIRP2A(const APIRP2A& other) = default;

APIRP2A& APIRP2A::operator=(const APIRP2A& other) {
  APIRP2A copy(other);
  Swap(copy);
  return *this;
}

APIRP2A::~APIRP2A() = default;

void APIRP2A::Swap(APIRP2A& other) {
  DesignStandard::Swap(other);
}

DesignStandard::Scalar APIRP2A::FactorOnStructuralAction(const Situation& situation, const Variability& variability,
                                                        bool favourable, const std::any&) const {
  return Scalar(ActionOf(apirp2a_factors, situation, variability, favourable));
}

DesignStandard::Scalar APIRP2A::FactorOnShearing(const Situation& situation) const {
  return Scalar(MaterialOf(apirp2a_factors, situation, 0));
}

DesignStandard::Scalar APIRP2A::FactorOnCohesion(const Situation& situation) const {
  return Scalar(MaterialOf(apirp2a_factors, situation, 1));
}

DesignStandard::Scalar APIRP2A::FactorOnUndrainedStrength(const Situation& situation) const {
  return Scalar(MaterialOf(apirp2a_factors, situation, 2));
}

DesignStandard::Scalar APIRP2A::FourthMaterialFactor(const Situation& situation) const {
  return Scalar(MaterialOf(apirp2a_factors, situation, 3));
}

DesignStandard::Scalar APIRP2A::FactorOnBaseResistance(const Situation& situation, PileType pile, bool,
                                                      const std::any&) const {
  TestPile(pile);
  return Scalar(ResistanceOf(apirp2a_factors, situation, 2));
}

DesignStandard::Scalar APIRP2A::FactorOnShaftResistance(const Situation& situation, PileType pile, bool, bool,
                                                       const std::any&) const {
  TestPile(pile);
  return Scalar(ResistanceOf(apirp2a_factors, situation, 3));
}

DesignStandard::Scalar APIRP2A::FactorOnTotalResistance(const Situation& situation, PileType pile, bool,
                                                       const std::any& extra) const {
  TestPile(pile);
  return Scalar(ResistanceOf(apirp2a_factors, situation, AsksForTension(extra) ? 3 : 4));
}

DesignStandard::Scalar APIRP2A::FactorOnBearingResistance(const Situation& situation) const {
  return Scalar(ResistanceOf(apirp2a_factors, situation, 0));
}

DesignStandard::Scalar APIRP2A::FactorOnSlidingResistance(const Situation& situation) const {
  return Scalar(ResistanceOf(apirp2a_factors, situation, 1));
}

std::string APIRP2A::DescriptiveText1() const {
  return StandardsDLL::Instance().LoadString(apirp2a_factors.first_descriptive_text);
}

std::string APIRP2A::DescriptiveText2() const {
  return StandardsDLL::Instance().LoadString(apirp2a_factors.first_descriptive_text + 1);
}

unsigned APIRP2A::DescriptiveNumber() const { return apirp2a_factors.year; }

std::string APIRP2A::Type() const { return StandardsDLL::Instance().LoadString(apirp2a_factors.type_text); }

BitmapResource APIRP2A::TypeImage(bool large) const {
  return BitmapResource(apirp2a_factors.bitmap, StandardsDLL::Instance(), large);
}

APIRP2A* APIRP2A::Clone() const { return new APIRP2A(*this); }

void APIRP2A::Copy(const Item& other) { *this = dynamic_cast<const APIRP2A&>(other); }

int APIRP2A::Accept(BaseVisitor& visitor) { return DispatchAccept<APIRP2A, DesignStandard>(visitor, *this); }

int APIRP2A::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const APIRP2A, const DesignStandard>(visitor, *this);
}

}  // namespace Morrowfell
