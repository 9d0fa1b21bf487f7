#include <engineering/Stiffness.h>

#include <morrowfell/Units.h>
#include <platform/Error.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using namespace Morrowfell;

namespace {

using Stress = Stiffness::Stress;
using Length = Stiffness::Length;
using Scalar = Stiffness::Scalar;

Stress MPa(double v) { return Stress(v * 1.0e6); }
Stress GPa(double v) { return Stress(v * 1.0e9); }

}  // namespace

TEST(Stiffness, Defaults) {
  const Stiffness s;
  EXPECT_EQ(s.ModulusReferenceDepth(), Length(0.0));
  EXPECT_EQ(s.ShearModulus(), Stress(0.0));
  EXPECT_EQ(s.ShearModulusIncrease(), Stress(0.0));
  EXPECT_EQ(s.ModulusDepthIncrease(), Length(1.0));
  EXPECT_EQ(s.PoissonsRatio(), Scalar(0.3));
  EXPECT_EQ(s.Anisotropy(), Scalar(1.0));
  EXPECT_TRUE(s.IsIsotropic());
}

TEST(Stiffness, ShearToYoungsModulusAndBack) {
  // E = 2 G (1 + nu), worked by hand.
  const struct {
    double G_MPa, nu, E_MPa;
  } cases[] = {{10.0, 0.25, 25.0}, {1000.0, 0.5, 3000.0}, {0.0, 0.3, 0.0}, {80.0, 0.0, 160.0}, {4.0, 0.35, 10.8}};
  for (const auto& c : cases) {
    EXPECT_NEAR(Stiffness::GtoE(MPa(c.G_MPa), Scalar(c.nu)).SIValue(), c.E_MPa * 1.0e6, 1.0e-6) << c.G_MPa;
    EXPECT_NEAR(Stiffness::EtoG(MPa(c.E_MPa), Scalar(c.nu)).SIValue(), c.G_MPa * 1.0e6, 1.0e-6) << c.E_MPa;
  }
}

TEST(Stiffness, SettingYoungsModulusStoresTheShearModulusAtThePresentRatio) {
  Stiffness s;
  s.SetPoissonsRatio(Scalar(0.3));
  s.SetYoungsModulus(MPa(26.0));
  EXPECT_NEAR(s.ShearModulus().SIValue(), 10.0e6, 1.0e-6);
  EXPECT_NEAR(s.YoungsModulus().SIValue(), 26.0e6, 1.0e-6);
  s.SetYoungsModulusIncrease(MPa(13.0));
  EXPECT_NEAR(s.ShearModulusIncrease().SIValue(), 5.0e6, 1.0e-6);
}

TEST(Stiffness, ShearModulusGrowsBelowTheReferenceDepth) {
  Stiffness s(MPa(10.0), Scalar(0.25));
  s.SetShearModulusIncrease(MPa(2.0));
  s.SetModulusReferenceDepth(Length(1.0));
  s.SetModulusDepthIncrease(Length(0.5));
  EXPECT_NEAR(s.ShearModulusAt(Length(0.0)).SIValue(), 10.0e6, 1.0e-6);  // above z0: no increase
  EXPECT_NEAR(s.ShearModulusAt(Length(1.0)).SIValue(), 10.0e6, 1.0e-6);
  EXPECT_NEAR(s.ShearModulusAt(Length(2.0)).SIValue(), 14.0e6, 1.0e-6);  // 10 + 2 x 1 / 0.5
  // Gradients: 2 MPa per 0.5 m, and E-gradient 2 x 2 x 1.25 / 0.5.
  EXPECT_NEAR(s.ShearModulusGradient().SIValue(), 4.0e6, 1.0e-6);
  EXPECT_NEAR(s.YoungsModulusGradient().SIValue(), 10.0e6, 1.0e-6);
}

TEST(Stiffness, ZeroDepthIncrementGivesNoGradient) {
  Stiffness s(MPa(10.0), Scalar(0.3));
  s.SetShearModulusIncrease(MPa(2.0));
  s.SetModulusDepthIncrease(Length(0.0));
  try {
    s.ShearModulusGradient();
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(std::string(e.what()), "The depth increment is zero, so no gradient can be given");
  }
  EXPECT_THROW(s.YoungsModulusGradient(), Error);
  EXPECT_EQ(s.ShearModulusAt(Length(50.0)), MPa(10.0));
}

TEST(Stiffness, AnisotropyFactorOtherThanOneIsAnisotropic) {
  Stiffness s;
  s.SetAnisotropy(Scalar(1.5));
  EXPECT_FALSE(s.IsIsotropic());
  s.SetAnisotropy(Scalar(1.0));
  EXPECT_TRUE(s.IsIsotropic());
}

namespace {

struct StiffnessCase {
  const char* property;
  std::function<void(Stiffness&)> set;
  bool accepted;
  const char* refusal;
};

// A probe of every stored value, to show that a refusal changes nothing.
std::string State(const Stiffness& s) {
  return std::to_string(s.ShearModulus().SIValue()) + " " + std::to_string(s.ShearModulusIncrease().SIValue()) + " " +
         std::to_string(s.ModulusReferenceDepth().SIValue()) + " " +
         std::to_string(s.ModulusDepthIncrease().SIValue()) + " " + std::to_string(s.PoissonsRatio().SIValue()) + " " +
         std::to_string(s.Anisotropy().SIValue());
}

}  // namespace

TEST(Stiffness, ValidityLimitsOfEverySetter) {
  const StiffnessCase cases[] = {
      {"G", [](Stiffness& s) { s.SetShearModulus(GPa(0.0)); }, true, ""},
      {"G", [](Stiffness& s) { s.SetShearModulus(GPa(1000.0)); }, true, ""},
      {"G", [](Stiffness& s) { s.SetShearModulus(Stress(-1.0, SIUnits::kPa)); }, false,
       "The shear modulus must be >= 0 GPa and <= 1000 GPa. Value entered = -1 kPa"},
      {"G", [](Stiffness& s) { s.SetShearModulus(Stress(1001.0, SIUnits::GPa)); }, false,
       "The shear modulus must be >= 0 GPa and <= 1000 GPa. Value entered = 1001 GPa"},
      {"dG", [](Stiffness& s) { s.SetShearModulusIncrease(GPa(1000.0)); }, true, ""},
      {"dG", [](Stiffness& s) { s.SetShearModulusIncrease(Stress(-5.0, SIUnits::MPa)); }, false,
       "The shear modulus increase must be >= 0 GPa and <= 1000 GPa. Value entered = -5 MPa"},
      {"z0", [](Stiffness& s) { s.SetModulusReferenceDepth(Length(-100.0)); }, true, ""},
      {"z0", [](Stiffness& s) { s.SetModulusReferenceDepth(Length(1000.0)); }, true, ""},
      {"z0", [](Stiffness& s) { s.SetModulusReferenceDepth(Length(-100.5)); }, false,
       "The reference depth must be >= -100 m and <= 1000 m. Value entered = -100.5 m"},
      {"dz", [](Stiffness& s) { s.SetModulusDepthIncrease(Length(0.0)); }, true, ""},
      {"dz", [](Stiffness& s) { s.SetModulusDepthIncrease(Length(-0.5)); }, false,
       "The depth increment must be >= 0 m and <= 1000 m. Value entered = -0.5 m"},
      {"dz", [](Stiffness& s) { s.SetModulusDepthIncrease(Length(1000.5)); }, false,
       "The depth increment must be >= 0 m and <= 1000 m. Value entered = 1000.5 m"},
      {"nu", [](Stiffness& s) { s.SetPoissonsRatio(Scalar(0.0)); }, true, ""},
      {"nu", [](Stiffness& s) { s.SetPoissonsRatio(Scalar(0.5)); }, true, ""},
      {"nu", [](Stiffness& s) { s.SetPoissonsRatio(Scalar(0.51)); }, false,
       "Poisson's ratio must be >= 0 and <= 0.5. Value entered = 0.51"},
      {"nu", [](Stiffness& s) { s.SetPoissonsRatio(Scalar(-0.1)); }, false,
       "Poisson's ratio must be >= 0 and <= 0.5. Value entered = -0.1"},
      {"n", [](Stiffness& s) { s.SetAnisotropy(Scalar(0.1)); }, true, ""},
      {"n", [](Stiffness& s) { s.SetAnisotropy(Scalar(10.0)); }, true, ""},
      {"n", [](Stiffness& s) { s.SetAnisotropy(Scalar(0.05)); }, false,
       "The anisotropy factor must be >= 0.1 and <= 10. Value entered = 0.05"},
      {"E", [](Stiffness& s) { s.SetYoungsModulus(Stress(-1.0, SIUnits::MPa)); }, false,
       "Young's modulus must be >= 0 GPa and <= 2600 GPa. Value entered = -1 MPa"},
      {"E", [](Stiffness& s) { s.SetYoungsModulus(GPa(2600.0)); }, true, ""},
      // Within 3000 GPa, but at nu = 0.3 the shear modulus would exceed its own limit.
      {"E", [](Stiffness& s) { s.SetYoungsModulus(Stress(2700.0, SIUnits::GPa)); }, false,
       "Young's modulus must be >= 0 GPa and <= 2600 GPa. Value entered = 2700 GPa"},
      {"nu NaN", [](Stiffness& s) { s.SetPoissonsRatio(Scalar(std::nan(""))); }, false,
       "Poisson's ratio must be >= 0 and <= 0.5. Value entered = nan"},
      {"E NaN", [](Stiffness& s) { s.SetYoungsModulus(Stress(std::nan(""))); }, false,
       "Young's modulus must be >= 0 GPa and <= 2600 GPa. Value entered = nan Pa"},
      {"dE", [](Stiffness& s) { s.SetYoungsModulusIncrease(Stress(-2.0, SIUnits::MPa)); }, false,
       "The Young's modulus increase must be >= 0 GPa and <= 2600 GPa. Value entered = -2 MPa"},
  };
  for (const auto& c : cases) {
    Stiffness s(MPa(10.0), Scalar(0.3));
    s.SetShearModulusIncrease(MPa(1.0));
    s.SetModulusReferenceDepth(Length(2.0));
    s.SetModulusDepthIncrease(Length(3.0));
    s.SetAnisotropy(Scalar(2.0));
    const std::string before = State(s);
    if (c.accepted) {
      EXPECT_NO_THROW(c.set(s)) << c.property;
    } else {
      try {
        c.set(s);
        ADD_FAILURE() << c.property << " accepted";
      } catch (const OutOfRangeError& e) {
        EXPECT_EQ(std::string(e.what()), c.refusal);
      }
      EXPECT_EQ(State(s), before) << c.property;
    }
  }
}

TEST(Stiffness, YoungsModulusLimitFollowsTheRatio) {
  Stiffness s;
  s.SetPoissonsRatio(Scalar(0.5));
  EXPECT_NO_THROW(s.SetYoungsModulus(GPa(3000.0)));
  EXPECT_LE(s.ShearModulus(), GPa(1000.0));
  EXPECT_THROW(s.SetYoungsModulus(GPa(3000.5)), OutOfRangeError);
}

TEST(Stiffness, CopyIsIndependent) {
  Stiffness a(MPa(10.0), Scalar(0.2));
  Stiffness b(a);
  b.SetShearModulus(MPa(20.0));
  EXPECT_EQ(a.ShearModulus(), MPa(10.0));
  a = b;
  EXPECT_EQ(a.ShearModulus(), MPa(20.0));
  EXPECT_EQ(a.PoissonsRatio(), Scalar(0.2));
}

TEST(Stiffness, ConstructorRefusesOutOfRangeValues) {
  EXPECT_THROW(Stiffness(MPa(-1.0), Scalar(0.3)), OutOfRangeError);
  EXPECT_THROW(Stiffness(MPa(1.0), Scalar(0.6)), OutOfRangeError);
}
