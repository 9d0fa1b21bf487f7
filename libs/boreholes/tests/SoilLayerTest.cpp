#include <boreholes/RigidLayer.h>
#include <boreholes/SoilLayer.h>
#include <morrowfell/Units.h>
#include <soils/Clay.h>
#include <soils/Sand.h>

#include <gtest/gtest.h>

using namespace Morrowfell;

namespace {

using Length = Quantity<0, 1, 0>;
using Stress = Quantity<1, -1, -2>;
using Weight = Quantity<1, -2, -2>;

std::shared_ptr<Clay> MakeClay() {
  auto clay = std::make_shared<Clay>("London Clay", "");
  clay->SetStrictValidation(false);
  clay->SetWeights(Weight(17.5, SIUnits::kN_per_m3), Weight(19.5, SIUnits::kN_per_m3));
  clay->SetPeakDrainedStrength(DrainedStrength(Angle(28.0), Stress(10.0, SIUnits::kPa)));
  clay->SetCriticalDrainedStrength(DrainedStrength(Angle(24.0), Stress(0.0)));
  // Undrained profile: 40 kPa at 2 m rising to 100 kPa at 5 m.
  clay->SetMinimumUndrainedStrength(Stress(40.0, SIUnits::kPa));
  clay->SetDepthOfMinimumUndrainedStrength(Length(2.0));
  clay->SetMaximumUndrainedStrength(Stress(100.0, SIUnits::kPa));
  clay->SetDepthOfMaximumUndrainedStrength(Length(5.0));
  return clay;
}

TEST(SoilLayer, Defaults) {
  SoilLayer layer("L1", "notes");
  EXPECT_EQ(layer.Name(), "L1");
  EXPECT_EQ(layer.Notes(), "notes");
  EXPECT_DOUBLE_EQ(layer.Thickness().Value(), 1.0);
  EXPECT_DOUBLE_EQ(layer.Dip().Radians(), 0.0);
  EXPECT_EQ(layer.GetSoil(), nullptr);
  EXPECT_TRUE(layer.IsDrained());
  EXPECT_FALSE(layer.IsFlagged());
  EXPECT_EQ(layer.SoilName(), "");
  EXPECT_EQ(layer.SoilType(), "");
}

TEST(SoilLayer, UnitWeightIsTheSoilsDryOrSaturatedWeight) {
  SoilLayer layer("L1", "");
  EXPECT_DOUBLE_EQ(layer.UnitWeight().Value(), 0.0);  // no soil: the validation reports it
  layer.SetSoil(MakeClay());
  EXPECT_DOUBLE_EQ(layer.UnitWeight().Value(), 17500.0);
  layer.SetFlagged(true);
  EXPECT_DOUBLE_EQ(layer.UnitWeight().Value(), 19500.0);
  EXPECT_EQ(layer.UnitWeight().GetUnits(), "N/m³");
  layer.SetSoil(nullptr);
  EXPECT_DOUBLE_EQ(layer.UnitWeight().Value(), 0.0);
}

TEST(SoilLayer, DrainedStrengthFromTheSoil) {
  SoilLayer layer("L1", "");
  layer.SetSoil(MakeClay());
  EXPECT_NEAR(layer.AngleOfShearing(Peak).Degrees(), 28.0, 1e-12);
  EXPECT_DOUBLE_EQ(layer.Cohesion(Peak).Value(), 10000.0);
  EXPECT_NEAR(layer.AngleOfShearing(CriticalState).Degrees(), 24.0, 1e-12);
  EXPECT_DOUBLE_EQ(layer.Cohesion(CriticalState).Value(), 0.0);
  EXPECT_EQ(layer.SoilName(), "London Clay");
  EXPECT_EQ(layer.SoilType(), "Clay");
}

TEST(SoilLayer, UndrainedStrengthProfile) {
  SoilLayer layer("L1", "");
  layer.SetSoil(MakeClay());
  // cu(z) = 40 + 60 (z - 2) / 3 kPa between 2 m and 5 m, constant outside.
  const std::pair<double, double> table[] = {{0.0, 40.0}, {2.0, 40.0},  {3.5, 70.0},
                                             {4.0, 80.0}, {5.0, 100.0}, {8.0, 100.0}};
  for (const auto& [depth, cu] : table) {
    EXPECT_NEAR(layer.UndrainedStrengthAt(Length(depth)).Value(), cu * 1000.0, 1e-9) << depth;
  }
  layer.SetSoil(std::make_shared<Sand>("Sand 1", ""));
  EXPECT_DOUBLE_EQ(layer.UndrainedStrengthAt(Length(3.0)).Value(), 0.0);
}

TEST(SoilLayer, StrengthWithoutSoilIsRefusedWithTheLayersName) {
  SoilLayer layer("Made ground", "");
  try {
    layer.AngleOfShearing(Peak);
    FAIL() << "no error";
  } catch (const SoilLayer::NoSoilError& error) {
    EXPECT_STREQ(error.what(), "Layer 'Made ground' has no soil");
  }
  EXPECT_THROW(layer.Cohesion(CriticalState), SoilLayer::NoSoilError);
  EXPECT_THROW(layer.UndrainedStrengthAt(Length(1.0)), Error);
}

TEST(RigidLayer, UnitWeightIsStored) {
  RigidLayer layer("R1", "");
  EXPECT_DOUBLE_EQ(layer.UnitWeight().Value(), 24000.0);
  layer.SetUnitWeight(Weight(26.0, SIUnits::kN_per_m3));
  EXPECT_DOUBLE_EQ(layer.UnitWeight().Value(), 26000.0);
  const Layer& asLayer = layer;  // the validation reads it through the base
  EXPECT_DOUBLE_EQ(asLayer.UnitWeight().Value(), 26000.0);
}

TEST(SoilLayer, CopySharesTheSoilAndSwapExchangesEverything) {
  auto clay = MakeClay();
  SoilLayer layer("L1", "n1");
  layer.SetSoil(clay);
  layer.SetThickness(Length(3.0));
  layer.SetDip(Angle(5.0));
  layer.SetFlagged(true);
  layer.SetDrained(false);

  std::unique_ptr<Item> clone(layer.Clone());
  auto& copy = dynamic_cast<SoilLayer&>(*clone);
  EXPECT_EQ(copy.GetSoil(), clay);  // the same soil object
  EXPECT_EQ(copy.Name(), "L1");
  EXPECT_DOUBLE_EQ(copy.Thickness().Value(), 3.0);
  EXPECT_TRUE(copy.IsFlagged());
  EXPECT_FALSE(copy.IsDrained());

  SoilLayer other("L2", "n2");
  other.Swap(layer);
  EXPECT_EQ(other.Name(), "L1");
  EXPECT_EQ(other.GetSoil(), clay);
  EXPECT_DOUBLE_EQ(other.Thickness().Value(), 3.0);
  EXPECT_NEAR(other.Dip().Degrees(), 5.0, 1e-12);
  EXPECT_TRUE(other.IsFlagged());
  EXPECT_FALSE(other.IsDrained());
  EXPECT_EQ(layer.Name(), "L2");
  EXPECT_EQ(layer.GetSoil(), nullptr);
  EXPECT_DOUBLE_EQ(layer.Thickness().Value(), 1.0);
  EXPECT_TRUE(layer.IsDrained());

  layer.Copy(other);
  EXPECT_EQ(layer.Name(), "L1");
  EXPECT_EQ(layer.GetSoil(), clay);
  RigidLayer rigid("R", "");
  EXPECT_THROW(layer.Copy(rigid), std::bad_cast);
  EXPECT_EQ(layer.Name(), "L1");

  rigid.SetUnitWeight(Weight(20000.0));
  RigidLayer rigidCopy("R2", "");
  rigidCopy.Copy(rigid);
  EXPECT_DOUBLE_EQ(rigidCopy.UnitWeight().Value(), 20000.0);
  EXPECT_EQ(rigidCopy.Name(), "R");
}

}  // namespace
