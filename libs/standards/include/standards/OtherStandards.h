#pragma once

#include <standards/DesignStandard.h>

namespace Morrowfell {

// Documents that are visited and reported only: nothing creates them, reads or writes them. Each
// answers its own fixed factors in persistent, transient and seismic situations (seismic actions
// and resistances 1.0) and 1.0 in accidental ones.

// CP 2 (1951).
class CP2 : public DesignStandard {
 public:
  CP2(const std::string& name, const std::string& notes);
  CP2(const CP2& other);
  CP2& operator=(const CP2& other);
  ~CP2() override;

  void Swap(CP2& other);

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

  CP2* Clone() const override;
  void Copy(const Item& other) override;
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;
};

// the Piling Handbook.
class PilingHandbook : public DesignStandard {
 public:
  PilingHandbook(const std::string& name, const std::string& notes);
  PilingHandbook(const PilingHandbook& other);
  PilingHandbook& operator=(const PilingHandbook& other);
  ~PilingHandbook() override;

  void Swap(PilingHandbook& other);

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

  PilingHandbook* Clone() const override;
  void Copy(const Item& other) override;
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;
};

// CIRIA Report 104.
class CIRIA104 : public DesignStandard {
 public:
  CIRIA104(const std::string& name, const std::string& notes);
  CIRIA104(const CIRIA104& other);
  CIRIA104& operator=(const CIRIA104& other);
  ~CIRIA104() override;

  void Swap(CIRIA104& other);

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

  CIRIA104* Clone() const override;
  void Copy(const Item& other) override;
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;
};

// Geoguide 1.
class Geoguide1 : public DesignStandard {
 public:
  Geoguide1(const std::string& name, const std::string& notes);
  Geoguide1(const Geoguide1& other);
  Geoguide1& operator=(const Geoguide1& other);
  ~Geoguide1() override;

  void Swap(Geoguide1& other);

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

  Geoguide1* Clone() const override;
  void Copy(const Item& other) override;
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;
};

// BS 8002:1994.
class BS8002 : public DesignStandard {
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

  BS8002* Clone() const override;
  void Copy(const Item& other) override;
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;

 private:
  unsigned designCase_;
};

// CIRIA C580.
class CIRIAC580 : public DesignStandard {
 public:
  CIRIAC580(const std::string& name, const std::string& notes);
  CIRIAC580(const CIRIAC580& other);
  CIRIAC580& operator=(const CIRIAC580& other);
  ~CIRIAC580() override;

  void Swap(CIRIAC580& other);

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

  CIRIAC580* Clone() const override;
  void Copy(const Item& other) override;
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;
};

// API RP 2A.
class APIRP2A : public DesignStandard {
 public:
  APIRP2A(const std::string& name, const std::string& notes);
  APIRP2A(const APIRP2A& other);
  APIRP2A& operator=(const APIRP2A& other);
  ~APIRP2A() override;

  void Swap(APIRP2A& other);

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

  APIRP2A* Clone() const override;
  void Copy(const Item& other) override;
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;
};

}  // namespace Morrowfell
