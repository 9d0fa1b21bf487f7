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
  ~ReportedStandard() override;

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
  ReportedStandard(const ReportedStandard& other);

  void Swap(ReportedStandard& other);

 private:
  const ReportedFactors* factors_;
};

// Copying, assignment and visiting of the document class Own, which names its table in its
// constructor and declares its own Clone (for the covariant return).
template <class Own>
class ReportedStandardOf : public ReportedStandard, public Cloneable<Own>, public CopyAssignable<Own> {
 public:
  void Swap(Own& other) { ReportedStandard::Swap(other); }

  void Copy(const Item& other) override { this->AssignByCopyAndSwap(dynamic_cast<const Own&>(other)); }
  int Accept(BaseVisitor& visitor) override {
    return DispatchAccept<Own, DesignStandard>(visitor, static_cast<Own&>(*this));
  }
  int Accept(BaseVisitor& visitor) const override {
    return DispatchAccept<const Own, const DesignStandard>(visitor, static_cast<const Own&>(*this));
  }

 protected:
  ReportedStandardOf(const std::string& name, const std::string& notes, const ReportedFactors& factors)
      : ReportedStandard(name, notes, factors) {}
  ReportedStandardOf(const ReportedStandardOf& other) = default;
  // Own's implicit assignment comes here: copy and swap of the whole Own, so a failed copy leaves
  // the object as it was.
  ReportedStandardOf& operator=(const ReportedStandardOf& other) {
    this->AssignByCopyAndSwap(static_cast<const Own&>(other));
    return *this;
  }
};

// CP 2 (1951).
class CP2 : public ReportedStandardOf<CP2> {
 public:
  CP2(const std::string& name, const std::string& notes);
  CP2* Clone() const override;
};

// the Piling Handbook.
class PilingHandbook : public ReportedStandardOf<PilingHandbook> {
 public:
  PilingHandbook(const std::string& name, const std::string& notes);
  PilingHandbook* Clone() const override;
};

// CIRIA Report 104.
class CIRIA104 : public ReportedStandardOf<CIRIA104> {
 public:
  CIRIA104(const std::string& name, const std::string& notes);
  CIRIA104* Clone() const override;
};

// Geoguide 1.
class Geoguide1 : public ReportedStandardOf<Geoguide1> {
 public:
  Geoguide1(const std::string& name, const std::string& notes);
  Geoguide1* Clone() const override;
};

// BS 8002:1994.
class BS8002 : public ReportedStandardOf<BS8002> {
 public:
  BS8002(const std::string& name, const std::string& notes);
  BS8002(const BS8002& other);
  BS8002& operator=(const BS8002& other);
  ~BS8002() override;

  void Swap(BS8002& other);

  // 1 moderately conservative, 2 worst credible, 3 most probable; stored only (the factors
  // apply to all three).
  unsigned DesignCase() const { return designCase_; }
  bool IsValidDesignCase(unsigned designCase) const;
  void SetDesignCase(unsigned designCase);
  std::string DesignCaseName() const;
  void SetDesignCaseByName(const std::string& name);

  BS8002* Clone() const override;

 private:
  unsigned designCase_;
};

// CIRIA C580.
class CIRIAC580 : public ReportedStandardOf<CIRIAC580> {
 public:
  CIRIAC580(const std::string& name, const std::string& notes);
  CIRIAC580* Clone() const override;
};

// API RP 2A.
class APIRP2A : public ReportedStandardOf<APIRP2A> {
 public:
  APIRP2A(const std::string& name, const std::string& notes);
  APIRP2A* Clone() const override;
};

}  // namespace Morrowfell
