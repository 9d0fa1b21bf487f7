/*
 * Checks the arithmetic and the guards of the drained, undrained and null horizons against figures
 * worked by hand. A full calculation runs in a fixed order: total stress, pore pressure, material
 * factors, skin friction and bearing pressure, base resistance, then resistance factors. Each step
 * reads what earlier ones stored in the horizon, and some coefficients are cached at first
 * reading, so the order of calls changes results. The helpers build a known pad and known soils,
 * and TestStandard supplies factors of 1 unless a test sets others.
 */
#include "Support.h"

#include <corvale/Horizon.h>

#include <algorithms/AlphaAlgorithm.h>
#include <algorithms/LateralEarthPressureCoefficient.h>
#include <algorithms/StressLimit.h>
#include <algorithms/WallFriction.h>
#include <boreholes/SoilLayer.h>
#include <engineering/Situation.h>
#include <materials/CustomConcrete.h>
#include <morrowfell/Units.h>
#include <pelmuir/GroundWaterTable.h>
#include <quorvane/BearingCapacityAlgorithm.h>
#include <quorvane/VesicBearingCapacityFactors.h>
#include <soils/Clay.h>
#include <soils/Sand.h>
#include <vizerive/PadFooting.h>

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <typeinfo>

namespace Morrowfell::Corvale {
namespace {

using Testing::Metres;
using Force = Horizon::Force;
using Stress = Horizon::Stress;
using Scalar = Horizon::Scalar;
using Area = Horizon::Area;

// Quantities hold SI values, so the helpers scale by 1000 both ways: KPa(40) stores 40 000 Pa and
// InKPa gives 40 back. A bare Stress(0.0) or Force(0.0) is already in SI units.
Stress KPa(double value) { return Stress(value * 1000.0); }
Force KN(double value) { return Force(value * 1000.0); }
double InKPa(const Stress& stress) { return stress.SIValue() / 1000.0; }
double InKN(const Force& force) { return force.SIValue() / 1000.0; }
// Angle is built from degrees but Radians() gives radians, so expected values are written as 30 *
// degree.
const double degree = M_PI / 180.0;

// A standard with chosen factors that records how it was asked for the resistance factors.
class TestStandard : public DesignStandard {
 public:
  TestStandard() : DesignStandard("test", "") {}
  std::string DescriptiveText1() const override { return ""; }
  std::string DescriptiveText2() const override { return ""; }
  unsigned DescriptiveNumber() const override { return 0; }
  std::string Type() const override { return "Test"; }
  BitmapResource TypeImage(bool) const override { return {}; }
  Item* Clone() const override { return new TestStandard(*this); }
  void Copy(const Item&) override {}

  Scalar FactorOnStructuralAction(const Situation&, const Variability& v, bool, const std::any&) const override {
    // Any option but Permanent gets gamma_q. With the two set apart, such as 1.35 and 1.5, a
    // self-weight taken as variable shows up in the result.
    return Scalar(v.Option() == Variability::Permanent ? gamma_g : gamma_q);
  }
  Scalar FactorOnShearing(const Situation&) const override { return Scalar(gamma_phi); }
  Scalar FactorOnCohesion(const Situation&) const override { return Scalar(gamma_c); }
  Scalar FactorOnUndrainedStrength(const Situation&) const override { return Scalar(gamma_cu); }
  Scalar ResistanceModelFactor() const override { return Scalar(model); }
  Scalar FactorOnShaftResistance(const Situation&, PileType, bool drained, bool, const std::any&) const override {
    // The horizon sees the standard through const methods, so the record of the question is kept
    // in mutable members.
    asked_drained = drained;
    return Scalar(shaft);
  }
  Scalar FactorOnBaseResistance(const Situation&, PileType, bool drained, const std::any&) const override {
    asked_drained = drained;
    return Scalar(base);
  }
  Scalar FactorOnTotalResistance(const Situation&, PileType, bool drained, const std::any& extra) const override {
    asked_drained = drained;
    // The tension question travels inside the std::any. Both its answer and whether anything was
    // passed at all are recorded, because an empty value could otherwise pass for "not in
    // tension".
    asked_tension = AsksForTension(extra);
    asked_any_empty = !extra.has_value();
    return Scalar(total);
  }

  double gamma_g = 1.0, gamma_q = 1.0, gamma_phi = 1.0, gamma_c = 1.0, gamma_cu = 1.0;
  double model = 1.0, shaft = 1.0, base = 1.0, total = 1.0;
  // asked_tension and asked_any_empty start at the opposite of what the tests expect, so a call
  // that is never made fails the check.
  mutable bool asked_drained = false, asked_tension = true, asked_any_empty = true;
};

// A 2 m x 3 m pad at 1 m depth, 0.5 m thick, of 2400 kg/m3 concrete:
// Wk = 2400 x 9.80665 x (1 + 0.5) x 6 = 211 823.64 N.
std::shared_ptr<PadFooting> MakePad() {
  auto pad = std::make_shared<PadFooting>("P", "");
  pad->SetBreadth(Metres(2));
  pad->SetLength(Metres(3));
  pad->SetDepth(Metres(1));
  pad->SetThickness(Metres(0.5));
  pad->SetMaterial(std::make_shared<CustomConcrete>("C"));
  return pad;
}
constexpr double pad_wk_kN = 211.82364;

// A layer of sand with a peak angle of 30 degrees and no cohesion.
std::shared_ptr<SoilLayer> SandLayer() {
  auto sand = std::make_shared<Sand>("sand");
  sand->SetPeakAngleOfShearing(Angle(30.0));
  sand->SetPeakCohesion(Stress(0.0));
  auto layer = std::make_shared<SoilLayer>("sand layer", "");
  layer->SetSoil(sand);
  return layer;
}

// A layer of clay whose undrained strength grows from 40 kPa at 0 m to 60 kPa at 4 m.
std::shared_ptr<SoilLayer> ClayLayer() {
  auto clay = std::make_shared<Clay>("clay");
  clay->SetMinimumUndrainedStrength(KPa(40));
  clay->SetUndrainedStrengthIncrease(KPa(20));
  clay->SetUndrainedStrengthIncreaseDistance(Metres(4));
  auto layer = std::make_shared<SoilLayer>("clay layer", "");
  layer->SetSoil(clay);
  // The strength set above rises by 20 / 4 = 5 kPa per metre. The layer is marked undrained to go
  // with it.
  layer->SetDrained(false);
  return layer;
}

// Null items make the horizon fall back on its own defaults. C++ evaluates a default argument at
// each call, so each horizon built this way gets a new layer and tests cannot affect one another
// through it.
DrainedHorizon MakeDrained(std::shared_ptr<SoilLayer> layer = SandLayer(),
                           std::shared_ptr<LateralEarthPressureCoefficient> ks = nullptr,
                           std::shared_ptr<WallFriction> friction = nullptr,
                           std::shared_ptr<BearingCapacityAlgorithm> algorithm = nullptr) {
  return DrainedHorizon(Metres(2), Metres(0), MakePad(), layer, nullptr, ks, friction, algorithm);
}

// The last constructor argument, 1.5 m, is the cut-off depth for skin friction, so a test chooses
// by its depth whether the horizon lies above, at or below it.
UndrainedHorizon MakeUndrained(double depth, std::shared_ptr<AlphaAlgorithm> adhesion = nullptr,
                               std::shared_ptr<BearingCapacityAlgorithm> algorithm = nullptr) {
  return UndrainedHorizon(Metres(depth), Metres(0), MakePad(), ClayLayer(), nullptr, adhesion, algorithm, Metres(1.5));
}

// The total stress must go in first. A new horizon has a total stress of 0, and a pore pressure
// above the total is refused, so the other order would throw for any positive u. On a horizon
// already in use, sigma must also reach the pore pressure still stored.
void SetStresses(Horizon& horizon, double sigma, double u) {
  horizon.SetVerticalTotalStress(KPa(sigma));
  horizon.SetPorePressure(KPa(u));
}

TEST(Horizon, PorePressureAndTotalStressGuardEachOther) {
  NullHorizon horizon(Metres(2), Metres(0), nullptr, nullptr);
  EXPECT_EQ(horizon.VerticalTotalStress(), Stress(0.0));
  EXPECT_EQ(horizon.PorePressure(), Stress(0.0));

  try {
    // The total stress is still 0, so 10 kPa of pore pressure would make the effective stress
    // negative.
    horizon.SetPorePressure(KPa(10));
    FAIL() << "a pore pressure above the total stress was accepted";
  } catch (const HorizonError& e) {
    EXPECT_STREQ(e.what(), "Error setting pore pressure to 10 kPa in horizon at 2 m depth");
  }
  EXPECT_EQ(horizon.PorePressure(), Stress(0.0));

  SetStresses(horizon, 100, 40);
  EXPECT_DOUBLE_EQ(InKPa(horizon.VerticalEffectiveStress()), 60.0);
  // The limit itself is allowed: with a pore pressure of 40 kPa, a total of 40 leaves an effective
  // stress of 0, while 39 would leave -1.
  EXPECT_TRUE(horizon.IsValidVerticalTotalStress(KPa(40)));
  EXPECT_FALSE(horizon.IsValidVerticalTotalStress(KPa(39)));
  try {
    horizon.SetVerticalTotalStress(KPa(30));
    FAIL() << "a total stress below the pore pressure was accepted";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Horizon::SetVerticalTotalStress");
  }
  // A refused value changes nothing, so the earlier 100 kPa still stands.
  EXPECT_DOUBLE_EQ(InKPa(horizon.VerticalTotalStress()), 100.0);
  EXPECT_TRUE(horizon.IsValidPorePressure(KPa(100)));
  EXPECT_FALSE(horizon.IsValidPorePressure(KPa(100.001)));
}

TEST(Horizon, ResistancesMustNotBeNegative) {
  NullHorizon horizon(Metres(2), Metres(0), nullptr, nullptr);
  // Pointers to members let one loop put four setter and getter pairs through the same checks. The
  // text serves both as the trace label and as the exact exception message expected.
  struct Setter {
    const char* text;
    void (Horizon::*set)(const Force&);
    Force (Horizon::*get)() const;
  };
  const Setter setters[] = {
      {"Horizon::SetCharacteristicShaftResistance", &Horizon::SetCharacteristicShaftResistance,
       &Horizon::CharacteristicShaftResistance},
      {"Horizon::SetDesignShaftResistance", &Horizon::SetDesignShaftResistance, &Horizon::DesignShaftResistance},
      {"Horizon::SetCharacteristicBaseResistance", &Horizon::SetCharacteristicBaseResistance,
       &Horizon::CharacteristicBaseResistance},
      {"Horizon::SetDesignBaseResistance", &Horizon::SetDesignBaseResistance, &Horizon::DesignBaseResistance},
  };
  for (const auto& setter : setters) {
    SCOPED_TRACE(setter.text);
    (horizon.*setter.set)(KN(0));
    (horizon.*setter.set)(KN(12));
    try {
      (horizon.*setter.set)(KN(-0.001));
      ADD_FAILURE() << "a negative resistance was accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), setter.text);
    }
    // The 12 kN was stored before the refused value, so reading it back shows that the check comes
    // before the assignment.
    EXPECT_DOUBLE_EQ(InKN((horizon.*setter.get)()), 12.0);
  }
  // As with the setters, zero is still valid and only a value below it is not.
  EXPECT_TRUE(horizon.IsValidTensileResistance(KN(0)));
  EXPECT_FALSE(horizon.IsValidTensileResistance(KN(-1)));
}

TEST(Horizon, UtilizationAndOverdesignFactor) {
  struct Case {
    const char* description;
    double fd, rs_d, rb_d;
    double utilization, overdesign;
    bool compression;
  };
  // Utilization is the action over the summed resistance, and the overdesign factor is its
  // inverse: 100 / (150 + 50) = 0.5 and 2. With no resistance the division is avoided and both
  // read 1. With an action of zero or less the overdesign factor is 1, while utilization keeps its
  // sign: -10 / 200 = -0.05. A zero action does not count as compression.
  const Case cases[] = {
      {"no resistance", 100, 0, 0, 1.0, 1.0, true},       {"half used", 100, 150, 50, 0.5, 2.0, true},
      {"over-used", 300, 100, 100, 1.5, 1.0 / 1.5, true}, {"in tension", -10, 150, 50, -0.05, 1.0, false},
      {"no action", 0, 150, 50, 0.0, 1.0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    NullHorizon horizon(Metres(2), Metres(0), nullptr, nullptr);
    horizon.SetDesignAction(KN(c.fd));
    horizon.SetDesignShaftResistance(KN(c.rs_d));
    horizon.SetDesignBaseResistance(KN(c.rb_d));
    EXPECT_DOUBLE_EQ(InKN(horizon.DesignTotalResistance()), c.rs_d + c.rb_d);
    // There is no foundation here, so no self-weight is added and the effect equals the action.
    EXPECT_DOUBLE_EQ(InKN(horizon.DesignEffectOfActions()), c.fd);
    EXPECT_NEAR(horizon.Utilization().SIValue(), c.utilization, 1e-12);
    EXPECT_NEAR(horizon.OverdesignFactor().SIValue(), c.overdesign, 1e-12);
    EXPECT_EQ(horizon.IsInCompression(), c.compression);
  }
}

TEST(Horizon, FoundationSelfWeightIsCachedFromTheFoundation) {
  // Built without a layer, the cache starts at 0 and stays so until calculated.
  NullHorizon null(Metres(2), Metres(0), MakePad(), nullptr);
  EXPECT_EQ(null.CharacteristicFoundationSelfWeight(), Force(0.0));
  null.CalculateCharacteristicFoundationSelfWeight(false);
  EXPECT_NEAR(InKN(null.CharacteristicFoundationSelfWeight()), pad_wk_kN, 1e-6);
  // With true the calculation stores 0 although the pad is still attached, and it replaces the
  // weight cached just before.
  null.CalculateCharacteristicFoundationSelfWeight(true);
  EXPECT_EQ(null.CharacteristicFoundationSelfWeight(), Force(0.0));

  // Built with a layer, the first reading calculates it.
  DrainedHorizon drained = MakeDrained();
  EXPECT_NEAR(InKN(drained.CharacteristicFoundationSelfWeight()), pad_wk_kN, 1e-6);

  // Without a foundation there is no self-weight.
  DrainedHorizon bare(Metres(2), Metres(0), nullptr, SandLayer(), nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(bare.CharacteristicFoundationSelfWeight(), Force(0.0));
}

TEST(Horizon, DesignSelfWeightComesFromTheCalculatedSelfWeightNeverFromTheMarker) {
  TestStandard standard;
  standard.gamma_g = 1.35;
  standard.gamma_q = 1.5;
  DrainedHorizon horizon = MakeDrained();
  // Nothing has read the self-weight yet, so this call must bring about the calculation itself.
  // Factoring the uncalculated cache would give a wrong design weight.
  horizon.ApplyActionFactors(standard, Situation());
  // 1.35 x 211.82364 kN
  EXPECT_NEAR(InKN(horizon.DesignFoundationSelfWeight()), 285.961914, 1e-5);
  EXPECT_NEAR(InKN(horizon.CharacteristicFoundationSelfWeight()), pad_wk_kN, 1e-6);

  horizon.SetDesignAction(KN(100));
  // The action is added as it stands, without a factor: 100 + 285.961914 kN.
  EXPECT_NEAR(InKN(horizon.DesignEffectOfActions()), 385.961914, 1e-5);
}

TEST(Horizon, SkinFrictionIsCutToAFiniteLimit) {
  auto friction = std::make_shared<WallFriction>("45 degrees", 0, false, "");
  // The tangent of 45 degrees is 1, so the friction equals Ks times the effective stress and the
  // effect of the limit is easy to see.
  friction->SetCustomAngleOfFriction(Angle(45.0));
  struct Case {
    const char* description;
    double limit;  // kPa; negative: no limit item
    double fs;
  };
  // Ks 0.5 x sigma'v 110 kPa x tan 45 = 55 kPa.
  const Case cases[] = {{"limit below", 40, 40}, {"limit above", 60, 55}, {"no limit", -1, 55}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    auto layer = SandLayer();
    // A negative limit in the table means that the layer gets no limit item at all, which differs
    // from a limit of 0.
    if (c.limit >= 0) {
      auto limit = std::make_shared<SkinFrictionLimit>("limit", 0, "");
      limit->SetCustomSkinFriction(KPa(c.limit));
      layer->SetSkinFrictionLimit(limit);
    }
    DrainedHorizon horizon = MakeDrained(layer, nullptr, friction);
    SetStresses(horizon, 130, 20);
    // All factors of this standard are 1, so the design strength equals the characteristic one.
    horizon.ApplyMaterialFactors(TestStandard(), Situation());
    horizon.CalculateSkinFriction();
    EXPECT_NEAR(InKPa(horizon.SkinFriction()), c.fs, 1e-9);
    if (c.limit < 0) {
      // A missing limit reads as infinity, so it can never be the smaller value and the friction
      // stays uncut.
      EXPECT_TRUE(std::isinf(horizon.SkinFrictionLimit().SIValue()));
    }
    horizon.RemoveSkinFriction();
    EXPECT_EQ(horizon.SkinFriction(), Stress(0.0));
  }
}

TEST(Horizon, BearingPressureIsCutToAFiniteLimit) {
  auto algorithm = std::make_shared<BearingCapacityAlgorithm>("Nq 20", 0, "");
  algorithm->SetCustomNq(Scalar(20.0));
  auto layer = SandLayer();
  auto limit = std::make_shared<BearingPressureLimit>("limit", 0, "");
  limit->SetCustomBearingPressure(KPa(1650));
  layer->SetBearingPressureLimit(limit);
  DrainedHorizon horizon = MakeDrained(layer, nullptr, nullptr, algorithm);
  SetStresses(horizon, 100, 20);
  horizon.ApplyMaterialFactors(TestStandard(), Situation());
  // Nq 20 x sigma'v 80 kPa = 1600 kPa, plus sigma_v 100 kPa = 1700 kPa, cut to 1650 kPa.
  horizon.CalculateBearingPressure(false);
  EXPECT_NEAR(InKPa(horizon.BearingPressure()), 1650, 1e-9);
  horizon.CalculateBearingPressure(true);
  // With true the total stress is left out, and 20 x 80 = 1600 kPa lies under the limit of 1650,
  // so nothing is cut.
  EXPECT_NEAR(InKPa(horizon.BearingPressure()), 1600, 1e-9);
  horizon.RemoveBearingPressure();
  EXPECT_EQ(horizon.BearingPressure(), Stress(0.0));
}

TEST(DrainedHorizon, DefaultsWithoutAlgorithmItems) {
  TestStandard standard;
  DrainedHorizon horizon = MakeDrained();
  SetStresses(horizon, 100, 20);
  horizon.ApplyMaterialFactors(standard, Situation());
  EXPECT_NEAR(horizon.DesignAngleOfShearing().Radians(), 30 * degree, 1e-12);
  EXPECT_DOUBLE_EQ(horizon.Ks().SIValue(), 0.5);
  // Option 3 wall friction: phi' - 5 degrees.
  EXPECT_NEAR(horizon.Delta().Radians(), 25 * degree, 1e-12);
  // 0.5 x tan 25 = 0.5 x 0.4663077 ; 0.5 x 80 x 0.4663077 = 18.6523 kPa.
  EXPECT_NEAR(horizon.ShaftCoefficient().SIValue(), 0.23315383, 1e-8);
  EXPECT_NEAR(InKPa(horizon.CalcSkinFriction()), 18.6523066, 1e-6);
  // A default Vesic factor set gives Nq.
  const VesicBearingCapacityFactors vesic("", "");
  // The expected value is taken from the factor set at the design angle of 30 degrees, so this
  // checks which source the horizon uses, not the formula itself.
  EXPECT_DOUBLE_EQ(horizon.Nq().SIValue(), vesic.Nq(Angle(30.0)).SIValue());
  EXPECT_DOUBLE_EQ(horizon.BaseCoefficient().SIValue(), horizon.Nq().SIValue());
}

TEST(DrainedHorizon, TheItemsGiveTheCoefficients) {
  auto ks = std::make_shared<LateralEarthPressureCoefficient>("K", 0, "");
  ks->SetCustomKc(Scalar(1.2));
  ks->SetCustomKt(Scalar(0.7));
  auto friction = std::make_shared<WallFriction>("two thirds", 2, true, "");
  auto algorithm = std::make_shared<BearingCapacityAlgorithm>("Nq 20", 0, "");
  algorithm->SetCustomNq(Scalar(20.0));

  TestStandard standard;
  DrainedHorizon compressed = MakeDrained(SandLayer(), ks, friction, algorithm);
  compressed.ApplyMaterialFactors(standard, Situation());
  // The sign of the action picks the coefficient when Ks is first read, so the action has to be
  // set beforehand. Compression gives 1.2 here.
  compressed.SetDesignAction(KN(100));
  EXPECT_DOUBLE_EQ(compressed.Ks().SIValue(), 1.2);
  // Two thirds of the design angle: 30 x 2 / 3 = 20 degrees.
  EXPECT_NEAR(compressed.Delta().Radians(), 20 * degree, 1e-12);
  EXPECT_DOUBLE_EQ(compressed.Nq().SIValue(), 20.0);

  // In tension (no action, no self-weight applied) the item gives its tension coefficient.
  DrainedHorizon pulled = MakeDrained(SandLayer(), ks, friction, algorithm);
  pulled.SetDesignAction(KN(-100));
  EXPECT_DOUBLE_EQ(pulled.Ks().SIValue(), 0.7);
}

TEST(DrainedHorizon, CoefficientsAreCachedOnFirstUse) {
  auto ks = std::make_shared<LateralEarthPressureCoefficient>("K", 0, "");
  ks->SetCustomKc(Scalar(1.2));
  ks->SetCustomKt(Scalar(0.7));
  DrainedHorizon horizon = MakeDrained(SandLayer(), ks);
  horizon.SetDesignAction(KN(100));
  EXPECT_DOUBLE_EQ(horizon.Ks().SIValue(), 1.2);
  horizon.SetDesignAction(KN(-100));
  // The action has turned to tension, which would give 0.7 on a first reading, but the cached 1.2
  // stays. Code that needs the tension value must set the action before anything reads Ks.
  EXPECT_DOUBLE_EQ(horizon.Ks().SIValue(), 1.2);
}

TEST(DrainedHorizon, MaterialFactorsGiveTheDesignStrength) {
  auto sand = std::make_shared<Sand>("sand");
  sand->SetPeakAngleOfShearing(Angle(30.0));
  sand->SetPeakCohesion(KPa(10));
  auto layer = std::make_shared<SoilLayer>("layer", "");
  layer->SetSoil(sand);
  TestStandard standard;
  standard.gamma_phi = 1.25;
  standard.gamma_c = 1.25;
  DrainedHorizon horizon = MakeDrained(layer);
  horizon.ApplyMaterialFactors(standard, Situation());
  // arctan(tan 30 / 1.25) = arctan(0.4618802) = 24.79128 degrees; 10 / 1.25 = 8 kPa.
  EXPECT_NEAR(horizon.DesignAngleOfShearing().Degrees(), 24.79128, 1e-5);
  EXPECT_NEAR(InKPa(horizon.DesignCohesion()), 8.0, 1e-9);
  // Factoring leaves the characteristic angle untouched, since only the design value is stored
  // anew.
  EXPECT_NEAR(horizon.CharacteristicAngleOfShearing().Degrees(), 30.0, 1e-9);
}

TEST(DrainedHorizon, BaseResistanceAndItsFactors) {
  auto algorithm = std::make_shared<BearingCapacityAlgorithm>("Nq 20", 0, "");
  algorithm->SetCustomNq(Scalar(20.0));
  DrainedHorizon horizon = MakeDrained(SandLayer(), nullptr, nullptr, algorithm);
  SetStresses(horizon, 100, 20);
  horizon.ApplyMaterialFactors(TestStandard(), Situation());
  horizon.CalculateBearingPressure(true);  // 1600 kPa
  // The resistance is the stored bearing pressure times the area, 1600 kPa x 0.5 m2 = 800 kN, so
  // the pressure has to be calculated first.
  horizon.CalculateBaseResistance(Area(0.5));
  EXPECT_NEAR(InKN(horizon.CharacteristicBaseResistance()), 800.0, 1e-9);
  try {
    horizon.CalculateBaseResistance(Area(-0.1));
    FAIL() << "a negative area was accepted";
  } catch (const std::invalid_argument& e) {
    // The message names the concrete class, so a drained and an undrained horizon can be told
    // apart by it.
    EXPECT_STREQ(e.what(), "DrainedHorizon::CalculateBaseResistance");
  }

  TestStandard standard;
  standard.model = 2.0;
  standard.shaft = 1.5;
  standard.base = 1.25;
  standard.total = 1.6;
  struct Case {
    bool separate;
    double rs_d, rb_d;
  };
  // Rs,k 300 / 2 = 150, Rb,k 800 / 2 = 400; separately 150 / 1.5 and 400 / 1.25, else both / 1.6.
  for (const Case& c : {Case{true, 100.0, 320.0}, Case{false, 93.75, 250.0}}) {
    SCOPED_TRACE(c.separate);
    // Each case needs its own copy, because applying the factors overwrites the characteristic
    // resistances with their values after the model factor. A second run on one horizon would
    // start from a base resistance of 400 kN instead of 800.
    DrainedHorizon copy(horizon);
    copy.SetCharacteristicShaftResistance(KN(300));
    copy.ApplyResistanceFactors(standard, DrivenPile, Situation(), c.separate);
    EXPECT_NEAR(InKN(copy.CharacteristicShaftResistance()), 150.0, 1e-9);
    EXPECT_NEAR(InKN(copy.CharacteristicBaseResistance()), 400.0, 1e-9);
    EXPECT_NEAR(InKN(copy.DesignShaftResistance()), c.rs_d, 1e-9);
    EXPECT_NEAR(InKN(copy.DesignBaseResistance()), c.rb_d, 1e-9);
    EXPECT_NEAR(InKN(copy.CharacteristicEffectiveBaseResistance()), 400.0, 1e-9);
    EXPECT_TRUE(standard.asked_drained);
    // Only the call for the total factor records these two values, so they are checked just in the
    // case that uses one factor for both resistances.
    if (!c.separate) {
      EXPECT_FALSE(standard.asked_any_empty);
      EXPECT_FALSE(standard.asked_tension);
    }
  }
}

TEST(UndrainedHorizon, StrengthAdhesionAndBearingFactor) {
  TestStandard standard;
  standard.gamma_cu = 1.25;
  // The clay's strength at 2 m is 40 + 20 x 2 / 4 = 50 kPa; design strength 50 / 1.25 = 40 kPa.
  UndrainedHorizon horizon = MakeUndrained(2.0);
  // The characteristic strength comes from the layer at the horizon's depth and can be read before
  // any factor is applied.
  EXPECT_NEAR(InKPa(horizon.CharacteristicStrength()), 50.0, 1e-9);
  horizon.ApplyMaterialFactors(standard, Situation());
  EXPECT_NEAR(InKPa(horizon.DesignStrength()), 40.0, 1e-9);
  SetStresses(horizon, 100, 20);
  // With neither an adhesion nor a bearing item, alpha is 0.5 and Nc is 9. The shaft and base
  // coefficients simply pass these on.
  EXPECT_DOUBLE_EQ(horizon.Alpha().SIValue(), 0.5);
  EXPECT_DOUBLE_EQ(horizon.ShaftCoefficient().SIValue(), 0.5);
  EXPECT_DOUBLE_EQ(horizon.Nc().SIValue(), 9.0);
  EXPECT_DOUBLE_EQ(horizon.BaseCoefficient().SIValue(), 9.0);
  // 0.5 x 40 kPa below the cut-off depth of 1.5 m.
  EXPECT_NEAR(InKPa(horizon.CalcSkinFriction()), 20.0, 1e-9);
  // 9 x 40 kPa, plus 100 kPa unless the total stress is ignored.
  EXPECT_NEAR(InKPa(horizon.CalcBearingPressure(false)), 460.0, 1e-9);
  EXPECT_NEAR(InKPa(horizon.CalcBearingPressure(true)), 360.0, 1e-9);
}

TEST(UndrainedHorizon, NoSkinFrictionAtOrAboveTheCutOffDepth) {
  // The depth of 1.5 m equals the cut-off and still gives no friction, so friction begins only
  // below that depth.
  for (double depth : {1.5, 1.0}) {
    SCOPED_TRACE(depth);
    UndrainedHorizon horizon = MakeUndrained(depth);
    horizon.ApplyMaterialFactors(TestStandard(), Situation());
    EXPECT_EQ(horizon.CalcSkinFriction(), Stress(0.0));
  }
}

TEST(UndrainedHorizon, TheItemsGiveTheCoefficients) {
  auto adhesion = std::make_shared<AlphaAlgorithm>("alpha", 0, "");
  adhesion->SetCustomAlpha(Scalar(0.7));
  auto algorithm = std::make_shared<BearingCapacityAlgorithm>("Nc 7", 0, "");
  algorithm->SetCustomNc(Scalar(7.0));
  // Neither value matches its default of 0.5 or 9, so a horizon that ignored the items would fail.
  UndrainedHorizon horizon = MakeUndrained(2.0, adhesion, algorithm);
  horizon.ApplyMaterialFactors(TestStandard(), Situation());
  EXPECT_DOUBLE_EQ(horizon.Alpha().SIValue(), 0.7);
  EXPECT_DOUBLE_EQ(horizon.Nc().SIValue(), 7.0);
}

TEST(UndrainedHorizon, ResistanceFactorsWithoutUplift) {
  TestStandard standard;
  standard.model = 2.0;
  standard.shaft = 1.5;
  standard.base = 1.25;
  standard.total = 1.6;
  UndrainedHorizon horizon = MakeUndrained(2.0);
  horizon.SetCharacteristicShaftResistance(KN(300));
  horizon.SetCharacteristicBaseResistance(KN(800));
  // Separate factors apply: 300 / 2 / 1.5 = 100 kN and 800 / 2 / 1.25 = 320 kN. The total factor
  // of 1.6 plays no part; using it would give 93.75 and 250.
  horizon.ApplyResistanceFactors(standard, BoredPile, Situation(), true);
  EXPECT_NEAR(InKN(horizon.DesignShaftResistance()), 100.0, 1e-9);
  EXPECT_NEAR(InKN(horizon.DesignBaseResistance()), 320.0, 1e-9);
  EXPECT_FALSE(standard.asked_drained);
  try {
    horizon.CalculateBaseResistance(Area(-1));
    FAIL() << "a negative area was accepted";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "UndrainedHorizon::CalculateBaseResistance");
  }
}

TEST(NullHorizon, HasNoFrictionBearingOrResistance) {
  NullHorizon horizon(Metres(2), Metres(0), MakePad(), nullptr);
  // Real stresses are set so that the zeros below come from the horizon's kind and not from an
  // unloaded state.
  SetStresses(horizon, 100, 20);
  EXPECT_EQ(horizon.ShaftCoefficient(), Scalar(0.0));
  EXPECT_EQ(horizon.BaseCoefficient(), Scalar(0.0));
  horizon.CalculateSkinFriction();
  horizon.CalculateBearingPressure(false);
  EXPECT_EQ(horizon.SkinFriction(), Stress(0.0));
  EXPECT_EQ(horizon.BearingPressure(), Stress(0.0));
  // A bearing pressure of 0 over 1 m2 gives no base resistance, and the call succeeds without a
  // layer.
  horizon.CalculateBaseResistance(Area(1));
  EXPECT_EQ(horizon.CharacteristicBaseResistance(), Force(0.0));
}

TEST(Horizon, ACloneKeepsTheValuesAndItemsButNotTheName) {
  auto algorithm = std::make_shared<BearingCapacityAlgorithm>("Nq 20", 0, "");
  algorithm->SetCustomNq(Scalar(20.0));
  DrainedHorizon source = MakeDrained(SandLayer(), nullptr, nullptr, algorithm);
  source.Rename("H1");
  source.SetNotes("notes");
  SetStresses(source, 100, 20);
  source.ApplyMaterialFactors(TestStandard(), Situation());
  // Reading Nq and Ks fills their caches, so the clone is taken from a horizon that has already
  // worked them out.
  source.Nq();
  source.Ks();

  // The caller owns the object that Clone returns, so it goes straight into a unique_ptr. The cast
  // gives access to the drained methods.
  const std::unique_ptr<DrainedHorizon> clone(dynamic_cast<DrainedHorizon*>(source.Clone()));
  EXPECT_EQ(clone->Name(), "");
  EXPECT_EQ(clone->Notes(), "");
  EXPECT_EQ(clone->VerticalTotalStress(), source.VerticalTotalStress());
  EXPECT_EQ(clone->PorePressure(), source.PorePressure());
  EXPECT_EQ(clone->DesignAngleOfShearing(), source.DesignAngleOfShearing());
  EXPECT_DOUBLE_EQ(clone->Nq().SIValue(), 20.0);
  EXPECT_DOUBLE_EQ(clone->Ks().SIValue(), 0.5);
  // The clone refers to the same layer and foundation as the source, so a later change to either
  // is seen by both.
  EXPECT_EQ(clone->GetSoilLayer(), source.GetSoilLayer());
  EXPECT_EQ(clone->GetFoundation(), source.GetFoundation());

  // Assignment takes the copy's fresh item state.
  DrainedHorizon target = MakeDrained();
  target.Rename("H2");
  target = source;
  // The assigned horizon loses its own "H2" and does not take "H1" either.
  EXPECT_EQ(target.Name(), "");
  EXPECT_EQ(target.VerticalTotalStress(), source.VerticalTotalStress());

  const NullHorizon other(Metres(1), Metres(0), nullptr, nullptr);
  // Copy accepts any item by type, so a horizon of another class is caught only at run time, by a
  // failed cast.
  EXPECT_THROW(target.Copy(other), std::bad_cast);
}

TEST(Horizon, NeedsALayerForASoilModel) {
  // The missing layer is what is refused: a drained horizon with a layer but no foundation can be
  // built, as the self-weight test does.
  EXPECT_THROW(DrainedHorizon(Metres(1), Metres(0), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
               std::invalid_argument);
  EXPECT_THROW(UndrainedHorizon(Metres(1), Metres(0), nullptr, nullptr, nullptr, nullptr, nullptr, Metres(0)),
               std::invalid_argument);
}

TEST(Horizon, TextsPicturesAndCursors) {
  const NullHorizon null(Metres(1), Metres(0), nullptr, nullptr);
  const DrainedHorizon drained = MakeDrained();
  const UndrainedHorizon undrained = MakeUndrained(2.0);
  struct Case {
    // A reference keeps the real class of each horizon, so the virtual calls below reach the right
    // one.
    const Horizon& horizon;
    const char* type;
    int picture;
  };
  for (const Case& c : {Case{null, "Null Horizon", 22506}, Case{drained, "Drained Horizon", 22507},
                        Case{undrained, "Undrained Horizon", 22508}}) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(c.horizon.Type(), c.type);
    EXPECT_EQ(c.horizon.TypeImage(false).Id(), c.picture);
    // The picture for true is numbered 16 above the one for false, as in 22506 and 22522 for the
    // null horizon.
    EXPECT_EQ(c.horizon.TypeImage(true).Id(), c.picture + 16);
    EXPECT_EQ(c.horizon.DefaultName(), "Horizon");
    EXPECT_EQ(c.horizon.Kind(), "Horizon");
    EXPECT_EQ(c.horizon.Category(), "Horizon");
    EXPECT_EQ(c.horizon.KindImage(false).Id(), 22505);
    EXPECT_EQ(c.horizon.CategoryImage(true).Id(), 22521);
    EXPECT_EQ(c.horizon.DroppingCursor().Id(), 22506);
    EXPECT_EQ(c.horizon.CopyingCursor().Id(), 22507);
    EXPECT_EQ(c.horizon.SlendernessRatio(), Scalar(1.0));
  }
}

class NullHorizonVisitor : public Visitor<const NullHorizon, int> {
 public:
  int Visit(const NullHorizon&) override { return 1; }
};

TEST(NullHorizon, AcceptsItsVisitor) {
  const NullHorizon horizon(Metres(1), Metres(0), nullptr, nullptr);
  NullHorizonVisitor visitor;
  EXPECT_EQ(horizon.Accept(visitor), 1);
  const DrainedHorizon drained = MakeDrained();
  // This visitor handles null horizons alone. A drained one finds no matching visit, and Accept
  // then gives 0 instead of throwing; the 1 returned above keeps the two outcomes apart.
  EXPECT_EQ(drained.Accept(visitor), 0);
}

}  // namespace
}  // namespace Morrowfell::Corvale
