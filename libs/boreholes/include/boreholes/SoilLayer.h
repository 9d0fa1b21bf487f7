#pragma once

#include <boreholes/Layer.h>
#include <soils/Soil.h>

#include <memory>
#include <string>

namespace Morrowfell {

class AlphaAlgorithm;
class WallFriction;
class LateralEarthPressureCoefficient;

// A layer of soil. Its strength and unit weight are those of the soil it refers to; the soil is shared
// with the project (a copy refers to the same soil) and dropped when the project destroys it.
class SoilLayer : public ItemOf<SoilLayer, Layer, Layer> {
 public:
  // Raised when a strength is asked of a layer that has no soil.
  class NoSoilError : public Error {
   public:
    explicit NoSoilError(const std::string& layerName);
  };

  // No soil, drained, not saturated, no references.
  SoilLayer(const std::string& name, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

  // The soil; may be empty. An empty pointer clears it.
  std::shared_ptr<const Soil> GetSoil() const;
  void SetSoil(std::shared_ptr<const Soil> soil);
  // The soil's name and type; "" without a soil.
  std::string SoilName() const;
  std::string SoilType() const;

  // Saturated: the layer lies below the water table and weighs its soil's saturated unit weight.
  bool IsFlagged() const;
  void SetFlagged(bool saturated);
  // Drained (effective-stress) behaviour.
  bool IsDrained() const;
  void SetDrained(bool drained);

  // The soil's saturated weight when flagged, else its dry weight; 0 without a soil.
  WeightDensity UnitWeight() const override;

  // The soil's drained strength for the failure condition; NoSoilError without a soil.
  Angle AngleOfShearing(FailureCondition condition) const;
  Stress Cohesion(FailureCondition condition) const;
  // A cohesive soil's undrained strength at the depth (measured as the soil's profile is);
  // 0 kPa for a granular soil; NoSoilError without a soil.
  Stress UndrainedStrengthAt(const Length& depth) const;

  std::shared_ptr<AlphaAlgorithm> GetAlphaAlgorithm() const;
  void SetAlphaAlgorithm(std::shared_ptr<AlphaAlgorithm> algorithm);
  std::string AlphaAlgorithmName() const;

  std::shared_ptr<WallFriction> GetWallFriction() const;
  void SetWallFriction(std::shared_ptr<WallFriction> algorithm);
  std::string WallFrictionName() const;

  std::shared_ptr<LateralEarthPressureCoefficient> GetLateralEarthPressureCoefficient() const;
  void SetLateralEarthPressureCoefficient(std::shared_ptr<LateralEarthPressureCoefficient> algorithm);
  std::string LateralEarthPressureCoefficientName() const;

  BitmapResource PatternBitmap() const override;

  // A removed soil or algorithm is no longer referenced.
  void DropReferencesTo(const Item& gone) override;

 private:
  const Soil& RequireSoil() const;

  std::shared_ptr<const Soil> soil_;
  bool flagged_ = false;
  bool drained_ = true;
  std::shared_ptr<AlphaAlgorithm> alpha_;
  std::shared_ptr<WallFriction> wall_friction_;
  std::shared_ptr<LateralEarthPressureCoefficient> lateral_coefficient_;
};

}  // namespace Morrowfell
