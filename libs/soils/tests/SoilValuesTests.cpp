/*
 * Checks the values soils hold and derive: weights against densities, peak against critical
 * drained strength, stiffness by level, and undrained strength over depth. Each test makes its own
 * soils, calls setters in a deliberate order and reads the results back, mostly in SI units.
 * Expected numbers therefore rest on the defaults of the soil class as well as on the earlier
 * calls in the same test, and moving a setter can change what later lines should see.
 */
#include "SoilTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace SoilTest;

namespace {
constexpr double g = 9.80665;
constexpr double half_turn = 3.14159265358979323846;
}  // namespace

TEST(SoilWeights, DensitiesAreWeightsOverStandardGravity) {
  // The first two checks rest on the default weights of a new Sand, 17 kN/m³ dry and 20 kN/m³ wet.
  Sand sand("S");
  // 20 kN/m³ / 9.80665 m/s² = 2039.4324 kg/m³; 17 kN/m³ gives 1733.5175 kg/m³.
  EXPECT_NEAR(sand.WetDensity().SIValue(), 2039.4324, 1e-4);
  EXPECT_NEAR(sand.DryDensity().SIValue(), 1733.5175, 1e-4);

  // 1800 kg/m³ × 9.80665 m/s² = 17 651.97 N/m³
  sand.SetDryDensity(Density(1800.0));
  EXPECT_NEAR(sand.DryWeight().SIValue(), 17651.97, 1e-6);
  EXPECT_NEAR(sand.DryDensity().SIValue(), 1800.0, 1e-9);

  sand.SetWetWeight(kNm3(20));
  EXPECT_DOUBLE_EQ(sand.WetWeight().SIValue(), 20000.0);
  // The quotient is computed here rather than typed as a rounded number, which allows a much
  // tighter tolerance than the 1e-4 above.
  EXPECT_NEAR(sand.WetDensity().SIValue(), 20000.0 / g, 1e-9);
}

TEST(SoilWeights, WizardOrderNeverCrossesDryAndWet) {
  // Weight 18 on a soil whose wet weight is 20: dry first, then wet.
  Sand sand("S");
  sand.SetStrictValidation(false);
  // Dry rises from 17 to 18 under a wet weight of 20, then wet comes down to meet it, so dry is at
  // no point above wet.
  sand.SetDryWeight(kNm3(18));
  sand.SetWetWeight(kNm3(18));
  EXPECT_DOUBLE_EQ(sand.DryWeight().SIValue(), 18000.0);
  EXPECT_DOUBLE_EQ(sand.WetWeight().SIValue(), 18000.0);

  // Weight 25 above the wet weight: wet first, then dry.
  Clay clay("C");
  clay.SetStrictValidation(false);
  // Raising dry to 25 first would put it above the wet weight until the second call.
  clay.SetWetWeight(kNm3(25));
  clay.SetDryWeight(kNm3(25));
  EXPECT_DOUBLE_EQ(clay.DryWeight().SIValue(), 25000.0);

  // Readers set both at once.
  clay.SetWeights(kNm3(12), kNm3(14));
  EXPECT_DOUBLE_EQ(clay.DryWeight().SIValue(), 12000.0);
  EXPECT_DOUBLE_EQ(clay.WetWeight().SIValue(), 14000.0);
}

TEST(SoilStrength, PeakFallsBackOnTheCriticalStateStrength) {
  CustomGranularSoil soil("G");
  EXPECT_FALSE(soil.HasPeakDrainedStrength());
  EXPECT_TRUE(soil.HasCriticalDrainedStrength());
  EXPECT_NEAR(soil.PeakAngleOfShearing().Degrees(), 30.0, 1e-12);
  // The fallback covers the whole strength, cohesion as well as angle.
  EXPECT_EQ(soil.PeakDrainedStrength(), soil.CriticalDrainedStrength());

  // Typing an angle in the soil table gives the soil a peak strength of its own.
  soil.SetPeakAngleOfShearing(Angle(33));
  EXPECT_TRUE(soil.HasPeakDrainedStrength());
  EXPECT_NEAR(soil.PeakAngleOfShearing().Radians(), 33.0 * half_turn / 180.0, 1e-15);
  EXPECT_EQ(soil.PeakCohesion(), kPa(0));
  // The fallback runs one way: giving the soil a peak of 33° leaves its critical angle at 30°.
  EXPECT_NEAR(soil.CriticalDrainedStrength().AngleOfShearing().Degrees(), 30.0, 1e-12);

  soil.ClearPeakDrainedStrength();
  EXPECT_FALSE(soil.HasPeakDrainedStrength());
}

TEST(SoilStrength, EachPartKeepsTheOtherAndFailureConditionsPickTheirStrength) {
  Clay clay("C");
  clay.SetPeakCohesion(kPa(8));
  // Clay starts with a peak of its own, 25° against a critical 22°, and setting only the cohesion
  // must leave that angle alone.
  EXPECT_NEAR(clay.PeakAngleOfShearing().Degrees(), 25.0, 1e-12);
  EXPECT_DOUBLE_EQ(clay.PeakCohesion().SIValue(), 8000.0);
  clay.SetPeakAngleOfShearing(Angle(30));
  EXPECT_DOUBLE_EQ(clay.PeakCohesion().SIValue(), 8000.0);

  EXPECT_NEAR(clay.AngleOfShearing(Peak).Degrees(), 30.0, 1e-12);
  EXPECT_NEAR(clay.AngleOfShearing(CriticalState).Degrees(), 22.0, 1e-12);
  EXPECT_DOUBLE_EQ(clay.Cohesion(Peak).SIValue(), 8000.0);
  EXPECT_DOUBLE_EQ(clay.Cohesion(CriticalState).SIValue(), 0.0);
}

TEST(SoilStiffness, YoungsModulusIsTwoGTimesOnePlusNuAndNuKeepsG) {
  Sand sand("S");
  // Taken once, before any setter runs. The later checks read through it, so they would still see
  // the old 15 MPa if a setter replaced the level's object instead of changing it.
  auto level0 = sand.GetStiffness(0);
  // 15 MPa at 0.3: E = 2 × 15 × 1.3 = 39 MPa.
  EXPECT_NEAR(Stiffness::GtoE(level0->ShearModulus(), level0->PoissonsRatio()).SIValue(), 39e6, 1e-6);

  // E 26 MPa at 0.3: G = 26 / 2.6 = 10 MPa, into the object the caller already holds.
  sand.SetYoungsModulus(MPa(26), 0);
  EXPECT_NEAR(level0->ShearModulus().SIValue(), 10e6, 1e-6);
  // G stays at 10 MPa, so it is E that moves, from 26 to 2 × 10 × 1.25 = 25 MPa.
  sand.SetPoissonsRatio(Scalar(0.25), 0);
  EXPECT_NEAR(level0->ShearModulus().SIValue(), 10e6, 1e-6);
  // dE 5 MPa at 0.25: dG = 5 / 2.5 = 2 MPa.
  sand.SetYoungsModulusIncrease(MPa(5), 0);
  // The conversion uses the ratio in force at the time of the call. Had the ratio still been 0.3,
  // the result would be 5 / 2.6 = 1.92 MPa.
  EXPECT_NEAR(level0->ShearModulusIncrease().SIValue(), 2e6, 1e-6);
  sand.SetModulusDepthIncrease(m(4), 0);
  sand.SetAnisotropy(Scalar(2.0), 0);
  EXPECT_FALSE(level0->IsIsotropic());
  // dG / dz = 2 MPa / 4 m = 0.5 MN/m³
  EXPECT_NEAR(level0->ShearModulusGradient().SIValue(), 0.5e6, 1e-6);
}

TEST(SoilStiffness, SetterOnAMissingLevelStartsFromTheKindsDefault) {
  Gravel gravel("G");
  // An assertion that ends the test, since the rest shows nothing if level 1 already exists.
  ASSERT_FALSE(gravel.HasStiffness(1));
  gravel.SetModulusReferenceDepth(m(2), 1);
  ASSERT_TRUE(gravel.HasStiffness(1));
  const auto level1 = gravel.GetStiffness(1);
  // Only the reference depth was given, so the other values read from here on are Gravel's
  // defaults.
  EXPECT_NEAR(level1->ShearModulus().SIValue(), 40e6, 1e-6);
  EXPECT_NEAR(level1->PoissonsRatio().SIValue(), 0.25, 1e-15);
  EXPECT_DOUBLE_EQ(level1->ModulusReferenceDepth().SIValue(), 2.0);
  // With no increase, a depth step of 1 m makes the gradient 0 / 1 = 0 rather than 0 / 0.
  EXPECT_DOUBLE_EQ(level1->ModulusDepthIncrease().SIValue(), 1.0);
  EXPECT_DOUBLE_EQ(level1->ShearModulusIncrease().SIValue(), 0.0);
  EXPECT_TRUE(level1->IsIsotropic());
  // Compares the objects, not their values: level 1 has its own, so editing it leaves level 0
  // alone.
  EXPECT_NE(level1, gravel.GetStiffness(0));
}

TEST(SoilStiffness, UndrainedModulusIsThreeGAndSharesTheDrainedStiffness) {
  Clay clay("C");
  // Eu 30 MPa: G = 10 MPa, nu untouched, so the drained E is 2 × 10 × 1.3 = 26 MPa.
  clay.SetUndrainedYoungsModulus(MPa(30), 0);
  const auto s = clay.GetStiffness(0);
  EXPECT_NEAR(s->ShearModulus().SIValue(), 10e6, 1e-6);
  EXPECT_NEAR(s->PoissonsRatio().SIValue(), 0.3, 1e-15);
  EXPECT_NEAR(Stiffness::GtoE(s->ShearModulus(), s->PoissonsRatio()).SIValue(), 26e6, 1e-6);
  // Undrained loading means a ratio of 0.5, so Eu = 2 × G × 1.5 = 3G, and 10 MPa gives back the 30
  // MPa that was set.
  EXPECT_NEAR(Stiffness::GtoE(s->ShearModulus(), Scalar(0.5)).SIValue(), 30e6, 1e-6);

  clay.SetUndrainedYoungsModulusIncrease(MPa(6), 1);
  EXPECT_NEAR(clay.GetStiffness(1)->ShearModulusIncrease().SIValue(), 2e6, 1e-6);
  EXPECT_NEAR(clay.GetStiffness(1)->ShearModulus().SIValue(), 4e6, 1e-6);  // the clay's default
}

TEST(UndrainedProfile, StrengthAtDepthIsConstantOutsideAndLinearBetween) {
  Clay clay("C");
  // The minimum and its depth go in before the maximum and its depth. Setting them afterwards
  // would shift the maximum by the same amount.
  clay.SetMinimumUndrainedStrength(kPa(50));
  clay.SetDepthOfMinimumUndrainedStrength(m(2));
  clay.SetMaximumUndrainedStrength(kPa(80));
  clay.SetDepthOfMaximumUndrainedStrength(m(4));
  // The maximum is seen here as differences from the minimum: 80 − 50 = 30 kPa and 4 − 2 = 2 m.
  EXPECT_DOUBLE_EQ(clay.UndrainedStrengthIncrease().SIValue(), 30000.0);
  EXPECT_DOUBLE_EQ(clay.UndrainedStrengthIncreaseDistance().SIValue(), 2.0);

  // Depths in metres and strengths in kPa, on both sides of each bend. At 2.5 m the strength is 50
  // + 30 × 0.5 / 2 = 57.5.
  const struct { double z, cu; } points[] = {{-5, 50}, {1, 50}, {2, 50}, {2.5, 57.5}, {3, 65}, {4, 80}, {10, 80}};
  for (const auto& p : points)
    EXPECT_NEAR(clay.UndrainedStrengthAt(m(p.z)).SIValue(), p.cu * 1000.0, 1e-9) << "z = " << p.z;

  // No distance: a step at the depth of the minimum.
  clay.SetUndrainedStrengthIncreaseDistance(m(0));
  // The depth of the minimum itself still has the lower strength; the full increase applies just
  // below it.
  EXPECT_DOUBLE_EQ(clay.UndrainedStrengthAt(m(2)).SIValue(), 50000.0);
  EXPECT_DOUBLE_EQ(clay.UndrainedStrengthAt(m(2.001)).SIValue(), 80000.0);
}

TEST(UndrainedProfile, MinimumAndItsDepthCarryTheMaximumAlong) {
  Silt silt("S");
  silt.SetUndrainedStrengthIncrease(kPa(20));
  silt.SetUndrainedStrengthIncreaseDistance(m(3));
  // The increase and distance are already set, so the maximum follows to 60 + 20 = 80 kPa, and its
  // depth to 1 + 3 = 4 m.
  silt.SetMinimumUndrainedStrength(kPa(60));
  silt.SetDepthOfMinimumUndrainedStrength(m(1));
  EXPECT_DOUBLE_EQ(silt.MaximumUndrainedStrength().SIValue(), 80000.0);
  EXPECT_DOUBLE_EQ(silt.DepthOfMaximumUndrainedStrength().SIValue(), 4.0);
}

TEST(UndrainedProfile, BoreholeWizardLayersOfTwoThreeAndFourMetres) {
  // Strength 50 kPa, increase 30 kPa over 2 m, set in the wizard's order for each layer.
  const double thickness[] = {2, 3, 4};
  const double expected_min_depth[] = {0, 2, 5};
  const double expected_max_depth[] = {2, 4, 7};
  // Depth of the top of the current layer: 0, 2, then 5 m.
  double depth = 0;
  for (int i = 0; i < 3; ++i) {
    std::unique_ptr<Soil> soil(Kinds()[4].make());  // Clay
    soil->SetStrictValidation(false);
    // A reference cast throws std::bad_cast if the row is not a cohesive soil, where a pointer
    // cast would give null.
    auto& cohesive = dynamic_cast<CohesiveSoil&>(*soil);
    cohesive.SetMinimumUndrainedStrength(kPa(50));
    cohesive.SetDepthOfMinimumUndrainedStrength(m(depth));
    cohesive.SetMaximumUndrainedStrength(kPa(50 + 30));
    // The strength rises over 2 m whatever the layer's thickness, so in the 3 m layer from 2 to 5
    // m it peaks at 4 m, above the base.
    cohesive.SetDepthOfMaximumUndrainedStrength(m(depth + 2));
    EXPECT_DOUBLE_EQ(cohesive.MinimumUndrainedStrength().SIValue(), 50000.0);
    EXPECT_DOUBLE_EQ(cohesive.DepthOfMinimumUndrainedStrength().SIValue(), expected_min_depth[i]);
    EXPECT_DOUBLE_EQ(cohesive.MaximumUndrainedStrength().SIValue(), 80000.0);
    EXPECT_DOUBLE_EQ(cohesive.DepthOfMaximumUndrainedStrength().SIValue(), expected_max_depth[i]);
    depth += thickness[i];
  }
}
