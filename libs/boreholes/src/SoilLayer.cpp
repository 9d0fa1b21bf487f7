#include <boreholes/SoilLayer.h>

#include "HeldItems.h"
#include "Texts.h"

#include <algorithms/AlphaAlgorithm.h>
#include <algorithms/LateralEarthPressureCoefficient.h>
#include <algorithms/WallFriction.h>
#include <soils/CohesiveSoil.h>

namespace Morrowfell {

using namespace HeldItems;

namespace {

Error NoSoilText(const std::string& layerName) {
  Error error(BoreholesString(BoreholesText::no_soil));
  error.Replace("<Name/>", layerName);
  return error;
}

}  // namespace

SoilLayer::NoSoilError::NoSoilError(const std::string& layerName) : Error(NoSoilText(layerName).what()) {}

SoilLayer::SoilLayer(const std::string& name, const std::string& notes) : ItemOf(name, notes) {}

void SoilLayer::DropReferencesTo(const Item& gone) {
  Layer::DropReferencesTo(gone);
  const Item* item = &gone;
  DropIf(soil_, item);
  DropIf(alpha_, item);
  DropIf(wall_friction_, item);
  DropIf(lateral_coefficient_, item);
}

std::string SoilLayer::Type() const { return BoreholesString(BoreholesText::soil_layer); }

BitmapResource SoilLayer::TypeImage(bool large) const {
  return BitmapResource(BoreholesPicture::soil_layer, BoreholesDLL::Instance(), large);
}

std::shared_ptr<const Soil> SoilLayer::GetSoil() const { return soil_; }

void SoilLayer::SetSoil(std::shared_ptr<const Soil> soil) { soil_ = std::move(soil); }

std::string SoilLayer::SoilName() const { return soil_ ? soil_->Name() : std::string(); }

std::string SoilLayer::SoilType() const { return soil_ ? soil_->Type() : std::string(); }

bool SoilLayer::IsFlagged() const { return flagged_; }

void SoilLayer::SetFlagged(bool saturated) { flagged_ = saturated; }

bool SoilLayer::IsDrained() const { return drained_; }

void SoilLayer::SetDrained(bool drained) { drained_ = drained; }

Layer::WeightDensity SoilLayer::UnitWeight() const {
  if (!soil_) {
    return WeightDensity(0.0);
  }
  return (flagged_ ? soil_->WetWeight() : soil_->DryWeight()).InBaseUnits();
}

const Soil& SoilLayer::RequireSoil() const {
  if (!soil_) {
    throw NoSoilError(Name());
  }
  return *soil_;
}

Angle SoilLayer::AngleOfShearing(FailureCondition condition) const { return RequireSoil().AngleOfShearing(condition); }

Layer::Stress SoilLayer::Cohesion(FailureCondition condition) const {
  return RequireSoil().Cohesion(condition).InBaseUnits();
}

Layer::Stress SoilLayer::UndrainedStrengthAt(const Length& depth) const {
  const Soil& soil = RequireSoil();
  if (const auto* cohesive = dynamic_cast<const CohesiveSoil*>(&soil)) {
    return cohesive->UndrainedStrengthAt(depth).InBaseUnits();
  }
  return Stress(0.0);
}

std::shared_ptr<AlphaAlgorithm> SoilLayer::GetAlphaAlgorithm() const { return alpha_; }
void SoilLayer::SetAlphaAlgorithm(std::shared_ptr<AlphaAlgorithm> algorithm) { alpha_ = std::move(algorithm); }
std::string SoilLayer::AlphaAlgorithmName() const { return NameOf(alpha_); }

std::shared_ptr<WallFriction> SoilLayer::GetWallFriction() const { return wall_friction_; }
void SoilLayer::SetWallFriction(std::shared_ptr<WallFriction> algorithm) { wall_friction_ = std::move(algorithm); }
std::string SoilLayer::WallFrictionName() const { return NameOf(wall_friction_); }

std::shared_ptr<LateralEarthPressureCoefficient> SoilLayer::GetLateralEarthPressureCoefficient() const {
  return lateral_coefficient_;
}
void SoilLayer::SetLateralEarthPressureCoefficient(std::shared_ptr<LateralEarthPressureCoefficient> algorithm) {
  lateral_coefficient_ = std::move(algorithm);
}
std::string SoilLayer::LateralEarthPressureCoefficientName() const { return NameOf(lateral_coefficient_); }

BitmapResource SoilLayer::PatternBitmap() const {
  return BitmapResource(BoreholesPicture::soil_layer_pattern, BoreholesDLL::Instance());
}

}  // namespace Morrowfell
