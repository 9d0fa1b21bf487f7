#pragma once

#include <standards/DesignStandard.h>

namespace Morrowfell {

// The prestandard ENV 1997-1:1994 with its Cases A, B and C of partial factors on actions and
// soil parameters, and pile resistance factors.
class ENV1997 : public ItemOf<ENV1997, DesignStandard, DesignStandard> {
 public:
  enum class DesignCase : unsigned { A = 1, B = 2, C = 3, Serviceability = 4 };

  // A case out of range throws and no object is made.
  ENV1997(const std::string& name, StructureType structure, DesignCase designCase, const std::string& notes);

  StructureType GetStructureType() const { return structure_; }
  void SetStructureType(StructureType structure);

  DesignCase GetDesignCase() const { return designCase_; }
  bool IsValidDesignCase(DesignCase designCase) const;
  void SetDesignCase(DesignCase designCase);
  std::string DesignCaseName() const;
  void SetDesignCaseByName(const std::string& name);

  // 1.0, fixed.
  Scalar ResistanceModelFactor() const override;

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

  std::string DescriptiveText1() const override;
  std::string DescriptiveText2() const override;
  unsigned DescriptiveNumber() const override;
  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

 private:
  double MaterialFactor(const Situation& situation, unsigned i) const;
  // base, shaft, total, shaft in tension
  void PileFactors(const Situation& situation, PileType pile, double factors[4]) const;

  StructureType structure_;
  DesignCase designCase_;
};

}  // namespace Morrowfell
