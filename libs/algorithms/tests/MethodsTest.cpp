// What each calculation option computes, against values worked by hand from the published formulas.

#include <algorithms/Algorithms.h>
#include <morrowfell/Units.h>
#include <soils/Clay.h>
#include <soils/CoarseSilt.h>
#include <soils/Gravel.h>
#include <soils/Rock.h>
#include <soils/Sand.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace Morrowfell {
namespace {

using Scalar = Algorithm::Scalar;
using Length = Algorithm::Length;
using Stress = Algorithm::Stress;

Stress kPa(double value) { return Stress(value, SIUnits::kPa); }

struct AlphaCase {
  unsigned option;
  double cu_kPa;
  double sigma_kPa;
  double slenderness;
  double alpha;
};

TEST(AlphaAlgorithm, GivesTheAdhesionFactorOfEachMethod) {
  // API RP 2A (1987): ψ = cu/σ'v; α = 0.5ψ^-0.5 (ψ <= 1), 0.5ψ^-0.25 (ψ > 1), at most 1.
  const AlphaCase cases[] = {
      {1, 50, 100, 50, 0.707107},                          // ψ = 0.5: 0.5/√0.5 (the inspector's sample)
      {1, 100, 100, 50, 0.5},                              // ψ = 1
      {1, 200, 100, 50, 0.420448},                         // ψ = 2: 0.5·2^-0.25
      {1, 10, 100, 50, 1.0},                               // ψ = 0.1 gives 1.58, capped at 1
      {1, 0, 100, 50, 1.0},                                // no strength: the cap
      {1, 50, 0, 50, 0.0},                                 // no effective stress: ψ infinite
      {2, 50, 100, 50, 0.707107},                          // length factor 1 up to L/D = 50
      {2, 50, 100, 85, 0.601041},                          // F = 1 − 0.3·35/70 = 0.85
      {2, 50, 100, 120, 0.494975},                         // F = 0.7
      {2, 50, 100, 300, 0.494975},                         // F stays 0.7
      {3, 50, 100, 50, 0.45},                              // Skempton
      {3, 200, 10, 10, 0.45},      {0, 50, 100, 50, 0.5},  // user-defined default
  };
  for (const AlphaCase& c : cases) {
    AlphaAlgorithm alpha("a", c.option, "");
    EXPECT_NEAR(alpha(kPa(c.cu_kPa), kPa(c.sigma_kPa), Scalar(c.slenderness)).Value(), c.alpha, 1e-6)
        << "option " << c.option << ", cu " << c.cu_kPa << ", σ'v " << c.sigma_kPa << ", L/D " << c.slenderness;
  }
}

TEST(AlphaAlgorithm, RefusesANegativeStrength) {
  AlphaAlgorithm alpha("a", 1, "");
  EXPECT_THROW(alpha(kPa(-5), kPa(100), Scalar(10)), Algorithm::DomainError);
}

TEST(BetaAlgorithm, GivesTheShaftFrictionFactorOfEachMethod) {
  struct Case {
    unsigned option;
    double dr;
    double z;
    double beta;
  };
  const Case cases[] = {
      {1, 0.4, 1.0, 1.2},     // 1.5 − 0.245 = 1.255, capped at 1.2 (the inspector's sample)
      {1, 0.4, 4.0, 1.01},    // 1.5 − 0.245·2
      {1, 0.9, 16.0, 0.52},   // 1.5 − 0.245·4; Dr plays no part
      {1, 0.4, 25.0, 0.275},  // 1.5 − 0.245·5
      {1, 0.4, 36.0, 0.25},   // 0.03, raised to 0.25
      {1, 0.4, -2.0, 1.2},    // above the surface taken as z = 0
      {2, 0.4, 1.0, 0.44},    // Bhushan: 0.18 + 0.65·0.4
      {2, 0.0, 9.0, 0.18},   {2, 1.0, 9.0, 0.83}, {0, 0.4, 1.0, 0.3},  // user-defined default
  };
  for (const Case& c : cases) {
    BetaAlgorithm beta("b", c.option, "");
    EXPECT_NEAR(beta(Scalar(c.dr), Length(c.z)).Value(), c.beta, 1e-9)
        << "option " << c.option << ", Dr " << c.dr << ", z " << c.z;
  }
}

TEST(BetaAlgorithm, BhushanRefusesARelativeDensityOutsideZeroToOne) {
  BetaAlgorithm beta("Sand piles", 2, "");
  EXPECT_THROW(beta(Scalar(1.2), Length(1.0)), Algorithm::DomainError);
  EXPECT_THROW(beta(Scalar(-0.1), Length(1.0)), Algorithm::DomainError);
  try {
    beta(Scalar(1.2), Length(1.0));
  } catch (const Algorithm::DomainError& e) {
    EXPECT_STREQ(e.what(), "The method of 'Sand piles' cannot be applied to 1.2");
  }
}

TEST(WallFriction, GivesTheInterfaceAngleOfEachOption) {
  struct Case {
    unsigned option;
    bool limited;
    double phi;
    double delta;
  };
  const Case cases[] = {
      {1, true, 30, 30},  {2, true, 30, 20}, {3, true, 30, 25},  // the inspector's 30° sample
      {3, true, 3, 0},                                           // φ' − 5° not below 0°
      {2, true, 36, 24},  {0, true, 30, 20},                     // user-defined 20°
      {0, true, 15, 15},                                         // 20° limited to φ'
      {0, false, 15, 20},                                        // not limited
  };
  for (const Case& c : cases) {
    WallFriction friction("w", c.option, c.limited, "");
    EXPECT_NEAR(friction(Angle(c.phi)).Degrees(), c.delta, 1e-9)
        << "option " << c.option << (c.limited ? " limited" : "") << ", φ' " << c.phi;
  }
}

TEST(WallFriction, RefusesAnAngleOutsideTheRangeOfSoils) {
  WallFriction friction("Base friction", 3, true, "");
  try {
    friction(Angle(-1.0));  // e.g. a design angle not yet worked out
    ADD_FAILURE() << "gave a wall friction for a negative angle";
  } catch (const Algorithm::DomainError& e) {
    EXPECT_STREQ(e.what(), "The method of 'Base friction' cannot be applied to -1°");
  }
  EXPECT_THROW(friction(Angle(51.0)), Algorithm::DomainError);
  EXPECT_NEAR(friction(Angle(50.0)).Degrees(), 45.0, 1e-9);
}

TEST(WallAdhesion, GivesTheAdhesionOfEachOption) {
  struct Case {
    unsigned option;
    double c;
    double sigma;
    double cw;
  };
  const Case cases[] = {
      {1, 10, 100, 10},         // cw = c (the inspector's samples)
      {2, 10, 100, 5},          // ½c
      {3, 10, 100, 10},         // ψ = 0.1: α = 1
      {2, 200, 100, 50},        // ½c = 100, at most 50 kPa
      {3, 200, 100, 84.08964},  // α = 0.5·2^-0.25 = 0.420448
      {0, 200, 100, 0},         // user-defined default
  };
  for (const Case& c : cases) {
    WallAdhesion adhesion("w", c.option, "");
    EXPECT_NEAR(adhesion(kPa(c.c), kPa(c.sigma)).As(SIUnits::kPa), c.cw, 1e-4) << "option " << c.option;
  }
  WallAdhesion defaults("w", "");
  EXPECT_EQ(defaults.Option(), 1u);
}

TEST(Shrinkage, GivesTheNHBCDepthByPlasticityIndex) {
  const std::pair<double, double> cases[] = {
      {0.2, 0.9}, {0.3, 0.9}, {0.4, 1.0}, {0.65, 1.0}, {0.1, 0.75}, {0.15, 0.75}, {0.05, 0.45}, {0.0, 0.45},
  };
  Shrinkage shrinkage("s", 1, "");
  for (const auto& [ip, depth] : cases) EXPECT_DOUBLE_EQ(shrinkage(Scalar(ip)).Value(), depth) << "Ip " << ip;
  EXPECT_THROW(shrinkage(Scalar(1.5)), Algorithm::DomainError);
  EXPECT_THROW(shrinkage(Scalar(-0.1)), Algorithm::DomainError);
  Shrinkage custom("s", 0, "");
  EXPECT_DOUBLE_EQ(custom(Scalar(0.2)).Value(), 1.0);
}

TEST(Scour, LocalDepthAfterBreusersAndGlobalDepthAsEntered) {
  Scour scour("s", "");
  EXPECT_NEAR(scour.LocalDepth(Length(1.0)).Value(), 1.142391, 1e-6);  // 1.5·tanh(1)
  EXPECT_NEAR(scour.LocalDepth(Length(2.0)).Value(), 1.446041, 1e-6);  // 1.5·tanh(2)
  EXPECT_DOUBLE_EQ(scour.LocalDepth(Length(-1.0)).Value(), 0.0);
  EXPECT_DOUBLE_EQ(scour.GlobalDepth(Length(1.0)).Value(), 0.0);
  scour.SetWidth(Length(2.0));
  EXPECT_NEAR(scour.LocalDepth(Length(1.0)).Value(), 1.386351, 1e-6);  // 3·tanh(0.5)

  scour.SetCustomGlobalDepth(Length(2.0));
  EXPECT_EQ(scour.Option(), 0u);
  EXPECT_DOUBLE_EQ(scour.GlobalDepth(Length(1.0)).Value(), 2.0);
  EXPECT_DOUBLE_EQ(scour.LocalDepth(Length(1.0)).Value(), 0.0);  // the custom local depth now
}

TEST(LateralEarthPressureCoefficient, GivesKcAndKtOfEachOption) {
  const double expected[][2] = {{1.0, 0.8}, {1.0, 1.0}, {0.8, 0.8}, {0.7, 0.7}};
  for (unsigned option = 0; option < 4; ++option) {
    LateralEarthPressureCoefficient k("k", option, "");
    EXPECT_DOUBLE_EQ(k.Kc().Value(), expected[option][0]) << option;
    EXPECT_DOUBLE_EQ(k.Kt().Value(), expected[option][1]) << option;
    EXPECT_DOUBLE_EQ(k(true).Value(), expected[option][0]) << option;
    EXPECT_DOUBLE_EQ(k(false).Value(), expected[option][1]) << option;
  }
}

TEST(BearingCoefficient, SkemptonGrowsWithDepthUpToNine) {
  BearingCoefficient skempton("n", "");
  const std::pair<double, double> cases[] = {{0.0, 6.0}, {1.0, 7.2}, {2.0, 8.4}, {2.5, 9.0}, {5.0, 9.0}};
  for (const auto& [ratio, nc] : cases) EXPECT_NEAR(skempton(Scalar(ratio)).Value(), nc, 1e-12) << ratio;
  EXPECT_DOUBLE_EQ(BearingCoefficient("n", 2, "")(Scalar(0.0)).Value(), 9.0);
  EXPECT_DOUBLE_EQ(BearingCoefficient("n", 0, "")(Scalar(0.0)).Value(), 9.0);
}

TEST(MinimumActivePressure, EquivalentFluidOfFiveKilonewtonsPerCubicMetre) {
  MinimumActivePressure pressure("p", "");
  EXPECT_DOUBLE_EQ(pressure.Gradient().As(SIUnits::kN_per_m3), 5.0);
  pressure.SetGradient(Algorithm::WeightDensity(7.5, SIUnits::kN_per_m3));
  EXPECT_EQ(pressure.Option(), 0u);
  EXPECT_DOUBLE_EQ(pressure.Gradient().As(SIUnits::kN_per_m3), 7.5);
}

std::shared_ptr<const Soil> InState(std::shared_ptr<Soil> soil, const std::string& state) {
  soil->SetState(state);
  return soil;
}

TEST(StressLimit, TakesTheAPILimitsBySoilKindAndState) {
  SkinFrictionLimit skin("f", "");
  BearingPressureLimit base("q", "");
  struct Case {
    std::shared_ptr<const Soil> soil;
    double skin_kPa;
    double base_kPa;
  };
  const Case cases[] = {
      {std::make_shared<Sand>(), 81.3, 4800},  // the inspector's unnamed sand (medium dense): row 3
      {InState(std::make_shared<Sand>(), "Very loose"), 47.8, 1900},
      {InState(std::make_shared<Sand>(), "Loose"), 67.0, 2900},
      {InState(std::make_shared<Sand>(), "Dense"), 95.7, 9600},
      {InState(std::make_shared<Sand>(), "Very dense"), 114.8, 12000},
      {InState(std::make_shared<Gravel>(), "Loose"), 81.3, 4800},
      {InState(std::make_shared<Gravel>(), "Dense"), 114.8, 12000},
      {InState(std::make_shared<CoarseSilt>(), "Loose"), 47.8, 1900},
      {InState(std::make_shared<CoarseSilt>(), "Very dense"), 95.7, 9600},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(skin(c.soil).As(SIUnits::kPa), c.skin_kPa, 1e-9) << c.soil->Type() << " " << c.soil->State();
    EXPECT_NEAR(base(c.soil).As(SIUnits::kPa), c.base_kPa, 1e-9) << c.soil->Type() << " " << c.soil->State();
  }
}

TEST(StressLimit, NoLimitForCohesiveSoilRockOrNoSoil) {
  SkinFrictionLimit skin("f", "");
  const double infinity = std::numeric_limits<double>::infinity();
  EXPECT_EQ(skin(std::make_shared<Clay>()).Value(), infinity);
  EXPECT_EQ(skin(std::make_shared<Rock>()).Value(), infinity);
  EXPECT_EQ(skin(nullptr).Value(), infinity);
  EXPECT_EQ(BearingPressureLimit("q", "")(nullptr).Value(), infinity);
}

TEST(StressLimit, UserDefinedLimitAppliesToEverySoil) {
  SkinFrictionLimit skin("f", 0, "");
  BearingPressureLimit base("q", 0, "");
  EXPECT_DOUBLE_EQ(skin(std::make_shared<Clay>()).As(SIUnits::kPa), 100.0);
  EXPECT_DOUBLE_EQ(base(nullptr).As(SIUnits::kPa), 5000.0);
}

}  // namespace
}  // namespace Morrowfell
