#pragma once

#include <standards/DesignStandard.h>

namespace Morrowfell {

// Documents that are visited and reported only: nothing creates them, reads or writes them. Each
// answers its own fixed factors in persistent, transient and seismic situations (seismic actions
// and resistances 1.0) and 1.0 in accidental ones.

// The fixed factors and texts of one such document: actions (permanent unfavourable, permanent
// favourable, variable unfavourable, variable favourable), soil parameters (phi', c', cu, qu) and
// resistances (bearing, sliding, pile base, pile shaft, pile total). The title is text
// firstDescriptiveText, the publisher the text after it.
struct ReportedFactors {
  int typeText;
  int firstDescriptiveText;
  unsigned year;
  int bitmap;
  double actions[4];
  double materials[4];
  double resistances[5];
};

// The factors and texts read from a document's table.
class ReportedStandard : public DesignStandard {
 public:
  Scalar FactorOnStructuralAction(const Situation& situation, const Variability& variability, bool favourable,
                                  const std::any& extra) const override;
  Scalar FactorOnShearing(const Situation& situation) const override;
  Scalar FactorOnCohesion(const Situation& situation) const override;
  Scalar FactorOnUndrainedStrength(const Situation& situation) const override;
  Scalar FourthMaterialFactor(const Situation& situation) const override;
  Scalar FactorOnBaseResistance(const Situation& situation, PileType pile, bool drained,
                                const std::any& extra) const override;
  Scalar FactorOnShaftResistance(const Situation& situation, PileType pile, bool drained, bool tension,
                                 const std::any& extra) const override;
  Scalar FactorOnTotalResistance(const Situation& situation, PileType pile, bool drained,
                                 const std::any& extra) const override;
  Scalar FactorOnBearingResistance(const Situation& situation) const override;
  Scalar FactorOnSlidingResistance(const Situation& situation) const override;

  std::string DescriptiveText1() const override;
  std::string DescriptiveText2() const override;
  unsigned DescriptiveNumber() const override;
  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

 protected:
  // The table must outlive the object (the documents' tables are constants).
  ReportedStandard(const std::string& name, const std::string& notes, const ReportedFactors& factors);

 private:
  const ReportedFactors* factors_;
};

// The base of each document class Own, which names its table in its constructor.
template <class Own>
using ReportedStandardOf = ItemOf<Own, ReportedStandard, DesignStandard>;

// CP 2 (1951).
class CP2 : public ReportedStandardOf<CP2> {
 public:
  CP2(const std::string& name, const std::string& notes);
};

// the Piling Handbook.
class PilingHandbook : public ReportedStandardOf<PilingHandbook> {
 public:
  PilingHandbook(const std::string& name, const std::string& notes);
};

// CIRIA Report 104.
class CIRIA104 : public ReportedStandardOf<CIRIA104> {
 public:
  CIRIA104(const std::string& name, const std::string& notes);
};

// Geoguide 1.
class Geoguide1 : public ReportedStandardOf<Geoguide1> {
 public:
  Geoguide1(const std::string& name, const std::string& notes);
};

// BS 8002:1994.
class BS8002 : public ReportedStandardOf<BS8002> {
 public:
  BS8002(const std::string& name, const std::string& notes);
  // 1 moderately conservative, 2 worst credible, 3 most probable; stored only (the factors
  // apply to all three).
  unsigned DesignCase() const { return designCase_; }
  bool IsValidDesignCase(unsigned designCase) const;
  void SetDesignCase(unsigned designCase);
  std::string DesignCaseName() const;
  void SetDesignCaseByName(const std::string& name);

 private:
  unsigned designCase_;
};

// CIRIA C580.
class CIRIAC580 : public ReportedStandardOf<CIRIAC580> {
 public:
  CIRIAC580(const std::string& name, const std::string& notes);
};

// API RP 2A.
class APIRP2A : public ReportedStandardOf<APIRP2A> {
 public:
  APIRP2A(const std::string& name, const std::string& notes);
};

}  // namespace Morrowfell
