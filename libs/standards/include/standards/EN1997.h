#pragma once

#include <standards/DesignStandard.h>

namespace Morrowfell {

// EN 1997-1:2004 with the recommended partial factors of its Annex A. The factor sets follow the
// limit state, and for STR and GEO the design approach and (Design Approach 1 only) the
// combination:
//   DA1 C1: A1 + M1 + R1 (piles R1); DA1 C2: A2 + M2 + R1 (piles R4);
//   DA1 C2 for piles and anchorages: A2 + M1 + R1 (piles R4);
//   DA2 and DA2*: A1 + M1 + R2; DA3: A1 on structural, A2 on geotechnical actions + M2 + R3.
class EN1997 : public ItemOf<EN1997, DesignStandard, DesignStandard> {
 public:
  enum class LimitState : unsigned { EQU = 1, STR = 2, GEO = 3, UPL = 4, HYD = 5, SLS = 6 };

  // Design approach 1 DA1, 2 DA2, 3 DA3, 4 DA2*; combination 1, 2 or 3 (used with DA1 only).
  // Values out of range throw and no object is made. gamma_R;d starts at 1.0.
  EN1997(const std::string& name, StructureType structure, LimitState limitState, unsigned designApproach,
         unsigned combination, const std::string& notes);

  StructureType GetStructureType() const { return structure_; }
  void SetStructureType(StructureType structure);

  LimitState GetLimitState() const { return limitState_; }
  bool IsValidLimitState(LimitState limitState) const;
  void SetLimitState(LimitState limitState);
  std::string LimitStateName() const;
  void SetLimitStateByName(const std::string& name);

  unsigned DesignApproach() const { return designApproach_; }
  virtual bool IsValidDesignApproach(unsigned approach) const;
  virtual void SetDesignApproach(unsigned approach);
  std::string DesignApproachName() const;
  virtual void SetDesignApproachByName(const std::string& name);

  unsigned Combination() const { return combination_; }
  bool IsValidCombination(unsigned combination) const;
  void SetCombination(unsigned combination);
  std::string CombinationName() const;
  void SetCombinationByName(const std::string& name);

  Scalar ResistanceModelFactor() const override;
  // 1.0 <= gamma_R;d <= 2.0.
  bool IsValidResistanceModelFactor(const Scalar& factor) const;
  void SetResistanceModelFactor(const Scalar& factor);

  Scalar FactorOnStructuralAction(const Situation& situation, const Variability& variability, bool favourable,
                                  const std::any& extra) const override;
  Scalar FactorOnGeotechnicalAction(const Situation& situation, const Variability& variability, bool favourable,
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
  // Pile resistance sets of Annex A: 1 R1, 2 R2, 3 R3, 4 R4.
  unsigned PileResistanceSet() const;
  // The four pile factors (base, shaft, total, shaft in tension) of the approach's set; all 1.0
  // outside STR and GEO or outside persistent and transient situations.
  virtual void PileFactors(const Situation& situation, PileType pile, double factors[4]) const;
  // Material set in use: 0 all 1.0, 1 M1, 2 M2 (and the EQU and UPL sets, which are M2's values).
  unsigned MaterialSet() const;
  // Material factor i (0 phi', 1 c', 2 cu, 3 qu) for the situation.
  double MaterialFactor(const Situation& situation, unsigned i) const;
  double ActionFactorOf(const Situation& situation, const Variability& variability, bool favourable,
                        bool geotechnical) const;

 private:
  StructureType structure_;
  LimitState limitState_;
  unsigned designApproach_;
  unsigned combination_;
  Scalar modelFactor_;
};

// BS EN 1997-1 with the UK National Annex: Design Approach 1 only, the UK pile factors and a model
// factor set by the pile testing.
class BSEN1997 : public ItemOf<BSEN1997, EN1997, EN1997, DesignStandard> {
 public:
  enum class PileTesting : unsigned { None = 0, StaticLoadTest = 1, StaticLoadTestAndSLS = 2 };

  BSEN1997(const std::string& name, StructureType structure, LimitState limitState, unsigned combination,
           PileTesting testing, const std::string& notes);

  // Any approach but Design Approach 1 is refused.
  bool IsValidDesignApproach(unsigned approach) const override;
  void SetDesignApproach(unsigned approach) override;
  void SetDesignApproachByName(const std::string& name) override;

  PileTesting GetPileTesting() const { return testing_; }
  bool IsValidPileTesting(PileTesting testing) const;
  // Also sets gamma_R;d: 1.4 without a load test, 1.2 with one.
  void SetPileTesting(PileTesting testing);
  std::string PileTestingName() const;
  void SetPileTestingByName(const std::string& name);

  std::string DescriptiveText1() const override;
  std::string DescriptiveText2() const override;
  unsigned DescriptiveNumber() const override;
  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

 protected:
  void PileFactors(const Situation& situation, PileType pile, double factors[4]) const override;

 private:
  PileTesting testing_;
};

// I.S. EN 1997-1 (Ireland): Design Approach 1 at first, recommended values.
class ISEN1997 : public ItemOf<ISEN1997, EN1997, EN1997, DesignStandard> {
 public:
  ISEN1997(const std::string& name, StructureType structure, LimitState limitState, unsigned combination,
           const std::string& notes);

  std::string DescriptiveText1() const override;
  std::string DescriptiveText2() const override;
  unsigned DescriptiveNumber() const override;
  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
};

// EN 1997-1 with user-defined partial factors. They start at Design Approach 1's recommended set
// for the combination and replace the tables in persistent, transient and seismic situations
// (accidental: 1.0). Pile factors and gamma_R;d are EN1997's.
class CustomEN1997 : public ItemOf<CustomEN1997, EN1997, EN1997, DesignStandard> {
 public:
  CustomEN1997(const std::string& name, StructureType structure, LimitState limitState, unsigned combination,
               const std::string& notes);

  // gamma_G and gamma_Q on unfavourable actions; 1.0 to 2.0.
  Scalar FactorOnUnfavourablePermanentAction() const { return gammaG_; }
  bool IsValidFactorOnUnfavourablePermanentAction(const Scalar& factor) const;
  void SetFactorOnUnfavourablePermanentAction(const Scalar& factor);
  Scalar FactorOnUnfavourableVariableAction() const { return gammaQ_; }
  bool IsValidFactorOnUnfavourableVariableAction(const Scalar& factor) const;
  void SetFactorOnUnfavourableVariableAction(const Scalar& factor);

  // gamma_phi', gamma_c', gamma_cu; 1.0 to 2.0.
  using DesignStandard::FactorOnCohesion;
  using DesignStandard::FactorOnShearing;
  using DesignStandard::FactorOnUndrainedStrength;
  Scalar FactorOnShearing() const { return gammaPhi_; }
  bool IsValidFactorOnShearing(const Scalar& factor) const;
  void SetFactorOnShearing(const Scalar& factor);
  Scalar FactorOnCohesion() const { return gammaC_; }
  bool IsValidFactorOnCohesion(const Scalar& factor) const;
  void SetFactorOnCohesion(const Scalar& factor);
  Scalar FactorOnUndrainedStrength() const { return gammaCu_; }
  bool IsValidFactorOnUndrainedStrength(const Scalar& factor) const;
  void SetFactorOnUndrainedStrength(const Scalar& factor);

  // gamma_R;v and gamma_R;h; 1.0 to 3.0.
  using DesignStandard::FactorOnBearingResistance;
  using DesignStandard::FactorOnSlidingResistance;
  Scalar FactorOnBearingResistance() const { return gammaRv_; }
  bool IsValidFactorOnBearingResistance(const Scalar& factor) const;
  void SetFactorOnBearingResistance(const Scalar& factor);
  Scalar FactorOnSlidingResistance() const { return gammaRh_; }
  bool IsValidFactorOnSlidingResistance(const Scalar& factor) const;
  void SetFactorOnSlidingResistance(const Scalar& factor);

  Scalar FactorOnStructuralAction(const Situation& situation, const Variability& variability, bool favourable,
                                  const std::any& extra) const override;
  Scalar FactorOnGeotechnicalAction(const Situation& situation, const Variability& variability, bool favourable,
                                    const std::any& extra) const override;
  Scalar FactorOnShearing(const Situation& situation) const override;
  Scalar FactorOnCohesion(const Situation& situation) const override;
  Scalar FactorOnUndrainedStrength(const Situation& situation) const override;
  Scalar FourthMaterialFactor(const Situation& situation) const override;
  Scalar FactorOnBearingResistance(const Situation& situation) const override;
  Scalar FactorOnSlidingResistance(const Situation& situation) const override;

  std::string DescriptiveText1() const override;
  std::string DescriptiveText2() const override;
  unsigned DescriptiveNumber() const override;
  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

 private:
  // The stored factor, or 1.0 in an accidental situation.
  Scalar Stored(const Situation& situation, const Scalar& factor) const;

  Scalar gammaG_;
  Scalar gammaQ_;
  Scalar gammaPhi_;
  Scalar gammaC_;
  Scalar gammaCu_;
  Scalar gammaRv_;
  Scalar gammaRh_;
};

}  // namespace Morrowfell
