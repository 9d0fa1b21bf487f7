#include "SoilTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace SoilTest;

namespace {

enum Outcome { accepted, out_of_range, typical, refused };

struct Case {
  const char* what;
  std::function<Soil*()> make;
  bool strict;
  std::function<void(Soil&)> set;
  Outcome outcome;
  const char* text;  // the whole refusal text, when checked
};

Soil* NewSand() { return new Sand("S"); }
Soil* NewClay() { return new Clay("C"); }

template <class F>
std::function<void(Soil&)> OnClay(F f) {
  return [f](Soil& soil) { f(dynamic_cast<Clay&>(soil)); };
}

const double not_a_number = std::numeric_limits<double>::quiet_NaN();

}  // namespace

// Sand starts at 17 / 20 kN/m³, peak 35°, critical 32°; its typical ranges are 14–20 and 17–22 kN/m³
// and 28–45°. Clay starts with cu 50 kPa at 0 m, increase 0 over 1 m, epsilon50 0.01.
TEST(SoilLimits, SettersAcceptTheirRangeAndRefuseOutsideItLeavingTheSoilUnchanged) {
  const Case cases[] = {
      // unit weights: absolute limits, order, typical range
      {"dry weight zero", NewSand, false, [](Soil& s) { s.SetDryWeight(kNm3(0)); }, out_of_range,
       "Dry unit weight of 'S' must be > 0 kN/m³ and <= 30 kN/m³. Value entered = 0 kN/m³"},
      {"dry weight not a number", NewSand, false, [](Soil& s) { s.SetDryWeight(kNm3(not_a_number)); }, out_of_range,
       nullptr},
      {"dry weight equal to wet", NewSand, true, [](Soil& s) { s.SetDryWeight(kNm3(20)); }, accepted, nullptr},
      {"dry weight above wet", NewSand, false, [](Soil& s) { s.SetDryWeight(kNm3(20.5)); }, refused,
       "The dry unit weight of 'S' must not exceed its saturated unit weight (20 kN/m³)"},
      {"wet weight below dry", NewSand, false, [](Soil& s) { s.SetWetWeight(kNm3(16)); }, refused,
       "The saturated unit weight of 'S' must not be less than its dry unit weight (17 kN/m³)"},
      {"wet weight at the top", NewSand, false, [](Soil& s) { s.SetWetWeight(kNm3(30)); }, accepted, nullptr},
      {"wet weight above the top", NewSand, false, [](Soil& s) { s.SetWetWeight(kNm3(30.5)); }, out_of_range,
       "Saturated unit weight of 'S' must be > 0 kN/m³ and <= 30 kN/m³. Value entered = 30.5 kN/m³"},
      {"dry weight untypical, strict", NewSand, true, [](Soil& s) { s.SetDryWeight(kNm3(13)); }, typical,
       "Dry unit weight of 'S' is outside the typical range for Sand (14 kN/m³ to 20 kN/m³). Value entered = "
       "13 kN/m³. Clear 'Strict validation' to accept it."},
      {"dry weight untypical, not strict", NewSand, false, [](Soil& s) { s.SetDryWeight(kNm3(13)); }, accepted,
       nullptr},
      {"wet weight untypical, strict", NewSand, true, [](Soil& s) { s.SetWetWeight(kNm3(23)); }, typical, nullptr},
      {"dry density zero", NewSand, false, [](Soil& s) { s.SetDryDensity(Density(0.0)); }, out_of_range,
       "Dry unit weight of 'S' must be > 0 kN/m³ and <= 30 kN/m³. Value entered = 0 kN/m³"},
      {"wet density below dry", NewSand, false, [](Soil& s) { s.SetWetDensity(Density(1500.0)); }, refused, nullptr},
      {"both weights crossed", NewSand, false, [](Soil& s) { s.SetWeights(kNm3(19), kNm3(18)); }, refused, nullptr},
      {"both weights, one untypical", NewSand, true, [](Soil& s) { s.SetWeights(kNm3(15), kNm3(25)); }, typical,
       nullptr},
      // drained strength
      {"peak angle at the top", NewSand, false,
       [](Soil& s) { s.SetPeakDrainedStrength(DrainedStrength(Angle(50), kPa(0))); }, accepted, nullptr},
      {"peak angle above the top", NewSand, false,
       [](Soil& s) { s.SetPeakDrainedStrength(DrainedStrength(Angle(51), kPa(0))); }, out_of_range,
       "Angle of shearing resistance, φ' of 'S' must be >= 0° and <= 50°. Value entered = 51°"},
      {"peak angle negative", NewSand, false, [](Soil& s) { s.SetPeakAngleOfShearing(Angle(-1)); }, out_of_range,
       nullptr},
      {"peak angle untypical, strict", NewSand, true, [](Soil& s) { s.SetPeakAngleOfShearing(Angle(25)); }, typical,
       "Angle of shearing resistance, φ' of 'S' is outside the typical range for Sand (28° to 45°). Value entered "
       "= 25°. Clear 'Strict validation' to accept it."},
      {"peak angle untypical, not strict", NewSand, false, [](Soil& s) { s.SetPeakAngleOfShearing(Angle(25)); },
       accepted, nullptr},
      {"critical angle untypical, strict", NewSand, true,
       [](Soil& s) { s.SetCriticalDrainedStrength(DrainedStrength(Angle(27), kPa(0))); }, typical, nullptr},
      {"cohesion at the top", NewSand, true, [](Soil& s) { s.SetPeakCohesion(kPa(1000)); }, accepted, nullptr},
      {"cohesion above the top", NewSand, true, [](Soil& s) { s.SetPeakCohesion(kPa(1001)); }, out_of_range,
       "Cohesion, c' of 'S' must be >= 0 kPa and <= 1000 kPa. Value entered = 1001 kPa"},
      {"cohesion negative", NewSand, true,
       [](Soil& s) { s.SetCriticalDrainedStrength(DrainedStrength(Angle(32), kPa(-1))); }, out_of_range, nullptr},
      // classification
      {"class of the kind", NewSand, true, [](Soil& s) { s.SetClass("Silty sand"); }, accepted, nullptr},
      {"class of another kind", NewSand, true, [](Soil& s) { s.SetClass("Peat"); }, refused,
       "'Peat' is not a class of Sand"},
      {"state of the kind", NewSand, true, [](Soil& s) { s.SetState("Very dense"); }, accepted, nullptr},
      {"state of another kind", NewSand, true, [](Soil& s) { s.SetState("Soft"); }, refused,
       "'Soft' is not a state of Sand"},
      {"fissured sand", NewSand, true, [](Soil& s) { s.SetClassificationFlag(true); }, refused,
       "Only cohesive soils can be fissured"},
      {"unfissured sand", NewSand, true, [](Soil& s) { s.SetClassificationFlag(false); }, accepted, nullptr},
      {"fissured clay", NewClay, true, [](Soil& s) { s.SetClassificationFlag(true); }, accepted, nullptr},
      {"carbonate all", NewSand, true, [](Soil& s) { dynamic_cast<Sand&>(s).SetCarbonateContent(Scalar(1.0)); },
       accepted, nullptr},
      {"carbonate above all", NewSand, true, [](Soil& s) { dynamic_cast<Sand&>(s).SetCarbonateContent(Scalar(1.1)); },
       out_of_range, "Carbonate content of 'S' must be >= 0 and <= 1. Value entered = 1.1"},
      // stiffness
      {"G zero", NewSand, true, [](Soil& s) { s.SetShearModulus(MPa(0), 0); }, out_of_range,
       "Shear modulus G of 'S' must be > 0 GPa and <= 100 GPa. Value entered = 0 GPa"},
      {"G at the top", NewSand, true, [](Soil& s) { s.SetShearModulus(GPa(100), 0); }, accepted, nullptr},
      {"G above the top at level 1", NewSand, true, [](Soil& s) { s.SetShearModulus(GPa(100.5), 1); }, out_of_range,
       nullptr},
      {"dG negative", NewSand, true, [](Soil& s) { s.SetShearModulusIncrease(MPa(-1), 0); }, out_of_range, nullptr},
      {"z0 at the bottom", NewSand, true, [](Soil& s) { s.SetModulusReferenceDepth(m(-100), 0); }, accepted, nullptr},
      {"z0 too deep", NewSand, true, [](Soil& s) { s.SetModulusReferenceDepth(m(200.5), 0); }, out_of_range,
       "Reference depth z0 of 'S' must be >= -100 m and <= 200 m. Value entered = 200.5 m"},
      {"dz zero", NewSand, true, [](Soil& s) { s.SetModulusDepthIncrease(m(0), 0); }, accepted, nullptr},
      {"dz negative", NewSand, true, [](Soil& s) { s.SetModulusDepthIncrease(m(-1), 0); }, out_of_range, nullptr},
      {"nu at the top", NewSand, true, [](Soil& s) { s.SetPoissonsRatio(Scalar(0.49), 0); }, accepted, nullptr},
      {"nu one half", NewSand, true, [](Soil& s) { s.SetPoissonsRatio(Scalar(0.5), 0); }, out_of_range,
       "Poisson's ratio of 'S' must be >= 0 and <= 0.49. Value entered = 0.5"},
      {"E at the top", NewSand, true, [](Soil& s) { s.SetYoungsModulus(GPa(300), 0); }, accepted, nullptr},
      {"E above the top", NewSand, true, [](Soil& s) { s.SetYoungsModulus(GPa(301), 0); }, out_of_range, nullptr},
      {"dE negative", NewSand, true, [](Soil& s) { s.SetYoungsModulusIncrease(MPa(-1), 0); }, out_of_range, nullptr},
      {"n at the bottom", NewSand, true, [](Soil& s) { s.SetAnisotropy(Scalar(0.1), 0); }, accepted, nullptr},
      {"n below the bottom", NewSand, true, [](Soil& s) { s.SetAnisotropy(Scalar(0.09), 0); }, out_of_range, nullptr},
      {"n above the top", NewSand, true, [](Soil& s) { s.SetAnisotropy(Scalar(10.5), 1); }, out_of_range, nullptr},
      {"strain level 2", NewSand, true, [](Soil& s) { s.SetShearModulus(MPa(10), 2); }, refused,
       "Strain level 2 does not exist; use 0 or 1"},
      {"undrained E zero", NewClay, true, OnClay([](Clay& c) { c.SetUndrainedYoungsModulus(MPa(0), 0); }), out_of_range,
       nullptr},
      {"undrained E at level 2", NewClay, true, OnClay([](Clay& c) { c.SetUndrainedYoungsModulus(MPa(9), 2); }),
       refused, nullptr},
      // undrained profile
      {"cu at the top", NewClay, true, OnClay([](Clay& c) { c.SetMinimumUndrainedStrength(kPa(2000)); }), accepted,
       nullptr},
      {"cu above the top", NewClay, true, OnClay([](Clay& c) { c.SetMinimumUndrainedStrength(kPa(2001)); }),
       out_of_range, "Minimum undrained strength of 'C' must be >= 0 kPa and <= 2000 kPa. Value entered = 2001 kPa"},
      {"increase negative", NewClay, true, OnClay([](Clay& c) { c.SetUndrainedStrengthIncrease(kPa(-1)); }),
       out_of_range, nullptr},
      {"maximum below minimum", NewClay, true, OnClay([](Clay& c) { c.SetMaximumUndrainedStrength(kPa(40)); }), refused,
       "The maximum undrained strength of 'C' must not be less than its minimum (50 kPa)"},
      {"maximum too far above minimum", NewClay, true,
       OnClay([](Clay& c) { c.SetMaximumUndrainedStrength(kPa(2051)); }), out_of_range,
       "Maximum undrained strength of 'C' must be >= 50 kPa and <= 2050 kPa. Value entered = 2051 kPa"},
      {"depth of minimum too high", NewClay, true,
       OnClay([](Clay& c) { c.SetDepthOfMinimumUndrainedStrength(m(-101)); }), out_of_range, nullptr},
      {"distance at the top", NewClay, true, OnClay([](Clay& c) { c.SetUndrainedStrengthIncreaseDistance(m(200)); }),
       accepted, nullptr},
      {"depth of maximum above minimum", NewClay, true,
       OnClay([](Clay& c) { c.SetDepthOfMaximumUndrainedStrength(m(-0.5)); }), refused,
       "The depth of maximum strength of 'C' must not be above the depth of minimum strength (0 m)"},
      {"half strain zero", NewClay, true, OnClay([](Clay& c) { c.SetUndrainedHalfStrain(Scalar(0.0)); }), out_of_range,
       "Strain at half peak deviator stress, ε50 of 'C' must be > 0 and <= 0.1. Value entered = 0"},
      {"half strain at the top", NewClay, true, OnClay([](Clay& c) { c.SetUndrainedHalfStrain(Scalar(0.1)); }),
       accepted, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<Soil> soil(c.make());
    soil->SetStrictValidation(c.strict);
    const std::string before = Fingerprint(*soil);
    try {
      c.set(*soil);
      EXPECT_EQ(c.outcome, accepted) << "accepted";
      continue;
    } catch (const Soil::TypicalRangeError& error) {
      EXPECT_EQ(c.outcome, typical) << error.what();
      if (c.text) {
        EXPECT_STREQ(error.what(), c.text);
      }
    } catch (const Soil::OutOfRangeError& error) {
      EXPECT_EQ(c.outcome, out_of_range) << error.what();
      if (c.text) {
        EXPECT_STREQ(error.what(), c.text);
      }
    } catch (const Error& error) {
      EXPECT_EQ(c.outcome, refused) << error.what();
      if (c.text) {
        EXPECT_STREQ(error.what(), c.text);
      }
    }
    EXPECT_EQ(Fingerprint(*soil), before);
  }
}

TEST(SoilLimits, IsValidGivesTheSetterTestStrictOneIncluded) {
  Sand sand("S");
  EXPECT_TRUE(sand.IsValidDryWeight(kNm3(15)));
  EXPECT_FALSE(sand.IsValidDryWeight(kNm3(13)));  // typical
  EXPECT_FALSE(sand.IsValidDryWeight(kNm3(21)));  // above wet
  EXPECT_FALSE(sand.IsValidPeakAngleOfShearing(Angle(25)));
  sand.SetStrictValidation(false);
  EXPECT_TRUE(sand.IsValidDryWeight(kNm3(13)));
  EXPECT_TRUE(sand.IsValidPeakAngleOfShearing(Angle(25)));
  EXPECT_FALSE(sand.IsValidShearModulus(MPa(10), 2));
  EXPECT_TRUE(sand.IsValidShearModulus(MPa(10), 1));
  EXPECT_FALSE(sand.IsValidClass("Peat"));
  EXPECT_FALSE(sand.IsValidClassificationFlag(true));

  // Custom kinds have no typical ranges: strict validation tests only the absolute limits.
  CustomGranularSoil custom("G");
  EXPECT_TRUE(custom.StrictValidation());
  EXPECT_TRUE(custom.IsValidDryWeight(kNm3(3)));
  EXPECT_TRUE(custom.IsValidPeakAngleOfShearing(Angle(5)));
}

TEST(SoilLimits, StrainLevelWithoutStiffnessIsReportedNotDereferenced) {
  Sand sand("S");
  EXPECT_FALSE(sand.HasStiffness(1));
  EXPECT_FALSE(sand.HasStiffness(7));
  try {
    sand.GetStiffness(1);
    ADD_FAILURE() << "no error";
  } catch (const Soil::NoStiffnessError& error) {
    EXPECT_STREQ(error.what(), "Soil 'S' has no stiffness at strain level 1");
  }
  EXPECT_THROW(sand.GetStiffness(2), Soil::NoStiffnessError);
  sand.ClearStiffness(0);
  EXPECT_THROW(sand.GetStiffness(0), Soil::NoStiffnessError);
  EXPECT_THROW(sand.ClearStiffness(2), Error);
}
