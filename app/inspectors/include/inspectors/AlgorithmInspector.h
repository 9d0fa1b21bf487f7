#pragma once
// The inspectors of calculation options: the rows every option shows (its description, and the
// method chosen by name), custom values, and what the method gives for sample inputs a person can
// change in the grid. The samples belong to no item: they are shared by every such inspector for the
// whole run and never saved.

#include <inspector/ItemInspector.h>

#include <morrowfell/Angle.h>
#include <morrowfell/Quantity.h>
#include <morrowfell/Visitor.h>

namespace Morrowfell {

class Algorithm;
class OptionAlgorithm;
class MinimumActivePressure;
class MinimumSurcharge;
class UnplannedExcavation;
class SoftenedFormation;
class TensionCrack;
class PassivePressureMethod;
class Scour;
class Shrinkage;
class LateralEarthPressureCoefficient;
class WallFriction;
class WallAdhesion;
class SkinFrictionLimit;
class BearingPressureLimit;
class AlphaAlgorithm;
class BetaAlgorithm;
class BearingCapacityAlgorithm;

class AlgorithmInspector : public ItemInspector {
 public:
  AlgorithmInspector(TMfVerticalGrid& grid, const BaseDocument& document);
  ~AlgorithmInspector() override;

  // The common rows and the item's description; returns 1.
  int InspectAlgorithm(Algorithm& algorithm);

  CategoryRow* AlgorithmCategory() const { return algorithm_; }
  CategoryRow* SampleCategory() const { return sample_; }

 private:
  CategoryRow* algorithm_ = nullptr;
  CategoryRow* sample_ = nullptr;
};

// The sample inputs the option inspectors evaluate their items for.
struct AlgorithmSamples {
  using Scalar = Quantity<0, 0, 0>;
  using Length = Quantity<0, 1, 0>;
  using Stress = Quantity<1, -1, -2>;

  Scalar shrinkage_input;
  Stress stress1;
  Angle angle;
  Stress stress2;
  Stress stress3;
  Scalar alpha_input;
  Length breadth;
  Length length;
  Length depth;
  Scalar beta_input;

  // The values every run starts from.
  AlgorithmSamples();
  // The one set the inspectors share.
  static AlgorithmSamples& Shared();
};

class OptionAlgorithmInspector : public AlgorithmInspector,
                                 public Visitor<MinimumActivePressure, int>,
                                 public Visitor<MinimumSurcharge, int>,
                                 public Visitor<UnplannedExcavation, int>,
                                 public Visitor<SoftenedFormation, int>,
                                 public Visitor<TensionCrack, int>,
                                 public Visitor<PassivePressureMethod, int>,
                                 public Visitor<Scour, int>,
                                 public Visitor<Shrinkage, int>,
                                 public Visitor<LateralEarthPressureCoefficient, int>,
                                 public Visitor<WallFriction, int>,
                                 public Visitor<WallAdhesion, int>,
                                 public Visitor<SkinFrictionLimit, int>,
                                 public Visitor<BearingPressureLimit, int>,
                                 public Visitor<AlphaAlgorithm, int>,
                                 public Visitor<BetaAlgorithm, int>,
                                 public Visitor<BearingCapacityAlgorithm, int> {
 public:
  OptionAlgorithmInspector(TMfVerticalGrid& grid, const BaseDocument& document);
  ~OptionAlgorithmInspector() override;

  int Visit(MinimumActivePressure& algorithm) override;
  int Visit(MinimumSurcharge& algorithm) override;
  int Visit(UnplannedExcavation& algorithm) override;
  int Visit(SoftenedFormation& algorithm) override;
  int Visit(TensionCrack& algorithm) override;
  int Visit(PassivePressureMethod& algorithm) override;
  int Visit(Scour& algorithm) override;
  int Visit(Shrinkage& algorithm) override;
  int Visit(LateralEarthPressureCoefficient& algorithm) override;
  int Visit(WallFriction& algorithm) override;
  int Visit(WallAdhesion& algorithm) override;
  int Visit(SkinFrictionLimit& algorithm) override;
  int Visit(BearingPressureLimit& algorithm) override;
  int Visit(AlphaAlgorithm& algorithm) override;
  int Visit(BetaAlgorithm& algorithm) override;
  int Visit(BearingCapacityAlgorithm& algorithm) override;

  // InspectAlgorithm and the method row, offering the item's own options; returns 1.
  int InspectOptionAlgorithm(OptionAlgorithm& algorithm);

 private:
  // An editable row of the sample category bound to one shared sample.
  template <class Q>
  void AddSampleRow(const std::string& caption, Q& sample);
};

}  // namespace Morrowfell
