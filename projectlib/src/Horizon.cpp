#include <corvale/Horizon.h>

#include "CalcTexts.h"

#include <corvale/CorvaleDLL.h>

#include <actions/Variability.h>
#include <algorithms/AlphaAlgorithm.h>
#include <algorithms/LateralEarthPressureCoefficient.h>
#include <algorithms/StressLimit.h>
#include <algorithms/WallFriction.h>
#include <boreholes/SoilLayer.h>
#include <engineering/Situation.h>
#include <morrowfell/Units.h>
#include <pelmuir/WaterTable.h>
#include <quorvane/BearingCapacityAlgorithm.h>
#include <quorvane/VesicBearingCapacityFactors.h>
#include <soils/Soil.h>
#include <vizerive/SpreadFoundation.h>

#include <any>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace Morrowfell::Corvale {

namespace {

using CalcTexts::Text;

enum HorizonText : int {
  horizon_text = 22536,
  null_horizon_text = 22537,
  drained_horizon_text = 22538,
  undrained_horizon_text = 22539,
  pore_pressure_refused = 22736,
};

enum HorizonPicture : int {
  horizon_picture = 22505,
  null_horizon_picture = 22506,
  drained_horizon_picture = 22507,
  undrained_horizon_picture = 22508,
  dropping_cursor = 22506,
  copying_cursor = 22507,
};

// The wall friction option used when a drained horizon has no wall-friction item.
constexpr unsigned default_wall_friction_option = 3;
constexpr double default_ks = 0.5;
constexpr double default_alpha = 0.5;
constexpr double default_nc = 9.0;

using Stress = Horizon::Stress;
using Force = Horizon::Force;
using Scalar = Horizon::Scalar;

const Stress no_limit{std::numeric_limits<double>::infinity()};

// A negative value marks a coefficient that has not been worked out yet.
constexpr double not_calculated = -1.0;
const Angle angle_not_calculated{-1.0};

bool IsFinite(const Stress& stress) { return !std::isinf(stress.SIValue()); }

// A limit applies when it is finite and below the value.
Stress Limited(const Stress& value, const Stress& limit) { return IsFinite(limit) && limit < value ? limit : value; }

Stress LimitOf(const std::shared_ptr<const SoilLayer>& layer, const std::shared_ptr<const StressLimit>& limit) {
  if (!layer || !limit) return no_limit;
  return (*limit)(layer->GetSoil());
}

const SoilLayer& RequireLayer(const std::shared_ptr<const SoilLayer>& layer, const char* operation) {
  if (!layer) throw std::invalid_argument(operation);
  return *layer;
}

}  // namespace

HorizonError::HorizonError(const Quantity<0, 1, 0>& depth, const Quantity<1, -1, -2>& pressure)
    : Error(Text(pore_pressure_refused)) {
  Replace("<Depth/>", depth);
  Replace("<Value/>", pressure.ConvertedTo(SIUnits::kPa));
}

// ---------------------------------------------------------------------------------------------------
// Horizon

Horizon::Horizon(const Length& depth, const Length& secondLength, std::shared_ptr<const SpreadFoundation> foundation,
                 std::shared_ptr<const SoilLayer> layer, std::shared_ptr<const WaterTable> water)
    : depth_(depth),
      second_length_(secondLength),
      foundation_(std::move(foundation)),
      layer_(std::move(layer)),
      water_(std::move(water)),
      wk_(not_calculated),
      wd_(0.0),
      frep_(0.0),
      fd_(0.0),
      gamma_0_(not_calculated),
      gamma_1_(not_calculated),
      sigma_v_(0.0),
      u_(0.0),
      fs_(0.0),
      fs_limit_(no_limit),
      qb_(0.0),
      qb_limit_(no_limit),
      rs_k_(0.0),
      rs_d_(0.0),
      rb_k_(0.0),
      rb_d_(0.0) {}

Horizon::Horizon(const Length& depth, const Length& secondLength, std::shared_ptr<const SpreadFoundation> foundation,
                 std::shared_ptr<const WaterTable> water)
    : Horizon(depth, secondLength, std::move(foundation), nullptr, std::move(water)) {
  wk_ = Force(0.0);
}

std::string Horizon::DefaultName() const { return Category(); }

std::string Horizon::Kind() const { return Text(horizon_text); }

std::string Horizon::Category() const { return Kind(); }

BitmapResource Horizon::KindImage(bool large) const {
  return BitmapResource(horizon_picture, CorvaleDLL::Instance(), large);
}

BitmapResource Horizon::CategoryImage(bool large) const { return KindImage(large); }

CursorResource Horizon::DroppingCursor() const { return CursorResource(dropping_cursor, CorvaleDLL::Instance()); }

CursorResource Horizon::CopyingCursor() const { return CursorResource(copying_cursor, CorvaleDLL::Instance()); }

Stress Horizon::CalcSkinFrictionLimit() const {
  return LimitOf(layer_, layer_ ? layer_->GetSkinFrictionLimit() : nullptr);
}

Stress Horizon::CalcBearingPressureLimit() const {
  return LimitOf(layer_, layer_ ? layer_->GetBearingPressureLimit() : nullptr);
}

Stress Horizon::VerticalEffectiveStress() const { return sigma_v_ - u_; }

bool Horizon::IsValidVerticalTotalStress(const Stress& stress) const { return stress >= u_; }

void Horizon::SetVerticalTotalStress(const Stress& stress) {
  if (!IsValidVerticalTotalStress(stress)) throw std::invalid_argument("Horizon::SetVerticalTotalStress");
  sigma_v_ = stress;
}

bool Horizon::IsValidPorePressure(const Stress& pressure) const { return pressure <= sigma_v_; }

void Horizon::SetPorePressure(const Stress& pressure) {
  if (!IsValidPorePressure(pressure)) throw HorizonError(depth_, pressure);
  u_ = pressure;
}

void Horizon::CalculateSkinFriction() {
  fs_limit_ = CalcSkinFrictionLimit();
  fs_ = Limited(CalcSkinFriction(), fs_limit_);
}

void Horizon::RemoveSkinFriction() { fs_ = Stress(0.0); }

void Horizon::CalculateBearingPressure(bool ignoreTotalStress) {
  qb_limit_ = CalcBearingPressureLimit();
  qb_ = Limited(CalcBearingPressure(ignoreTotalStress), qb_limit_);
}

void Horizon::RemoveBearingPressure() { qb_ = Stress(0.0); }

Force Horizon::SelfWeight(bool ignore) const {
  if (!foundation_ || ignore) return Force(0.0);
  const auto unitWeight = foundation_->Density() * Gravity;
  const auto baseDepth = foundation_->Depth() + foundation_->Thickness();
  return unitWeight * baseDepth * foundation_->GrossBaseArea();
}

Force Horizon::CharacteristicFoundationSelfWeight() const {
  if (wk_ < Force(0.0)) wk_ = SelfWeight(false);
  return wk_;
}

void Horizon::CalculateCharacteristicFoundationSelfWeight(bool ignore) { wk_ = SelfWeight(ignore); }

void Horizon::ApplyActionFactors(const DesignStandard& standard, const Situation& situation) {
  gamma_0_ = standard.FactorOnStructuralAction(situation, Variability(Variability::Permanent), false, std::any());
  gamma_1_ = standard.FactorOnStructuralAction(situation, Variability(Variability::Variable), false, std::any());
  // The "not yet calculated" marker must never reach Wd: the self-weight is worked out first.
  wd_ = Force(gamma_0_.SIValue() * CharacteristicFoundationSelfWeight().SIValue());
}

void Horizon::SetCharacteristicShaftResistance(const Force& resistance) {
  if (!IsValidShaftResistance(resistance)) throw std::invalid_argument("Horizon::SetCharacteristicShaftResistance");
  rs_k_ = resistance;
}

void Horizon::SetDesignShaftResistance(const Force& resistance) {
  if (!IsValidShaftResistance(resistance)) throw std::invalid_argument("Horizon::SetDesignShaftResistance");
  rs_d_ = resistance;
}

void Horizon::SetCharacteristicBaseResistance(const Force& resistance) {
  if (!IsValidBaseResistance(resistance)) throw std::invalid_argument("Horizon::SetCharacteristicBaseResistance");
  rb_k_ = resistance;
}

void Horizon::SetDesignBaseResistance(const Force& resistance) {
  if (!IsValidBaseResistance(resistance)) throw std::invalid_argument("Horizon::SetDesignBaseResistance");
  rb_d_ = resistance;
}

bool Horizon::IsValidShaftResistance(const Force& resistance) const { return resistance >= Force(0.0); }

bool Horizon::IsValidBaseResistance(const Force& resistance) const { return resistance >= Force(0.0); }

bool Horizon::IsValidTensileResistance(const Force& resistance) const { return resistance >= Force(0.0); }

Force Horizon::DesignTotalResistance() const { return rs_d_ + rb_d_; }

Force Horizon::DesignEffectOfActions() const { return fd_ + wd_; }

bool Horizon::IsInCompression() const { return DesignEffectOfActions() > Force(0.0); }

Scalar Horizon::Utilization() const {
  const Force resistance = DesignTotalResistance();
  if (!(resistance > Force(0.0))) return Scalar(1.0);
  return DesignEffectOfActions() / resistance;
}

Scalar Horizon::OverdesignFactor() const {
  const Scalar utilization = Utilization();
  if (!(utilization > Scalar(0.0))) return Scalar(1.0);
  return Scalar(1.0 / utilization.SIValue());
}

Scalar Horizon::SlendernessRatio() const { return Scalar(1.0); }

Stress Horizon::WithTotalStress(const Stress& netPressure, bool ignoreTotalStress) const {
  return ignoreTotalStress ? netPressure : netPressure + VerticalTotalStress();
}

void Horizon::SetBaseResistanceOver(const Area& area, const char* operation) {
  if (area < Area(0.0)) throw std::invalid_argument(operation);
  SetCharacteristicBaseResistance(BearingPressure() * area);
}

Horizon::ResistanceFactors Horizon::ApplyModelFactor(const DesignStandard& standard, PileType pile,
                                                     const Situation& situation, bool separateFactors, bool drained) {
  const double model = standard.ResistanceModelFactor().SIValue();
  SetCharacteristicShaftResistance(CharacteristicShaftResistance() / model);
  SetCharacteristicBaseResistance(CharacteristicBaseResistance() / model);
  if (separateFactors) {
    return {standard.FactorOnShaftResistance(situation, pile, drained, false, std::any()).SIValue(),
            standard.FactorOnBaseResistance(situation, pile, drained, std::any()).SIValue()};
  }
  const double total = standard.FactorOnTotalResistance(situation, pile, drained, std::any(false)).SIValue();
  return {total, total};
}

// ---------------------------------------------------------------------------------------------------
// NullHorizon

NullHorizon::NullHorizon(const Length& depth, const Length& secondLength,
                         std::shared_ptr<const SpreadFoundation> foundation, std::shared_ptr<const WaterTable> water)
    : ItemOf(depth, secondLength, std::move(foundation), std::move(water)) {}

std::string NullHorizon::Type() const { return Text(null_horizon_text); }

BitmapResource NullHorizon::TypeImage(bool large) const {
  return BitmapResource(null_horizon_picture, CorvaleDLL::Instance(), large);
}

Scalar NullHorizon::ShaftCoefficient() const { return Scalar(0.0); }

Stress NullHorizon::CalcSkinFriction() const { return Stress(0.0); }

Scalar NullHorizon::BaseCoefficient() const { return Scalar(0.0); }

Stress NullHorizon::CalcBearingPressure(bool /*ignoreTotalStress*/) const { return Stress(0.0); }

void NullHorizon::CalculateBaseResistance(const Area& /*area*/) {}

void NullHorizon::ApplyMaterialFactors(const DesignStandard& /*standard*/, const Situation& /*situation*/) {}

void NullHorizon::ApplyResistanceFactors(const DesignStandard& /*standard*/, PileType /*pile*/,
                                         const Situation& /*situation*/, bool /*separateFactors*/) {}

// ---------------------------------------------------------------------------------------------------
// DrainedHorizon

DrainedHorizon::DrainedHorizon(const Length& depth, const Length& secondLength,
                               std::shared_ptr<const SpreadFoundation> foundation,
                               std::shared_ptr<const SoilLayer> layer, std::shared_ptr<const WaterTable> water,
                               std::shared_ptr<LateralEarthPressureCoefficient> coefficient,
                               std::shared_ptr<WallFriction> wallFriction,
                               std::shared_ptr<BearingCapacityAlgorithm> algorithm)
    : ItemOf(depth, secondLength, std::move(foundation), layer, std::move(water)),
      phi_k_(RequireLayer(layer, "DrainedHorizon::DrainedHorizon").AngleOfShearing(Peak)),
      c_k_(layer->Cohesion(Peak)),
      gamma_phi_(not_calculated),
      gamma_c_(not_calculated),
      phi_d_(angle_not_calculated),
      c_d_(not_calculated),
      ks_(not_calculated),
      coefficient_(std::move(coefficient)),
      delta_(angle_not_calculated),
      wall_friction_(std::move(wallFriction)),
      nq_(not_calculated),
      algorithm_(std::move(algorithm)),
      uplift_k_(0.0),
      uplift_d_(0.0) {}

std::string DrainedHorizon::Type() const { return Text(drained_horizon_text); }

BitmapResource DrainedHorizon::TypeImage(bool large) const {
  return BitmapResource(drained_horizon_picture, CorvaleDLL::Instance(), large);
}

void DrainedHorizon::ApplyMaterialFactors(const DesignStandard& standard, const Situation& situation) {
  gamma_phi_ = standard.FactorOnShearing(situation);
  phi_d_ = standard.DesignAngleOfShearing(phi_k_, situation);
  gamma_c_ = standard.FactorOnCohesion(situation);
  c_d_ = standard.DesignCohesion(c_k_, situation);
}

Scalar DrainedHorizon::Ks() const {
  if (ks_ < Scalar(0.0)) ks_ = coefficient_ ? (*coefficient_)(IsInCompression()) : Scalar(default_ks);
  return ks_;
}

Angle DrainedHorizon::Delta() const {
  if (delta_ < Angle(0.0)) {
    if (wall_friction_) {
      delta_ = (*wall_friction_)(phi_d_);
    } else {
      const WallFriction friction("", default_wall_friction_option, true, "");
      delta_ = friction(phi_d_);
    }
  }
  return delta_;
}

Scalar DrainedHorizon::Nq() const {
  if (nq_ < Scalar(0.0)) nq_ = CalcNq();
  return nq_;
}

Scalar DrainedHorizon::CalcNq() const {
  if (algorithm_) return algorithm_->Nq(phi_d_);
  const VesicBearingCapacityFactors factors("", "", VesicBearingCapacityFactors::default_k0,
                                            VesicBearingCapacityFactors::default_irr);
  return factors.Nq(phi_d_);
}

Scalar DrainedHorizon::ShaftCoefficient() const { return Scalar(Ks().SIValue() * std::tan(Delta().Radians())); }

Stress DrainedHorizon::CalcSkinFriction() const {
  return Stress(Ks().SIValue() * VerticalEffectiveStress().SIValue() * std::tan(Delta().Radians()));
}

Scalar DrainedHorizon::BaseCoefficient() const { return Nq(); }

Stress DrainedHorizon::CalcBearingPressure(bool ignoreTotalStress) const {
  return WithTotalStress(Stress(Nq().SIValue() * VerticalEffectiveStress().SIValue()), ignoreTotalStress);
}

void DrainedHorizon::CalculateBaseResistance(const Area& area) {
  SetBaseResistanceOver(area, "DrainedHorizon::CalculateBaseResistance");
}

// The base uplift is taken off before the factor and its design value added after.
void DrainedHorizon::ApplyResistanceFactors(const DesignStandard& standard, PileType pile, const Situation& situation,
                                            bool separateFactors) {
  const ResistanceFactors factors = ApplyModelFactor(standard, pile, situation, separateFactors, true);
  SetDesignShaftResistance(CharacteristicShaftResistance() / factors.shaft);
  SetDesignBaseResistance((CharacteristicBaseResistance() - uplift_k_) / factors.base + uplift_d_);
}

Force DrainedHorizon::CharacteristicEffectiveBaseResistance() const {
  return CharacteristicBaseResistance() - uplift_k_;
}

// ---------------------------------------------------------------------------------------------------
// UndrainedHorizon

UndrainedHorizon::UndrainedHorizon(const Length& depth, const Length& secondLength,
                                   std::shared_ptr<const SpreadFoundation> foundation,
                                   std::shared_ptr<const SoilLayer> layer, std::shared_ptr<const WaterTable> water,
                                   std::shared_ptr<AlphaAlgorithm> adhesion,
                                   std::shared_ptr<BearingCapacityAlgorithm> algorithm, const Length& cutOffDepth)
    : ItemOf(depth, secondLength, std::move(foundation), layer, std::move(water)),
      cu_k_(RequireLayer(layer, "UndrainedHorizon::UndrainedHorizon").UndrainedStrengthAt(depth)),
      gamma_cu_(not_calculated),
      cu_d_(not_calculated),
      alpha_(not_calculated),
      adhesion_(std::move(adhesion)),
      cut_off_(cutOffDepth),
      nc_(not_calculated),
      algorithm_(std::move(algorithm)) {}

std::string UndrainedHorizon::Type() const { return Text(undrained_horizon_text); }

BitmapResource UndrainedHorizon::TypeImage(bool large) const {
  return BitmapResource(undrained_horizon_picture, CorvaleDLL::Instance(), large);
}

void UndrainedHorizon::ApplyMaterialFactors(const DesignStandard& standard, const Situation& situation) {
  gamma_cu_ = standard.FactorOnUndrainedStrength(situation);
  cu_d_ = standard.DesignUndrainedStrength(cu_k_, situation);
}

Scalar UndrainedHorizon::Alpha() const {
  if (alpha_ < Scalar(0.0)) {
    alpha_ = adhesion_ ? (*adhesion_)(cu_d_, VerticalEffectiveStress(), SlendernessRatio()) : Scalar(default_alpha);
  }
  return alpha_;
}

Scalar UndrainedHorizon::Nc() const {
  if (nc_ < Scalar(0.0)) nc_ = CalcNc();
  return nc_;
}

Scalar UndrainedHorizon::CalcNc() const { return algorithm_ ? algorithm_->Nc(Angle(0.0)) : Scalar(default_nc); }

Scalar UndrainedHorizon::ShaftCoefficient() const { return Alpha(); }

Stress UndrainedHorizon::CalcSkinFriction() const {
  if (!(Depth() > cut_off_)) return Stress(0.0);
  return Stress(Alpha().SIValue() * cu_d_.SIValue());
}

Scalar UndrainedHorizon::BaseCoefficient() const { return Nc(); }

Stress UndrainedHorizon::CalcBearingPressure(bool ignoreTotalStress) const {
  return WithTotalStress(Stress(Nc().SIValue() * cu_d_.SIValue()), ignoreTotalStress);
}

void UndrainedHorizon::CalculateBaseResistance(const Area& area) {
  SetBaseResistanceOver(area, "UndrainedHorizon::CalculateBaseResistance");
}

void UndrainedHorizon::ApplyResistanceFactors(const DesignStandard& standard, PileType pile, const Situation& situation,
                                              bool separateFactors) {
  const ResistanceFactors factors = ApplyModelFactor(standard, pile, situation, separateFactors, false);
  SetDesignShaftResistance(CharacteristicShaftResistance() / factors.shaft);
  SetDesignBaseResistance(CharacteristicBaseResistance() / factors.base);
}

}  // namespace Morrowfell::Corvale
