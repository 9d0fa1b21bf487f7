// Bearing-capacity factors against values worked by hand from the published formulas.

#include <quorvane/Quorvane.h>

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace Morrowfell {
namespace {

using Scalar = Algorithm::Scalar;
using Length = Algorithm::Length;

// EN 1997-1 Annex D: Nq = e^(π tanφ)·tan²(45° + φ/2), Nc = (Nq − 1)cotφ (π + 2 at 0), Nγ = 2(Nq − 1)tanφ.
TEST(Eurocode7BearingCapacityFactors, MatchesAnnexDByAngle) {
  struct Case {
    double phi, nq, ny, nc;
  };
  // At 30°, Nq = e^1.8138·3 = 18.40, Nγ = 2·17.40·0.5774 = 20.09 and Nc = 17.40·1.7321 = 30.14.
  // The row for 0° covers the case where cotφ has no finite value.
  const Case cases[] = {
      {0, 1.00, 0.00, 5.14},     {20, 6.40, 3.93, 14.83},    {30, 18.40, 20.09, 30.14},
      {35, 33.30, 45.23, 46.12}, {40, 64.20, 106.05, 75.31},
  };
  const Eurocode7BearingCapacityFactors factors("EC7", "");
  for (const Case& c : cases) {
    // The table carries two decimals, so 0.005 is the largest rounding error it can have.
    EXPECT_NEAR(factors.Nq(Angle(c.phi)).Value(), c.nq, 0.005) << c.phi;
    EXPECT_NEAR(factors.Ny(Angle(c.phi)).Value(), c.ny, 0.005) << c.phi;
    EXPECT_NEAR(factors.Nc(Angle(c.phi)).Value(), c.nc, 0.005) << c.phi;
  }
}

TEST(Eurocode7BearingCapacityFactors, ShapeFactorsOfAnnexD) {
  const Eurocode7BearingCapacityFactors factors("EC7", "");
  // Square, φ' = 30°: sq = 1 + sin 30° = 1.5; sγ = 0.7; sc = (1.5·18.401 − 1)/17.401 = 1.5287.
  EXPECT_NEAR(factors.Sq(Angle(30), Length(2.0), Length(2.0)).Value(), 1.5, 1e-9);
  EXPECT_NEAR(factors.Sy(Angle(30), Length(2.0), Length(2.0)).Value(), 0.7, 1e-9);
  EXPECT_NEAR(factors.Sc(Angle(30), Length(2.0), Length(2.0)).Value(), 1.52873, 1e-5);
  // Undrained, B/L = 0.5: sc = 1 + 0.2·0.5.
  EXPECT_NEAR(factors.Sc(Angle(0), Length(1.0), Length(2.0)).Value(), 1.1, 1e-12);
  // B' <= L' whatever the order of the lengths.
  EXPECT_DOUBLE_EQ(factors.Sq(Angle(30), Length(2.0), Length(1.0)).Value(),
                   factors.Sq(Angle(30), Length(1.0), Length(2.0)).Value());
  // An endless footing is a strip.
  const Length endless(std::numeric_limits<double>::infinity());
  // Infinity passes the length check and gives B/L = 0; then sq = 1 and sc = (Nq − 1)/(Nq − 1) =
  // 1.
  EXPECT_DOUBLE_EQ(factors.Sc(Angle(30), Length(1.0), endless).Value(), 1.0);
  // Annex D has no depth factors.
  EXPECT_DOUBLE_EQ(factors.Dc(Angle(30), Length(3.0), Length(1.0)).Value(), 1.0);
}

TEST(TerzaghiBearingCapacityFactors, UndrainedAndDrainedValues) {
  const TerzaghiBearingCapacityFactors factors("T", "");
  EXPECT_NEAR(factors.Nq(Angle(0)).Value(), 1.0, 1e-12);
  EXPECT_NEAR(factors.Nc(Angle(0)).Value(), 5.712, 0.001);  // 3π/2 + 1
  EXPECT_NEAR(factors.Ny(Angle(0)).Value(), 0.0, 1e-12);
  // The exponent (3π/2 − φ)·tanφ is 2.4184 at 30°; e^2.4184 = 11.228 divided by 2·cos² 60° = 0.5
  // gives 22.46.
  EXPECT_NEAR(factors.Nq(Angle(30)).Value(), 22.46, 0.005);
  // (22.456 − 1)·cot 30° = 37.16.
  EXPECT_NEAR(factors.Nc(Angle(30)).Value(), 37.16, 0.005);
  // Coduto's fit gives 2·(22.456 + 1)·tan 30°/(1 + 0.4·sin 120°) = 27.085/1.3464 = 20.12.
  EXPECT_NEAR(factors.Ny(Angle(30)).Value(), 20.12, 0.005);
  // Square: Terzaghi's 1.3 and 0.8.
  EXPECT_NEAR(factors.Sc(Angle(30), Length(1.0), Length(1.0)).Value(), 1.3, 1e-12);
  EXPECT_NEAR(factors.Sy(Angle(30), Length(1.0), Length(1.0)).Value(), 0.8, 1e-12);
  EXPECT_DOUBLE_EQ(factors.Sq(Angle(30), Length(1.0), Length(1.0)).Value(), 1.0);
}

TEST(MeyerhofBearingCapacityFactors, ShapeAndDepthFactorsUseKp) {
  const MeyerhofBearingCapacityFactors factors("M", "");
  EXPECT_NEAR(factors.Ny(Angle(30)).Value(), 15.67, 0.005);  // (Nq − 1)tan(42°)
  // φ = 30°: Kp = 3, √Kp = 1.7321; square footing, D = B.
  EXPECT_NEAR(factors.Sc(Angle(30), Length(1.0), Length(1.0)).Value(), 1.6, 1e-9);
  // sq has half the slope of sc: 1 + 0.1·3·1 = 1.3 against 1 + 0.2·3·1 = 1.6.
  EXPECT_NEAR(factors.Sq(Angle(30), Length(1.0), Length(1.0)).Value(), 1.3, 1e-9);
  // Depth factors use √Kp where shape factors use Kp, so dc = 1 + 0.2·1.7321 and dq = 1 +
  // 0.1·1.7321.
  EXPECT_NEAR(factors.Dc(Angle(30), Length(1.0), Length(1.0)).Value(), 1.34641, 1e-5);
  EXPECT_NEAR(factors.Dq(Angle(30), Length(1.0), Length(1.0)).Value(), 1.17321, 1e-5);
  // At or below 10° sq, sγ, dq and dγ are 1; sc and dc still grow (Kp = 1 at 0°).
  EXPECT_DOUBLE_EQ(factors.Sq(Angle(5), Length(1.0), Length(1.0)).Value(), 1.0);
  EXPECT_DOUBLE_EQ(factors.Dy(Angle(5), Length(1.0), Length(1.0)).Value(), 1.0);
  EXPECT_NEAR(factors.Sc(Angle(0), Length(1.0), Length(1.0)).Value(), 1.2, 1e-12);
}

// Hansen's k is D/B up to and including D = B and arctan(D/B) beyond, so the samples at one and
// two breadths cover both branches, and the negative depth covers the clamp to 0.
TEST(BrinchHansenBearingCapacityFactors, DepthFactorsSwitchToArctanBeyondOneBreadth) {
  const BrinchHansenBearingCapacityFactors factors("H", "");
  // Nγ = 1.5·17.401·tan 30° = 15.07.
  EXPECT_NEAR(factors.Ny(Angle(30)).Value(), 15.07, 0.005);
  // D/B = 1: k = 1.
  EXPECT_NEAR(factors.Dc(Angle(30), Length(1.0), Length(1.0)).Value(), 1.4, 1e-12);
  // dq = 1 + 2·tan 30°·(1 − sin 30°)²·k, and 2·0.57735·0.25 = 0.28868 at k = 1.
  EXPECT_NEAR(factors.Dq(Angle(30), Length(1.0), Length(1.0)).Value(), 1.28868, 1e-5);
  // D/B = 2: k = arctan 2 = 1.10715 rad.
  EXPECT_NEAR(factors.Dc(Angle(30), Length(2.0), Length(1.0)).Value(), 1.44286, 1e-5);
  // The same coefficient times arctan 2: 0.288675·1.10715 = 0.31961.
  EXPECT_NEAR(factors.Dq(Angle(30), Length(2.0), Length(1.0)).Value(), 1.31961, 1e-5);
  EXPECT_DOUBLE_EQ(factors.Dy(Angle(30), Length(2.0), Length(1.0)).Value(), 1.0);
  // A depth above the base level counts as none.
  EXPECT_DOUBLE_EQ(factors.Dc(Angle(30), Length(-1.0), Length(1.0)).Value(), 1.0);
  // sγ = 1 − 0.4·B/L, not below 0.6.
  EXPECT_NEAR(factors.Sy(Angle(30), Length(1.0), Length(1.0)).Value(), 0.6, 1e-12);
}

TEST(VesicBearingCapacityFactors, PileBaseByCavityExpansion) {
  const VesicBearingCapacityFactors factors("V", "");
  // The factor (1 + 2·0.5)/3 = 2/3 turns Nσ = 51.02 into 34.02.
  EXPECT_NEAR(factors.Nq(Angle(30)).Value(), 34.02, 0.005);  // K0 0.5, Irr 100
  // K0 has no part in Nc: (51.02 − 1)·cot 30° = 86.64, from the unscaled Nσ.
  EXPECT_NEAR(factors.Nc(Angle(30)).Value(), 86.64, 0.005);
  EXPECT_DOUBLE_EQ(factors.Ny(Angle(30)).Value(), 0.0);
  // φ = 0: Nc = (4/3)(ln 100 + 1) + π/2 + 1.
  EXPECT_NEAR(factors.Nc(Angle(0)).Value(), 10.0444, 1e-4);
  // K0 = 1, Irr = 50 at 30°: Nσ = 37.495 and Nq = Nσ.
  const VesicBearingCapacityFactors dense("V", "", 1.0, 50.0);
  // (1 + 2·1)/3 = 1, which is why Nq equals Nσ here.
  EXPECT_NEAR(dense.Nq(Angle(30)).Value(), 37.495, 0.001);
  EXPECT_DOUBLE_EQ(dense.Sc(Angle(30), Length(1.0), Length(1.0)).Value(), 1.0);
}

TEST(VesicBearingCapacityFactors, RefusesKzeroAndRigidityOutsideTheirRanges) {
  // Zero itself is refused, since the lower limit of K0 is exclusive.
  EXPECT_THROW(VesicBearingCapacityFactors("V", "", 0.0), Algorithm::OutOfRangeError);
  EXPECT_THROW(VesicBearingCapacityFactors("V", "", 3.5), Algorithm::OutOfRangeError);
  EXPECT_THROW(VesicBearingCapacityFactors("V", "", 0.5, 0.5), Algorithm::OutOfRangeError);
  EXPECT_THROW(VesicBearingCapacityFactors("V", "", 0.5, 1001.0), Algorithm::OutOfRangeError);
  // Both upper limits are accepted as they stand, so the refused 2000 below has a known value to
  // leave in place.
  VesicBearingCapacityFactors factors("V", "", 3.0, 1000.0);
  try {
    factors.SetRigidityIndex(Scalar(2000.0));
    ADD_FAILURE();
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "Rigidity index, Irr of 'V' must be >= 1 and <= 1000. Value entered = 2000");
  }
  EXPECT_DOUBLE_EQ(factors.RigidityIndex().Value(), 1000.0);
  EXPECT_DOUBLE_EQ(factors.K0().Value(), 3.0);
}

TEST(PileBaseFactors, BerezantzevAndAPITablesInterpolateLinearly) {
  const BerezantzevBearingCapacityFactors berezantzev("B", "");
  EXPECT_DOUBLE_EQ(berezantzev.Nq(Angle(30)).Value(), 21.0);
  // 31° falls between chart points; 25.5 is reached by straight-line interpolation.
  EXPECT_DOUBLE_EQ(berezantzev.Nq(Angle(31)).Value(), 25.5);
  EXPECT_DOUBLE_EQ(berezantzev.Nq(Angle(45)).Value(), 135.0);
  EXPECT_NEAR(berezantzev.Nq(Angle(20)).Value(), 6.40, 0.005);  // below the chart: Prandtl
  EXPECT_DOUBLE_EQ(berezantzev.Nc(Angle(0)).Value(), 9.0);
  EXPECT_NEAR(berezantzev.Nc(Angle(30)).Value(), 20.0 / 0.577350, 1e-4);  // (21 − 1)cot 30°

  const APIRP2ABearingCapacityFactors api("A", "");
  EXPECT_DOUBLE_EQ(api.Nq(Angle(30)).Value(), 20.0);
  EXPECT_DOUBLE_EQ(api.Nq(Angle(27.5)).Value(), 16.0);
  EXPECT_DOUBLE_EQ(api.Nq(Angle(10)).Value(), 8.0);
  EXPECT_DOUBLE_EQ(api.Nq(Angle(45)).Value(), 50.0);
  // Nc is the fixed 9 even at 30°, where (20 − 1)·cot 30° would give 32.9.
  EXPECT_DOUBLE_EQ(api.Nc(Angle(30)).Value(), 9.0);
  EXPECT_DOUBLE_EQ(api.Ny(Angle(30)).Value(), 0.0);
}

TEST(BearingCapacityFactors, RefuseAnglesAndLengthsOutsideTheirDomain) {
  const Eurocode7BearingCapacityFactors factors("Pad base", "");
  try {
    factors.Nq(Angle(51));
    ADD_FAILURE();
  } catch (const Algorithm::DomainError& e) {
    // The message shows the angle in degrees, as it was given, though the formulas take radians.
    EXPECT_STREQ(e.what(), "Bearing-capacity factors of 'Pad base' are not defined for 51°");
  }
  EXPECT_THROW(factors.Nc(Angle(-1)), Algorithm::DomainError);
  EXPECT_THROW(factors.Sc(Angle(30), Length(0.0), Length(1.0)), Algorithm::DomainError);
  EXPECT_THROW(factors.Sq(Angle(30), Length(1.0), Length(-1.0)), Algorithm::DomainError);
  // Annex D has no dq of its own, yet a breadth of 0 is still refused, so the base class checks
  // its arguments too.
  EXPECT_THROW(factors.Dq(Angle(30), Length(1.0), Length(0.0)), Algorithm::DomainError);
  // 50° itself belongs to the domain.
  EXPECT_NO_THROW(factors.Nq(Angle(50)));
}

TEST(CustomBearingCapacityFactors, ConstantsWithTheirLimits) {
  CustomBearingCapacityFactors factors("C", "");
  EXPECT_DOUBLE_EQ(factors.Nq(Angle(10)).Value(), 18.40);
  EXPECT_DOUBLE_EQ(factors.Nc(Angle(40)).Value(), 30.14);
  EXPECT_DOUBLE_EQ(factors.Ny(Angle(0)).Value(), 20.09);
  // Each setter gets a value exactly on one of its limits: the lowest Nq and Nγ, the highest Nc.
  factors.SetNq(Scalar(1.0));
  factors.SetNc(Scalar(1000.0));
  factors.SetNy(Scalar(0.0));
  EXPECT_THROW(factors.SetNq(Scalar(0.99)), Algorithm::OutOfRangeError);
  // Nc excludes 0, while Nγ accepted it above.
  EXPECT_THROW(factors.SetNc(Scalar(0.0)), Algorithm::OutOfRangeError);
  EXPECT_THROW(factors.SetNy(Scalar(2001.0)), Algorithm::OutOfRangeError);
  // The three refused calls left the limit values set before them in place.
  EXPECT_DOUBLE_EQ(factors.Nq(Angle(10)).Value(), 1.0);
  EXPECT_DOUBLE_EQ(factors.Nc(Angle(10)).Value(), 1000.0);
  EXPECT_DOUBLE_EQ(factors.Ny(Angle(10)).Value(), 0.0);
  // Only the three N factors can be set; the shape factors stay at 1.
  EXPECT_DOUBLE_EQ(factors.Sc(Angle(30), Length(1.0), Length(1.0)).Value(), 1.0);
}

}  // namespace
}  // namespace Morrowfell
