#pragma once
// The inspector of the thirteen soil kinds: classification, weights and densities, drained strength
// (peak and critical state), drained stiffness at two strain levels and, for the cohesive kinds, the
// undrained strength profile and undrained stiffness.

#include <inspector/ItemInspector.h>

#include <morrowfell/Angle.h>
#include <morrowfell/Quantity.h>
#include <morrowfell/Visitor.h>

#include <string>

namespace Morrowfell {

class Soil;
class CohesiveSoil;
class Gravel;
class Sand;
class Silt;
class CoarseSilt;
class Clay;
class MadeGround;
class CohesiveMadeGround;
class OrganicSoil;
class RiverSoil;
class CustomGranularSoil;
class CustomCohesiveSoil;
class Chalk;
class Rock;

class SoilInspector : public ItemInspector,
                      public Visitor<Gravel, int>,
                      public Visitor<Sand, int>,
                      public Visitor<Silt, int>,
                      public Visitor<CoarseSilt, int>,
                      public Visitor<Clay, int>,
                      public Visitor<MadeGround, int>,
                      public Visitor<CohesiveMadeGround, int>,
                      public Visitor<OrganicSoil, int>,
                      public Visitor<RiverSoil, int>,
                      public Visitor<CustomGranularSoil, int>,
                      public Visitor<CustomCohesiveSoil, int>,
                      public Visitor<Chalk, int>,
                      public Visitor<Rock, int> {
 public:
  using Stress = Quantity<1, -1, -2>;

  SoilInspector(TMfVerticalGrid& grid, const BaseDocument& document);
  ~SoilInspector() override;

  int Visit(Gravel& soil) override;
  int Visit(Sand& soil) override;
  int Visit(Silt& soil) override;
  int Visit(CoarseSilt& soil) override;
  int Visit(Clay& soil) override;
  int Visit(MadeGround& soil) override;
  int Visit(CohesiveMadeGround& soil) override;
  int Visit(OrganicSoil& soil) override;
  int Visit(RiverSoil& soil) override;
  int Visit(CustomGranularSoil& soil) override;
  int Visit(CustomCohesiveSoil& soil) override;
  int Visit(Chalk& soil) override;
  int Visit(Rock& soil) override;

  // Row groups; the two that add the common rows return their result (1).
  int AddSoilRows(Soil& soil);
  void AddClassificationRows(Soil& soil);
  void AddWeightRows(Soil& soil);
  void AddDrainedStrengthRows(Soil& soil);
  void AddStiffnessRows(Soil& soil, const std::string& caption, unsigned level);
  int AddCohesiveSoilRows(CohesiveSoil& soil);
  void AddUndrainedStrengthRows(CohesiveSoil& soil);
  void AddUndrainedStiffnessRows(CohesiveSoil& soil, const std::string& caption, unsigned level);

  // A drained strength is an angle and a cohesion set together: each edit keeps the other half.
  // A soil without a peak strength gets one with no cohesion from its first peak angle.
  void SetPeakStrengthAngle(Soil* soil, const Angle& angle);
  void SetPeakStrengthCohesion(Soil* soil, const Stress& cohesion);
  void SetCriticalStrengthAngle(Soil* soil, const Angle& angle);
  void SetCriticalStrengthCohesion(Soil* soil, const Stress& cohesion);

  CategoryRow* ClassificationCategory() const { return classification_; }
  CategoryRow* WeightCategory() const { return weight_; }
  CategoryRow* StrengthCategory() const { return strength_; }
  CategoryRow* StiffnessCategory() const { return stiffness_; }
  CategoryRow* UndrainedStrengthCategory() const { return undrained_strength_; }
  CategoryRow* UndrainedStiffnessCategory() const { return undrained_stiffness_; }

 private:
  CategoryRow* classification_ = nullptr;
  CategoryRow* weight_ = nullptr;
  CategoryRow* strength_ = nullptr;
  CategoryRow* stiffness_ = nullptr;
  CategoryRow* undrained_strength_ = nullptr;
  CategoryRow* undrained_stiffness_ = nullptr;
};

}  // namespace Morrowfell
