#pragma once

#include <morrowfell/Angle.h>
#include <morrowfell/Item.h>
#include <morrowfell/Quantity.h>
#include <platform/Error.h>
#include <standards/DesignStandard.h>

#include <memory>
#include <string>

namespace Morrowfell {

class AlphaAlgorithm;
class BearingCapacityAlgorithm;
class LateralEarthPressureCoefficient;
class Situation;
class SoilLayer;
class SpreadFoundation;
class WallFriction;
class WaterTable;

namespace Corvale {

// A pore pressure refused by a horizon: it would exceed the horizon's total stress.
class HorizonError : public Error {
 public:
  HorizonError(const Quantity<0, 1, 0>& depth, const Quantity<1, -1, -2>& pressure);
};

// A node of the ground at one depth under a spread foundation: the state of the ground there during a
// calculation of axial resistance (stresses, actions, friction, bearing pressure, resistances). The
// concrete kinds supply the soil model. Values marked "cached" are worked out on first use and kept.
class Horizon : public UnnamedCopies<false> {
 public:
  using Length = Quantity<0, 1, 0>;
  using Area = Quantity<0, 2, 0>;
  using Force = Quantity<1, 1, -2>;
  using Stress = Quantity<1, -1, -2>;
  using Scalar = Quantity<0, 0, 0>;

  // The horizon lies in the soil layer; its foundation self-weight is not yet calculated.
  Horizon(const Length& depth, const Length& secondLength, std::shared_ptr<const SpreadFoundation> foundation,
          std::shared_ptr<const SoilLayer> layer, std::shared_ptr<const WaterTable> water);
  // A horizon without soil; its foundation self-weight starts at 0.
  Horizon(const Length& depth, const Length& secondLength, std::shared_ptr<const SpreadFoundation> foundation,
          std::shared_ptr<const WaterTable> water);

  // "Horizon".
  std::string DefaultName() const override;
  std::string Kind() const override;
  std::string Category() const override;
  BitmapResource KindImage(bool large) const override;
  BitmapResource CategoryImage(bool large) const override;
  CursorResource DroppingCursor() const override;
  CursorResource CopyingCursor() const override;

  virtual Scalar ShaftCoefficient() const = 0;
  virtual Stress CalcSkinFriction() const = 0;
  // The layer's skin-friction limit applied to its soil; +infinity without one.
  virtual Stress CalcSkinFrictionLimit() const;
  virtual Scalar BaseCoefficient() const = 0;
  // ignoreTotalStress: the net pressure, without the total stress at the horizon.
  virtual Stress CalcBearingPressure(bool ignoreTotalStress) const = 0;
  // The layer's bearing-pressure limit applied to its soil; +infinity without one.
  virtual Stress CalcBearingPressureLimit() const;
  // std::invalid_argument for a negative area.
  virtual void CalculateBaseResistance(const Area& area) = 0;
  virtual void ApplyMaterialFactors(const DesignStandard& standard, const Situation& situation) = 0;
  // separateFactors: the shaft and base factors of the pile table, else its total-resistance factor.
  virtual void ApplyResistanceFactors(const DesignStandard& standard, PileType pile, const Situation& situation,
                                      bool separateFactors) = 0;

  Length Depth() const { return depth_; }
  std::shared_ptr<const SoilLayer> GetSoilLayer() const { return layer_; }
  std::shared_ptr<const WaterTable> GetWater() const { return water_; }
  std::shared_ptr<const SpreadFoundation> GetFoundation() const { return foundation_; }

  Stress VerticalTotalStress() const { return sigma_v_; }
  Stress PorePressure() const { return u_; }
  Stress VerticalEffectiveStress() const;
  Stress SkinFriction() const { return fs_; }
  Stress SkinFrictionLimit() const { return fs_limit_; }
  Stress BearingPressure() const { return qb_; }
  Stress BearingPressureLimit() const { return qb_limit_; }

  // Refuses a stress below the pore pressure with std::invalid_argument.
  void SetVerticalTotalStress(const Stress& stress);
  bool IsValidVerticalTotalStress(const Stress& stress) const;
  // Refuses a pressure above the total stress with HorizonError.
  void SetPorePressure(const Stress& pressure);
  bool IsValidPorePressure(const Stress& pressure) const;

  // fs := limit when the limit is finite and smaller.
  void CalculateSkinFriction();
  void RemoveSkinFriction();
  // qb := limit when the limit is finite and smaller.
  void CalculateBearingPressure(bool ignoreTotalStress);
  void RemoveBearingPressure();

  // Wk (cached): rho g (D + t) A of the foundation; 0 without a foundation.
  Force CharacteristicFoundationSelfWeight() const;
  // ignore: the self-weight is taken as 0.
  void CalculateCharacteristicFoundationSelfWeight(bool ignore);
  Force DesignFoundationSelfWeight() const { return wd_; }
  // gamma_0 and gamma_1 from the standard's factors on structural actions; Wd := gamma_0 Wk, with Wk
  // calculated first when it has not been.
  void ApplyActionFactors(const DesignStandard& standard, const Situation& situation);

  Force RepresentativeAction() const { return frep_; }
  void SetRepresentativeAction(const Force& action) { frep_ = action; }
  Force DesignAction() const { return fd_; }
  void SetDesignAction(const Force& action) { fd_ = action; }

  // Refuse a negative resistance with std::invalid_argument.
  Force CharacteristicShaftResistance() const { return rs_k_; }
  void SetCharacteristicShaftResistance(const Force& resistance);
  Force DesignShaftResistance() const { return rs_d_; }
  void SetDesignShaftResistance(const Force& resistance);
  Force CharacteristicBaseResistance() const { return rb_k_; }
  void SetCharacteristicBaseResistance(const Force& resistance);
  Force DesignBaseResistance() const { return rb_d_; }
  void SetDesignBaseResistance(const Force& resistance);
  bool IsValidShaftResistance(const Force& resistance) const;
  bool IsValidBaseResistance(const Force& resistance) const;
  bool IsValidTensileResistance(const Force& resistance) const;

  Force DesignTotalResistance() const;
  // Ed = Fd + Wd.
  Force DesignEffectOfActions() const;
  bool IsInCompression() const;
  // Ed / Rd; 1 when Rd is not positive.
  Scalar Utilization() const;
  // 1 / utilization; 1 when the utilization is not positive.
  Scalar OverdesignFactor() const;
  Scalar SlendernessRatio() const;

 protected:
  // The net bearing pressure, plus sigma_v unless ignored.
  Stress WithTotalStress(const Stress& netPressure, bool ignoreTotalStress) const;
  // Rb,k := qb area; std::invalid_argument naming the operation for a negative area.
  void SetBaseResistanceOver(const Area& area, const char* operation);
  // The shaft and base factors of the standard's pile table for the soil: its separate factors, or
  // its total-resistance factor for both.
  struct ResistanceFactors {
    double shaft;
    double base;
  };
  // Divides Rs,k and Rb,k by gamma_R;d and gives the pile factors the design resistances take.
  ResistanceFactors ApplyModelFactor(const DesignStandard& standard, PileType pile, const Situation& situation,
                                     bool separateFactors, bool drained);

 private:
  Force SelfWeight(bool ignore) const;

  Length depth_;
  Length second_length_;
  std::shared_ptr<const SpreadFoundation> foundation_;
  std::shared_ptr<const SoilLayer> layer_;
  std::shared_ptr<const WaterTable> water_;
  mutable Force wk_;
  Force wd_;
  Force frep_;
  Force fd_;
  Scalar gamma_0_;
  Scalar gamma_1_;
  Stress sigma_v_;
  Stress u_;
  Stress fs_;
  Stress fs_limit_;
  Stress qb_;
  Stress qb_limit_;
  Force rs_k_;
  Force rs_d_;
  Force rb_k_;
  Force rb_d_;
};

// A horizon without soil: no friction, no bearing pressure, no resistance.
class NullHorizon : public ItemOf<NullHorizon, Horizon> {
 public:
  NullHorizon(const Length& depth, const Length& secondLength, std::shared_ptr<const SpreadFoundation> foundation,
              std::shared_ptr<const WaterTable> water);

  // "Null Horizon".
  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

  Scalar ShaftCoefficient() const override;
  Stress CalcSkinFriction() const override;
  Scalar BaseCoefficient() const override;
  Stress CalcBearingPressure(bool ignoreTotalStress) const override;
  void CalculateBaseResistance(const Area& area) override;
  void ApplyMaterialFactors(const DesignStandard& standard, const Situation& situation) override;
  void ApplyResistanceFactors(const DesignStandard& standard, PileType pile, const Situation& situation,
                              bool separateFactors) override;
};

// Drained soil: skin friction from a lateral earth-pressure coefficient Ks and an interface friction
// angle delta, base pressure from the bearing-capacity factor Nq.
class DrainedHorizon : public ItemOf<DrainedHorizon, Horizon> {
 public:
  // Reads the layer's peak angle of shearing resistance and cohesion: std::invalid_argument without a
  // layer. The three items may be empty; defaults are used in their place.
  DrainedHorizon(const Length& depth, const Length& secondLength, std::shared_ptr<const SpreadFoundation> foundation,
                 std::shared_ptr<const SoilLayer> layer, std::shared_ptr<const WaterTable> water,
                 std::shared_ptr<LateralEarthPressureCoefficient> coefficient,
                 std::shared_ptr<WallFriction> wallFriction, std::shared_ptr<BearingCapacityAlgorithm> algorithm);

  // "Drained Horizon".
  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

  // phi'd and c'd from the standard.
  void ApplyMaterialFactors(const DesignStandard& standard, const Situation& situation) override;

  // Cached: the item's coefficient for the current sense of loading, else 0.5.
  Scalar Ks() const;
  // Cached: the wall friction applied to phi'd (an option-3 wall friction without an item).
  Angle Delta() const;
  // Cached: the algorithm's Nq of phi'd, else that of a default Vesic factor set.
  Scalar Nq() const;
  virtual Scalar CalcNq() const;

  Angle CharacteristicAngleOfShearing() const { return phi_k_; }
  Angle DesignAngleOfShearing() const { return phi_d_; }
  Stress CharacteristicCohesion() const { return c_k_; }
  Stress DesignCohesion() const { return c_d_; }

  // Ks tan(delta).
  Scalar ShaftCoefficient() const override;
  // Ks sigma'v tan(delta).
  Stress CalcSkinFriction() const override;
  Scalar BaseCoefficient() const override;
  // Nq sigma'v, plus sigma_v unless ignored.
  Stress CalcBearingPressure(bool ignoreTotalStress) const override;
  // Rb,k := qb area.
  void CalculateBaseResistance(const Area& area) override;
  void ApplyResistanceFactors(const DesignStandard& standard, PileType pile, const Situation& situation,
                              bool separateFactors) override;

  Force CharacteristicBaseUplift() const { return uplift_k_; }
  Force DesignBaseUplift() const { return uplift_d_; }
  Force CharacteristicEffectiveBaseResistance() const;

 private:
  Angle phi_k_;
  Stress c_k_;
  Scalar gamma_phi_;
  Scalar gamma_c_;
  Angle phi_d_;
  Stress c_d_;
  mutable Scalar ks_;
  std::shared_ptr<LateralEarthPressureCoefficient> coefficient_;
  mutable Angle delta_;
  std::shared_ptr<WallFriction> wall_friction_;
  mutable Scalar nq_;
  std::shared_ptr<BearingCapacityAlgorithm> algorithm_;
  Force uplift_k_;
  Force uplift_d_;
};

// Undrained soil: skin friction from the adhesion factor alpha and the undrained strength below a
// cut-off depth, base pressure from the bearing-capacity factor Nc.
class UndrainedHorizon : public ItemOf<UndrainedHorizon, Horizon> {
 public:
  // Reads the layer's undrained strength at the horizon's depth: std::invalid_argument without a
  // layer. The two items may be empty; defaults are used in their place.
  UndrainedHorizon(const Length& depth, const Length& secondLength, std::shared_ptr<const SpreadFoundation> foundation,
                   std::shared_ptr<const SoilLayer> layer, std::shared_ptr<const WaterTable> water,
                   std::shared_ptr<AlphaAlgorithm> adhesion, std::shared_ptr<BearingCapacityAlgorithm> algorithm,
                   const Length& cutOffDepth);

  // "Undrained Horizon".
  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

  // cu,d from the standard.
  void ApplyMaterialFactors(const DesignStandard& standard, const Situation& situation) override;

  Stress CharacteristicStrength() const { return cu_k_; }
  Stress DesignStrength() const { return cu_d_; }
  Length CutOffDepth() const { return cut_off_; }
  // Cached: the adhesion algorithm of (cu,d, sigma'v, slenderness), else 0.5.
  Scalar Alpha() const;
  // Cached: the algorithm's Nc of a zero angle, else 9.
  Scalar Nc() const;
  virtual Scalar CalcNc() const;

  // alpha.
  Scalar ShaftCoefficient() const override;
  // alpha cu,d below the cut-off depth; 0 at or above it.
  Stress CalcSkinFriction() const override;
  Scalar BaseCoefficient() const override;
  // Nc cu,d, plus sigma_v unless ignored.
  Stress CalcBearingPressure(bool ignoreTotalStress) const override;
  // Rb,k := qb area.
  void CalculateBaseResistance(const Area& area) override;
  void ApplyResistanceFactors(const DesignStandard& standard, PileType pile, const Situation& situation,
                              bool separateFactors) override;

 private:
  Stress cu_k_;
  Scalar gamma_cu_;
  Stress cu_d_;
  mutable Scalar alpha_;
  std::shared_ptr<AlphaAlgorithm> adhesion_;
  Length cut_off_;
  mutable Scalar nc_;
  std::shared_ptr<BearingCapacityAlgorithm> algorithm_;
};

}  // namespace Corvale
}  // namespace Morrowfell
