/*
 * Checks how a Stratum, the slice between two horizons, carries stresses from its top to its
 * bottom. A stress given to the stratum is set on the top horizon, the effect of the slice is
 * added, and the sum is set on the bottom horizon and returned; the soil and the water table are
 * taken from the top. Horizons are shared, so the tests read the results back from the same
 * objects they passed in. The remaining tests cover refused stresses, missing horizons and
 * copying.
 */
#include "Support.h"

#include <corvale/Horizon.h>
#include <corvale/Stratum.h>

#include <boreholes/SoilLayer.h>
#include <morrowfell/Units.h>
#include <pelmuir/GroundWaterTable.h>
#include <pelmuir/StandingWaterTable.h>
#include <soils/Sand.h>
#include <standards/EN1997.h>
#include <engineering/Situation.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <typeinfo>

namespace Morrowfell::Corvale {
namespace {

using Testing::Metres;
using Stress = Stratum::Stress;

// Stresses are held in pascals; these two helpers let the tests be written in kPa.
Stress KPa(double value) { return Stress(value * 1000.0); }
double InKPa(const Stress& stress) { return stress.SIValue() / 1000.0; }

// A layer of sand weighing 19 kN/m3 (dry; the layer is not saturated).
std::shared_ptr<SoilLayer> SandLayer() {
  auto sand = std::make_shared<Sand>("sand");
  // The two weights differ so that using the wrong one would show: over 2 m the first adds 38 kPa
  // and the second would add 42.
  sand->SetWeights(Quantity<1, -2, -2>(19000.0), Quantity<1, -2, -2>(21000.0));
  sand->SetPeakAngleOfShearing(Angle(30.0));
  auto layer = std::make_shared<SoilLayer>("sand layer", "");
  layer->SetSoil(sand);
  return layer;
}

// Each call makes its own layer and soil, so no two horizons share them.
std::shared_ptr<Horizon> InSand(double depth, std::shared_ptr<const WaterTable> water = nullptr) {
  return std::make_shared<DrainedHorizon>(Metres(depth), Metres(0), nullptr, SandLayer(), std::move(water), nullptr,
                                          nullptr, nullptr);
}

// With no layer in it, this horizon gives the slice no soil weight.
std::shared_ptr<Horizon> WithoutSoil(double depth, std::shared_ptr<const WaterTable> water = nullptr) {
  return std::make_shared<NullHorizon>(Metres(depth), Metres(0), nullptr, std::move(water));
}

// Soil adds its weight. Where there is none, standing water adds its own, but ground water adds
// nothing.
TEST(Stratum, OverburdenAddsTheWeightOfTheSlice) {
  const auto groundWater = std::make_shared<GroundWaterTable>("GW", Metres(0), Metres(0), Metres(0), "");
  const auto standing = std::make_shared<StandingWaterTable>("SW", Metres(-5), Metres(0), Metres(0), "");
  struct Case {
    const char* description;
    std::shared_ptr<Horizon> top;
    double bottom_kPa;
  };
  const Case cases[] = {
      // 50 + 19 x 2
      {"soil", InSand(1), 88.0},
      // 50 + 1000 x 9.80665 x 2 / 1000
      {"standing water above the ground", WithoutSoil(1, standing), 69.6133},
      {"ground water without soil", WithoutSoil(1, groundWater), 50.0},
      {"no water, no soil", WithoutSoil(1), 50.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    // A new bottom for each case, since a horizon keeps the stress it was given.
    const auto bottom = WithoutSoil(3);
    Stratum stratum(c.top, bottom);
    EXPECT_NEAR(stratum.Thickness().SIValue(), 2.0, 1e-12);
    EXPECT_NEAR(InKPa(stratum.SetOverburden(KPa(50))), c.bottom_kPa, 1e-9);
    EXPECT_NEAR(InKPa(c.top->VerticalTotalStress()), 50.0, 1e-9);
    EXPECT_NEAR(InKPa(bottom->VerticalTotalStress()), c.bottom_kPa, 1e-9);
  }
}

// Pore pressure grows by water weight times depth, or by the table's own gradient if one is
// specified. Only the part of the slice below the water level counts: with the level at 2 m and a
// slice from 1 m to 3 m, that is 1 m.
TEST(Stratum, PorePressureFollowsTheTopHorizonsWaterTable) {
  auto hydrostatic = std::make_shared<GroundWaterTable>("GW", Metres(0), Metres(0), Metres(0), "");
  // A gradient of 12 kN/m3 set below a water level at 2 m.
  auto graded = std::make_shared<GroundWaterTable>("graded", Metres(2), Metres(0), Metres(0), "");
  graded->SpecifyHydraulicGradient(true);
  graded->SetHydraulicGradient(Quantity<1, -2, -2>(12000.0));
  struct Case {
    const char* description;
    std::shared_ptr<const WaterTable> water;
    double top_kPa, bottom_kPa;
  };
  const Case cases[] = {
      // 5 + 9.80665 x 2
      {"hydrostatic", hydrostatic, 5.0, 24.6133},
      // above the level at the top; 5 + 12 x (3 - 2) at the bottom
      {"gradient set by the user", graded, 5.0, 17.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    const auto top = InSand(1, c.water);
    const auto bottom = WithoutSoil(3);
    Stratum stratum(top, bottom);
    // The total stress goes in first, which puts 88 kPa on the bottom horizon, well above either
    // pore pressure.
    stratum.SetOverburden(KPa(50));
    EXPECT_NEAR(InKPa(stratum.SetPorePressure(KPa(5))), c.bottom_kPa, 1e-9);
    EXPECT_NEAR(InKPa(top->PorePressure()), c.top_kPa, 1e-9);
    EXPECT_NEAR(InKPa(bottom->PorePressure()), c.bottom_kPa, 1e-9);
  }
}

// With no water table the given value is returned as it came, and not even the top horizon is set
// to it.
TEST(Stratum, WithoutWaterThePorePressuresAreLeftAlone) {
  const auto top = InSand(1);
  const auto bottom = WithoutSoil(3);
  Stratum stratum(top, bottom);
  stratum.SetOverburden(KPa(50));
  EXPECT_NEAR(InKPa(stratum.SetPorePressure(KPa(7))), 7.0, 1e-12);
  EXPECT_EQ(top->PorePressure(), Stress(0.0));
  EXPECT_EQ(bottom->PorePressure(), Stress(0.0));
}

TEST(Stratum, ARefusedStressLeavesTheTopHorizonSet) {
  const auto top = InSand(1);
  const auto bottom = WithoutSoil(3);
  // Total stress is set before pore pressure, so the horizon holds a consistent pair at each step.
  bottom->SetVerticalTotalStress(KPa(200));
  bottom->SetPorePressure(KPa(150));
  Stratum stratum(top, bottom);
  // The top accepts 50 kPa, but the bottom would get 50 + 19 x 2 = 88, less than its pore pressure
  // of 150, and refuses. The top is not rolled back, so a caller that catches the exception has a
  // half-updated stratum.
  EXPECT_THROW(stratum.SetOverburden(KPa(50)), std::invalid_argument);
  EXPECT_NEAR(InKPa(top->VerticalTotalStress()), 50.0, 1e-12);
  EXPECT_NEAR(InKPa(bottom->VerticalTotalStress()), 200.0, 1e-12);
}

TEST(Stratum, MissingHorizonsAreRefusedNotDereferenced) {
  Stratum noTop(nullptr, WithoutSoil(3));
  // Written out as a try block because the text of the exception is checked too; it names the
  // method that was called.
  try {
    noTop.SetOverburden(KPa(50));
    FAIL() << "a stratum without a top horizon took an overburden";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Stratum::SetOverburden");
  }
  EXPECT_THROW(noTop.SetPorePressure(KPa(5)), std::invalid_argument);
  EXPECT_THROW(noTop.Thickness(), std::invalid_argument);
  // Unlike the setters, this accepts a missing horizon and must not throw.
  noTop.RemoveBearingPressure();

  // Without a bottom horizon the top one is still set; the weight of the slice is unknown.
  const auto top = WithoutSoil(1);
  Stratum noBottom(top, nullptr);
  EXPECT_NEAR(InKPa(noBottom.SetOverburden(KPa(50))), 50.0, 1e-12);
  EXPECT_NEAR(InKPa(top->VerticalTotalStress()), 50.0, 1e-12);
}

TEST(Stratum, RemovesTheBearingPressureOfBothHorizons) {
  const auto top = InSand(1);
  const auto bottom = InSand(3);
  const EN1997 standard("EC7", DesignStandard::StructureType::SpreadFoundations, EN1997::LimitState::GEO, 1, 1, "");
  for (const auto& horizon : {top, bottom}) {
    // Material factors and total stress are put in place before the bearing pressure is
    // calculated.
    horizon->ApplyMaterialFactors(standard, Situation());
    horizon->SetVerticalTotalStress(KPa(100));
    horizon->CalculateBearingPressure(false);
    // Without a pressure above zero here, the checks for zero at the end would prove nothing.
    ASSERT_GT(horizon->BearingPressure(), Stress(0.0));
  }
  // A temporary is enough, because the horizons are shared and keep the change after it is gone.
  Stratum(top, bottom).RemoveBearingPressure();
  EXPECT_EQ(top->BearingPressure(), Stress(0.0));
  EXPECT_EQ(bottom->BearingPressure(), Stress(0.0));
}

TEST(Stratum, AssignmentSharesTheHorizonsAndKeepsTheName) {
  const auto top = WithoutSoil(1);
  const auto bottom = WithoutSoil(2);
  Stratum source(top, bottom);
  source.Rename("source");
  Stratum target(WithoutSoil(5), WithoutSoil(6));
  target.Rename("target");
  target.SetNotes("mine");
  // Takes over the pointers to the horizons but neither the name nor the notes.
  target = source;
  EXPECT_EQ(target.Name(), "target");
  EXPECT_EQ(target.Notes(), "mine");
  EXPECT_EQ(target.Top(), top);
  EXPECT_EQ(target.Bottom(), bottom);

  const std::unique_ptr<Stratum> clone(dynamic_cast<Stratum*>(source.Clone()));
  // The source is named, yet its clone is not: a name does not travel with a copy.
  EXPECT_EQ(clone->Name(), "");
  EXPECT_EQ(clone->Top(), top);

  const NullHorizon notAStratum(Metres(1), Metres(0), nullptr, nullptr);
  // Copy takes any item, so one of another class has to be refused by an exception.
  EXPECT_THROW(target.Copy(notAStratum), std::bad_cast);
}

class StratumVisitor : public Visitor<const Stratum, int> {
 public:
  // The result of 1 must come back through Accept.
  int Visit(const Stratum&) override { return 1; }
};

TEST(Stratum, TextsPicturesCursorsAndVisitor) {
  // Texts, pictures and cursors do not depend on the horizons, so a stratum without any will do.
  const Stratum stratum(nullptr, nullptr);
  EXPECT_EQ(stratum.Type(), "Stratum");
  EXPECT_EQ(stratum.Kind(), "Stratum");
  EXPECT_EQ(stratum.Category(), "Stratum");
  EXPECT_EQ(stratum.DefaultName(), "Stratum");
  // Type, kind and category share the same pair of pictures, chosen by the flag.
  EXPECT_EQ(stratum.TypeImage(false).Id(), 22509);
  EXPECT_EQ(stratum.TypeImage(true).Id(), 22525);
  EXPECT_EQ(stratum.KindImage(true).Id(), 22525);
  EXPECT_EQ(stratum.CategoryImage(false).Id(), 22509);
  EXPECT_EQ(stratum.DroppingCursor().Id(), 22506);
  EXPECT_EQ(stratum.CopyingCursor().Id(), 22507);
  StratumVisitor visitor;
  EXPECT_EQ(stratum.Accept(visitor), 1);
}

}  // namespace
}  // namespace Morrowfell::Corvale
