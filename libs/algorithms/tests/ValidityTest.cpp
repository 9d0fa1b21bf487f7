// Custom values and options: accepted and refused values, the refusal texts, and what a refusal leaves.

#include <algorithms/Algorithms.h>
#include <morrowfell/Units.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Morrowfell {
namespace {

using Scalar = Algorithm::Scalar;
using Length = Algorithm::Length;
using Stress = Algorithm::Stress;

Stress kPa(double value) { return Stress(value, SIUnits::kPa); }

// One row per setter: a value just inside each limit is accepted, a value just outside is refused,
// the text names the property, the item, both limits and the value, and the stored value stays.
struct Row {
  const char* what;
  std::function<void(double)> set;  // sets the value on a fresh item and checks nothing else
  std::function<double()> stored;   // the stored custom value of that item
  double low, high;                 // accepted
  double below, above;              // refused
  std::string message_for_above;    // the whole text for `above`
};

TEST(AlgorithmCustomValues, AcceptInsideTheirLimitsAndRefuseOutside) {
  AlphaAlgorithm alpha("Alpha", 1, "");
  BetaAlgorithm beta("Beta", 1, "");
  LateralEarthPressureCoefficient k("K", 1, "");
  WallFriction friction("Wall", 1, true, "");
  WallAdhesion adhesion("Adhesion", "");
  Shrinkage shrinkage("Shrinkage", 1, "");
  Scour scour("Scour", "");
  SkinFrictionLimit skin("Skin", "");
  BearingPressureLimit base("Base", "");
  MinimumActivePressure pressure("Pressure", "");
  BearingCoefficient nc("Nc", "");
  ResidualAdhesionRatio residual("Residual", "");

  const Row rows[] = {
      {"alpha", [&](double v) { alpha.SetCustomAlpha(Scalar(v)); }, [&] { return alpha.CustomAlpha().Value(); }, 0.0,
       1.2, -0.01, 1.3, "Adhesion factor, α of 'Alpha' must be >= 0 and <= 1.2. Value entered = 1.3"},
      {"beta", [&](double v) { beta.SetCustomBeta(Scalar(v)); }, [&] { return beta.CustomBeta().Value(); }, 0.0, 3.0,
       -0.5, 3.5, "Shaft friction factor, β of 'Beta' must be >= 0 and <= 3. Value entered = 3.5"},
      {"Kc", [&](double v) { k.SetCustomKc(Scalar(v)); }, [&] { return k.CustomKc().Value(); }, 0.0, 3.0, -1.0, 3.1,
       "Coefficient in compression, Kc of 'K' must be >= 0 and <= 3. Value entered = 3.1"},
      {"Kt", [&](double v) { k.SetCustomKt(Scalar(v)); }, [&] { return k.CustomKt().Value(); }, 0.0, 3.0, -1.0, 3.1,
       "Coefficient in tension, Kt of 'K' must be >= 0 and <= 3. Value entered = 3.1"},
      {"delta", [&](double v) { friction.SetCustomAngleOfFriction(Angle(v)); },
       [&] { return friction.CustomAngleOfFriction().Degrees(); }, 0.0, 45.0, -1.0, 46.0,
       "Angle of wall friction, δ of 'Wall' must be >= 0° and <= 45°. Value entered = 46°"},
      {"cw", [&](double v) { adhesion.SetCustomAdhesion(kPa(v)); },
       [&] { return adhesion.CustomAdhesion().As(SIUnits::kPa); }, 0.0, 500.0, -1.0, 501.0,
       "Wall adhesion, cw of 'Adhesion' must be >= 0 kPa and <= 500 kPa. Value entered = 501 kPa"},
      {"shrinkage", [&](double v) { shrinkage.SetCustomDepth(Length(v)); },
       [&] { return shrinkage.CustomDepth().Value(); }, 0.0, 5.0, -0.1, 5.5,
       "Minimum foundation depth for shrinkage of 'Shrinkage' must be >= 0 m and <= 5 m. Value entered = 5.5 m"},
      {"global scour", [&](double v) { scour.SetCustomGlobalDepth(Length(v)); },
       [&] { return scour.CustomGlobalDepth().Value(); }, 0.0, 50.0, -0.1, 51.0,
       "Global scour depth of 'Scour' must be >= 0 m and <= 50 m. Value entered = 51 m"},
      {"local scour", [&](double v) { scour.SetCustomLocalDepth(Length(v)); },
       [&] { return scour.CustomLocalDepth().Value(); }, 0.0, 50.0, -0.1, 51.0,
       "Local scour depth of 'Scour' must be >= 0 m and <= 50 m. Value entered = 51 m"},
      {"width", [&](double v) { scour.SetWidth(Length(v)); }, [&] { return scour.Width().Value(); }, 0.001, 100.0, 0.0,
       101.0, "Structure width of 'Scour' must be > 0 m and <= 100 m. Value entered = 101 m"},
      {"skin friction", [&](double v) { skin.SetCustomSkinFriction(kPa(v)); },
       [&] { return skin.CustomSkinFriction().As(SIUnits::kPa); }, 0.0, 1000.0, -1.0, 1200.0,
       "Skin friction limit of 'Skin' must be >= 0 kPa and <= 1000 kPa. Value entered = 1200 kPa"},
      {"bearing pressure", [&](double v) { base.SetCustomBearingPressure(kPa(v)); },
       [&] { return base.CustomBearingPressure().As(SIUnits::kPa); }, 0.0, 50000.0, -1.0, 60000.0,
       "Bearing pressure limit of 'Base' must be >= 0 kPa and <= 50000 kPa. Value entered = 60000 kPa"},
      {"gradient", [&](double v) { pressure.SetGradient(Algorithm::WeightDensity(v, SIUnits::kN_per_m3)); },
       [&] { return pressure.CustomGradient().As(SIUnits::kN_per_m3); }, 0.0, 20.0, -1.0, 25.0,
       "Minimum equivalent fluid pressure of 'Pressure' must be >= 0 kN/m³ and <= 20 kN/m³. Value entered = 25 "
       "kN/m³"},
      {"Nc", [&](double v) { nc.SetCustomNc(Scalar(v)); }, [&] { return nc.CustomNc().Value(); }, 0.01, 20.0, 0.0, 21.0,
       "Custom bearing factor, Nc of 'Nc' must be > 0 and <= 20. Value entered = 21"},
      {"residual", [&](double v) { residual.SetCustomRatio(Scalar(v)); }, [&] { return residual.Ratio().Value(); }, 0.0,
       1.0, -0.1, 1.1, "Residual adhesion ratio of 'Residual' must be >= 0 and <= 1. Value entered = 1.1"},
  };

  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    row.set(row.low);
    EXPECT_DOUBLE_EQ(row.stored(), row.low);
    row.set(row.high);
    EXPECT_DOUBLE_EQ(row.stored(), row.high);
    EXPECT_THROW(row.set(row.below), Algorithm::OutOfRangeError);
    try {
      row.set(row.above);
      ADD_FAILURE() << "accepted " << row.above;
    } catch (const OutOfRangeError& e) {  // the platform's range error, hence a Morrowfell::Error
      EXPECT_EQ(std::string(e.what()), row.message_for_above);
    }
    EXPECT_DOUBLE_EQ(row.stored(), row.high) << "a refused value must leave the item unchanged";
  }
}

TEST(AlgorithmCustomValues, ARefusedValueKeepsTheOption) {
  WallFriction friction("w", 2, true, "");
  EXPECT_THROW(friction.SetCustomAngleOfFriction(Angle(50.0)), Algorithm::OutOfRangeError);
  EXPECT_EQ(friction.Option(), 2u);
  EXPECT_DOUBLE_EQ(friction(Angle(30.0)).Degrees(), 20.0);
}

TEST(AlgorithmCustomValues, ACustomValueSwitchesToUserDefinedAndKeepsTheOthers) {
  LateralEarthPressureCoefficient k("k", 2, "");
  k.SetCustomKt(Scalar(0.4));
  EXPECT_EQ(k.Option(), 0u);
  EXPECT_EQ(k.OptionName(), "User-defined");
  EXPECT_DOUBLE_EQ(k.Kc().Value(), 1.0);  // the default custom Kc stays
  EXPECT_DOUBLE_EQ(k.Kt().Value(), 0.4);

  // Back to a published method: the custom values are kept for later.
  k.SetOptionByName("Bored piles");
  EXPECT_EQ(k.Option(), 3u);
  EXPECT_DOUBLE_EQ(k.Kt().Value(), 0.7);
  EXPECT_DOUBLE_EQ(k.CustomKt().Value(), 0.4);
}

TEST(AlgorithmOptions, EachClassListsUserDefinedFirstThenItsMethods) {
  EXPECT_EQ(AlphaAlgorithm("a", 1, "").OptionNames(),
            (std::vector<std::string>{"User-defined", "API RP 2A (1987)", "API RP 2A with length factor",
                                      "Skempton (1959)"}));
  EXPECT_EQ(BetaAlgorithm("b", 1, "").OptionNames(),
            (std::vector<std::string>{"User-defined", "O'Neill and Reese (1999)", "Bhushan (1982)"}));
  EXPECT_EQ(WallFriction("w", 1, true, "").OptionNames(),
            (std::vector<std::string>{"User-defined", "δ = φ' (concrete cast against soil)",
                                      "δ = ⅔φ' (precast concrete or steel)", "δ = φ' − 5° (steel piles, API RP 2A)"}));
  EXPECT_EQ(SkinFrictionLimit("s", "").OptionNames(),
            (std::vector<std::string>{"User-defined", "API RP 2A, by soil type and density"}));
  EXPECT_EQ(Shrinkage("s", 1, "").OptionNames().size(), 2u);
  EXPECT_EQ(Scour("s", "").OptionNames().size(), 2u);
  EXPECT_EQ(WallAdhesion("s", "").OptionNames().size(), 4u);
  EXPECT_EQ(LateralEarthPressureCoefficient("s", 1, "").OptionNames().size(), 4u);
  EXPECT_EQ(MinimumActivePressure("s", "").OptionNames().size(), 2u);
  EXPECT_EQ(BearingCoefficient("s", "").OptionNames().size(), 3u);
  EXPECT_EQ(ResidualAdhesionRatio("s", "").OptionNames(), (std::vector<std::string>{"User-defined"}));
}

TEST(AlgorithmOptions, AnOptionBeyondTheListIsRefusedAndNoItemIsMade) {
  try {
    AlphaAlgorithm alpha("Alpha", 4, "");
    ADD_FAILURE() << "made with option 4";
  } catch (const Algorithm::OutOfRangeError& e) {
    EXPECT_STREQ(e.what(), "Method of 'Alpha' must be >= 0 and <= 3. Value entered = 4");
  }
  EXPECT_THROW(Shrinkage("s", 2, ""), Algorithm::OutOfRangeError);
  EXPECT_THROW(WallFriction("w", 4, true, ""), Algorithm::OutOfRangeError);
  EXPECT_THROW(SkinFrictionLimit("s", 2, ""), Algorithm::OutOfRangeError);
  EXPECT_NO_THROW(WallFriction("w", 3, false, ""));

  BetaAlgorithm beta("b", 2, "");
  EXPECT_THROW(beta.SetOption(3), Algorithm::OutOfRangeError);
  EXPECT_EQ(beta.Option(), 2u);
  beta.SetOption(1);
  EXPECT_EQ(beta.OptionName(), "O'Neill and Reese (1999)");
}

TEST(AlgorithmOptions, AnUnknownMethodNameIsRefusedAndTheOptionKept) {
  WallFriction friction("Base friction", 3, true, "");
  try {
    friction.SetOptionByName("Rough");
    ADD_FAILURE() << "accepted an unknown method";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "'Rough' is not a method of 'Base friction'");
  }
  EXPECT_EQ(friction.Option(), 3u);
  // Exact match only.
  EXPECT_THROW(friction.SetOptionByName("user-defined"), Error);
  friction.SetOptionByName("User-defined");
  EXPECT_EQ(friction.Option(), 0u);
}

}  // namespace
}  // namespace Morrowfell
