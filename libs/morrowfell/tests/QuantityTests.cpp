#include <morrowfell/Angle.h>
#include <morrowfell/Quantity.h>
#include <morrowfell/QuantityText.h>
#include <morrowfell/Units.h>

#include <gtest/gtest.h>

#include <cmath>
#include <locale>
#include <map>
#include <sstream>
#include <string>
#include <tuple>

namespace Morrowfell {
namespace {

using Ratio = Quantity<0, 0, 0>;
using Length = Quantity<0, 1, 0>;
using Stress = Quantity<1, -1, -2>;

template <class Q>
std::string Text(const Q& q) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << q;
  return out.str();
}

// ---- arithmetic, comparison, conversion

TEST(Quantity, BuiltFromSIOrFromANumberAndAUnit) {
  const Quantity<0, 1, 0> metre(1.0);
  EXPECT_EQ(metre.SIValue(), 1.0);
  EXPECT_EQ(metre.Value(), 1.0);
  EXPECT_EQ(metre.GetUnits(), "m");

  const Quantity<0, 1, 0> ten_cm(10, SIUnits::cm);
  EXPECT_DOUBLE_EQ(ten_cm.SIValue(), 0.1);
  EXPECT_DOUBLE_EQ(ten_cm.Value(), 10.0);  // in its own unit
  EXPECT_EQ(ten_cm.GetUnits(), "cm");
  EXPECT_DOUBLE_EQ(ten_cm.As(SIUnits::mm), 100.0);

  const Quantity<1, -1, -2> stress(50, SIUnits::kPa);
  EXPECT_EQ(stress.SIValue(), 50000.0);
  EXPECT_EQ(stress.GetUnits(), "kPa");

  const Quantity<1, -1, -2> zero;
  EXPECT_EQ(zero.SIValue(), 0.0);
  EXPECT_EQ(zero.GetUnits(), "Pa");
}

TEST(Quantity, ConvertedToKeepsTheSIValueAndChangesTheOwnUnit) {
  const Quantity<0, 1, 0> length(5.0);
  const auto in_cm = length.ConvertedTo(SIUnits::cm);
  EXPECT_EQ(in_cm.SIValue(), 5.0);
  EXPECT_DOUBLE_EQ(in_cm.Value(), 500.0);
  EXPECT_EQ(in_cm.GetUnits(), "cm");
  EXPECT_EQ(in_cm.InBaseUnits().GetUnits(), "m");
  EXPECT_EQ(in_cm.InBaseUnits().Value(), 5.0);

  const Quantity<0, 1, 0> feet(10, ImperialUnits::ft);
  EXPECT_DOUBLE_EQ(feet.SIValue(), 3.048);
  EXPECT_DOUBLE_EQ(feet.ConvertedTo(SIUnits::m).Value(), 3.048);
  EXPECT_DOUBLE_EQ(feet.ConvertedTo(ImperialUnits::in).Value(), 120.0);
}

TEST(Quantity, SameDimensionSumsAreInBaseUnitsAndScalingKeepsTheUnit) {
  const Quantity<0, 1, 0> a(50, SIUnits::cm);
  const Quantity<0, 1, 0> b(2, SIUnits::m);
  const auto sum = a + b;
  EXPECT_DOUBLE_EQ(sum.SIValue(), 2.5);
  EXPECT_EQ(sum.GetUnits(), "m");
  EXPECT_DOUBLE_EQ((b - a).SIValue(), 1.5);

  auto c = a;
  c += b;
  EXPECT_DOUBLE_EQ(c.SIValue(), 2.5);
  EXPECT_EQ(c.GetUnits(), "m");
  c -= Quantity<0, 1, 0>(0.5);
  EXPECT_DOUBLE_EQ(c.SIValue(), 2.0);

  const auto tripled = a * 3;
  EXPECT_DOUBLE_EQ(tripled.SIValue(), 1.5);
  EXPECT_EQ(tripled.GetUnits(), "cm");
  EXPECT_DOUBLE_EQ((2.0 * a).Value(), 100.0);
  EXPECT_DOUBLE_EQ((a / 2).Value(), 25.0);
  EXPECT_DOUBLE_EQ((a / 0.5).Value(), 100.0);
  auto d = a;
  d *= 4;
  d /= 2.0;
  EXPECT_DOUBLE_EQ(d.Value(), 100.0);
  EXPECT_EQ(d.GetUnits(), "cm");

  EXPECT_EQ((-a).GetUnits(), "cm");
  EXPECT_DOUBLE_EQ((-a).SIValue(), -0.5);
  EXPECT_DOUBLE_EQ((-a).Abs().SIValue(), 0.5);
  EXPECT_EQ((-a).Abs().GetUnits(), "cm");
  EXPECT_EQ((+a).SIValue(), a.SIValue());
}

TEST(Quantity, CrossDimensionProductsAndQuotients) {
  const Quantity<1, 1, -2> force(10, SIUnits::kN);
  const Quantity<0, 1, 0> arm(2, SIUnits::m);
  const Quantity<1, 2, -2> moment = force * arm;
  EXPECT_DOUBLE_EQ(moment.SIValue(), 20000.0);
  EXPECT_EQ(moment.GetUnits(), "Nm");

  const Quantity<0, 2, 0> area = arm * arm;
  const Quantity<1, -1, -2> pressure = force / area;
  EXPECT_DOUBLE_EQ(pressure.SIValue(), 2500.0);
  EXPECT_EQ(pressure.GetUnits(), "Pa");

  const Quantity<0, 0, 0> ratio = arm / Quantity<0, 1, 0>(4.0);
  EXPECT_DOUBLE_EQ(ratio.SIValue(), 0.5);
  EXPECT_EQ((force * force).GetUnits(), "SI");
}

TEST(Quantity, ComparisonsAreExactOnSIValues) {
  const Quantity<0, 1, 0> a(100, SIUnits::cm);
  const Quantity<0, 1, 0> b(1.0);
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a != b);
  EXPECT_TRUE(a <= b);
  EXPECT_TRUE(a >= b);
  const Quantity<0, 1, 0> c(std::nextafter(1.0, 2.0));
  EXPECT_TRUE(b < c);
  EXPECT_TRUE(c > b);
  EXPECT_FALSE(b == c);
  EXPECT_TRUE(Ratio(0.1) + Ratio(0.2) != Ratio(0.3));
}

TEST(Quantity, StreamOutputIsTheOwnValueABlankAndTheUnit) {
  EXPECT_EQ(Text(Quantity<0, 1, 0>(0.25)), "0.25 m");
  EXPECT_EQ(Text(Quantity<0, 1, 0>(5, SIUnits::m)), "5 m");
  EXPECT_EQ(Text(Quantity<0, 1, 0>(500, SIUnits::cm)), "500 cm");
  EXPECT_EQ(Text(Quantity<1, -1, -2>(100, SIUnits::kPa)), "100 kPa");
  EXPECT_EQ(Text(Quantity<0, 0, 0>(0.3)), "0.3");
  EXPECT_EQ(Text(Quantity<0, 0, 0>(35, FundamentalUnits::percent)), "35 %");
  EXPECT_EQ(Text(Quantity<0, 2, 0>(2.0)), "2 m²");
  EXPECT_EQ(Text(Quantity<1, -2, -2>(18, SIUnits::kN_per_m3)), "18 kN/m³");
  std::ostringstream fixed;
  fixed << std::fixed;
  fixed.precision(2);
  fixed << Quantity<0, 1, 0>(1.5);
  EXPECT_EQ(fixed.str(), "1.50 m");
}

TEST(Quantity, InUnitShowsTenSignificantDigitsInTheGivenUnit) {
  EXPECT_EQ(InUnit(Quantity<1, -1, -2>(500000.001), SIUnits::kPa), "500.000001 kPa");
  EXPECT_EQ(InUnit(Quantity<1, 1, -2>(-2500.0), SIUnits::kN), "-2.5 kN");
  EXPECT_EQ(InUnit(Quantity<0, 1, 0>(100.0), SIUnits::m), "100 m");
}

TEST(Quantity, UnitConstantsAreConstantInitialised) {
  static constexpr Quantity<0, 1, 0> length(3, SIUnits::cm);
  static_assert(length.SIValue() == 3 * 0.01);
  static_assert(SIUnits::kPa.SIValue() == 1000.0);
  static_assert(Gravity.SIValue() == 9.80665);
  SUCCEED();
}

// ---- every unit constant against its exact definition

struct UnitCase {
  int m, l, t;
  const char* name;
  double si;
};

constexpr double inch = 0.0254, foot = 0.3048, yard = 0.9144, pound = 0.45359237, gn = 9.80665;
constexpr double lbf = pound * gn, kip = 1000 * lbf, long_tonf = 2240 * lbf, short_tonf = 2000 * lbf;
constexpr double poundal = pound * foot, kgf = gn, gram_force = 0.001 * gn, tonne_force = 1000 * gn;

const UnitCase unit_cases[] = {
    {0, 0, 0, "nano", 1e-9},
    {0, 0, 0, "micro", 1e-6},
    {0, 0, 0, "milli", 1e-3},
    {0, 0, 0, "%", 0.01},
    {0, 0, 0, "-", 1},
    {0, 0, 0, "kilo", 1e3},
    {0, 0, 0, "mega", 1e6},
    {0, 0, 0, "giga", 1e9},
    {0, 1, 0, "mm", 1e-3},
    {0, 1, 0, "cm", 1e-2},
    {0, 1, 0, "m", 1},
    {0, 1, 0, "km", 1e3},
    {0, 2, 0, "mm²", 1e-6},
    {0, 2, 0, "cm²", 1e-4},
    {0, 2, 0, "m²", 1},
    {0, 3, 0, "mm³", 1e-9},
    {0, 3, 0, "cm³", 1e-6},
    {0, 3, 0, "m³", 1},
    {0, 4, 0, "cm⁴", 1e-8},
    {0, 4, 0, "m⁴", 1},
    {1, 1, -2, "N", 1},
    {1, 1, -2, "kN", 1e3},
    {1, 1, -2, "MN", 1e6},
    {1, 1, -2, "GN", 1e9},
    {1, 0, -2, "N/m", 1},
    {1, 0, -2, "kN/m", 1e3},
    {1, 0, -2, "MN/m", 1e6},
    {1, 0, -2, "GN/m", 1e9},
    {1, -1, -2, "Pa", 1},
    {1, -1, -2, "kPa", 1e3},
    {1, -1, -2, "MPa", 1e6},
    {1, -1, -2, "GPa", 1e9},
    {1, -2, -2, "N/m³", 1},
    {1, -2, -2, "kN/m³", 1e3},
    {1, -2, -2, "MN/m³", 1e6},
    {1, -2, -2, "GN/m³", 1e9},
    {1, -1, 0, "kg/m", 1},
    {1, -3, 0, "kg/m³", 1},
    {1, -3, 0, "Mg/m³", 1e3},
    {1, 2, -2, "Nm", 1},
    {1, 2, -2, "kNm", 1e3},
    {1, 2, -2, "MNm", 1e6},
    {1, 2, -2, "GNm", 1e9},
    {-1, 0, 2, "m/kN", 1e-3},
    {0, 1, 0, "in", 0.0254},
    {0, 1, 0, "ft", 0.3048},
    {0, 1, 0, "yd", 0.9144},
    {0, 1, 0, "fathom", 1.8288},
    {0, 1, 0, "mile", 1609.344},
    {0, 2, 0, "in²", 6.4516e-4},
    {0, 2, 0, "ft²", 0.09290304},
    {0, 2, 0, "yd²", 0.83612736},
    {0, 3, 0, "in³", 1.6387064e-5},
    {0, 3, 0, "ft³", 0.028316846592},
    {0, 3, 0, "yd³", 0.764554857984},
    {0, 4, 0, "in⁴", 4.162314256e-7},
    {0, 4, 0, "ft⁴", 0.0086309748412416},
    // 1 lbf = 4.4482216152605 N, 1 pdl = 0.138254954376 N
    {1, 1, -2, "pdl", 0.138254954376},
    {1, 1, -2, "lbf", 4.4482216152605},
    {1, 1, -2, "kipf", 4448.2216152605},
    {1, 1, -2, "tonf", 9964.01641818352},
    {1, 1, -2, "US tonf", 8896.443230521},
    {1, 0, -2, "pdl/ft", poundal / foot},
    {1, 0, -2, "lbf/ft", lbf / foot},
    {1, 0, -2, "tonf/ft", long_tonf / foot},
    {1, 0, -2, "kipf/ft", kip / foot},
    {1, 0, -2, "US tonf/ft", short_tonf / foot},
    // 1 psi = 6894.757293168361 Pa
    {1, -1, -2, "psi", 6894.757293168361},
    {1, -1, -2, "lbf/ft²", lbf / (foot * foot)},
    {1, -1, -2, "tonf/ft²", long_tonf / (foot * foot)},
    {1, -1, -2, "kipf/in²", 6894757.293168361},
    {1, -1, -2, "kipf/ft²", kip / (foot * foot)},
    {1, -1, -2, "US tonf/ft²", short_tonf / (foot * foot)},
    {1, -2, -2, "lbf/in³", lbf / (inch * inch * inch)},
    {1, -2, -2, "lbf/ft³", 157.08746384624618},
    {1, -2, -2, "tonf/ft³", long_tonf / (foot * foot * foot)},
    {1, -2, -2, "US tonf/ft³", short_tonf / (foot * foot * foot)},
    {1, -1, 0, "lb/ft", pound / foot},
    // 1 lb/ft³ = 16.018463373960138 kg/m³
    {1, -3, 0, "lb/ft³", 16.018463373960138},
    {1, -3, 0, "ton/ft³", 2240 * pound / (foot * foot * foot)},
    {1, -3, 0, "US ton/ft³", 2000 * pound / (foot * foot * foot)},
    {1, 2, -2, "pdl ft", poundal* foot},
    {1, 2, -2, "lbf ft", 1.3558179483314004},
    {1, 2, -2, "tonf ft", long_tonf* foot},
    {1, 2, -2, "kipf in", kip* inch},
    {1, 2, -2, "kipf ft", kip* foot},
    {1, 2, -2, "US tonf ft", short_tonf* foot},
    {1, 1, -2, "gf", 0.00980665},
    {1, 1, -2, "kgf", 9.80665},
    {1, 1, -2, "tonnef", 9806.65},
    {1, 0, -2, "gf/m", gram_force},
    {1, 0, -2, "kgf/m", kgf},
    {1, -1, -2, "kgf/cm²", 98066.5},
    {1, -1, -2, "tonnef/m²", tonne_force},
    {1, -2, -2, "kgf/m³", kgf},
    {1, -2, -2, "tonnef/m³", tonne_force},
    {1, -3, 0, "tonne/m³", 1000},
    {1, 2, -2, "gf m", gram_force},
    {1, 2, -2, "kgf m", kgf},
    {1, 2, -2, "tonnef m", tonne_force},
};

TEST(Units, EveryConstantMatchesItsExactDefinition) {
  std::map<std::tuple<int, int, int, std::string>, double> expected;
  for (const auto& c : unit_cases) {
    ASSERT_TRUE(expected.emplace(std::make_tuple(c.m, c.l, c.t, std::string(c.name)), c.si).second) << c.name;
  }
  std::map<std::tuple<int, int, int, std::string>, double> actual;
  for (const auto& entry : AllUnits()) {
    const auto key = std::make_tuple(entry.m, entry.l, entry.t, std::string(entry.unit->name));
    // Within one dimension no two constants share a name.
    ASSERT_TRUE(actual.emplace(key, entry.unit->si_per_unit).second) << entry.unit->name;
  }
  for (const auto& [key, si] : expected) {
    const auto found = actual.find(key);
    ASSERT_NE(found, actual.end()) << "missing unit " << std::get<3>(key);
    EXPECT_NEAR(found->second, si, 1e-12 * si) << std::get<3>(key);
  }
  for (const auto& [key, si] : actual) {
    EXPECT_TRUE(expected.count(key)) << "unit without an expected value: " << std::get<3>(key);
  }
}

TEST(Units, NamedConstantsCarryTheirNamesAndDimensions) {
  EXPECT_EQ(SIUnits::m.GetUnits(), "m");
  EXPECT_EQ(SIUnits::cm2.GetUnits(), "cm²");
  EXPECT_EQ(SIUnits::kN_per_m3.GetUnits(), "kN/m³");
  EXPECT_EQ(SIUnits::kg_per_m3.GetUnits(), "kg/m³");
  EXPECT_EQ(ImperialUnits::US_tonf_ft.GetUnits(), "US tonf ft");
  EXPECT_EQ(CGSUnits::tonne_per_m3.GetUnits(), "tonne/m³");
  EXPECT_EQ(FundamentalUnits::unity.GetUnits(), "-");
  EXPECT_EQ(Stress(1, ImperialUnits::psi).As(SIUnits::Pa), ImperialUnits::psi.SIValue());
}

TEST(Units, FindUnitLooksUpByDimensionAndName) {
  const auto ft = (FindUnit<0, 1, 0>)("ft");
  ASSERT_TRUE(ft.has_value());
  EXPECT_EQ(ft->SIValue(), 0.3048);
  EXPECT_EQ(ft->GetUnits(), "ft");
  EXPECT_FALSE((FindUnit<0, 1, 0>)("kPa").has_value());  // another dimension's unit
  EXPECT_FALSE((FindUnit<0, 1, 0>)("FT").has_value());
  EXPECT_FALSE((FindUnit<0, 1, 0>)("").has_value());
  ASSERT_TRUE((FindUnit<1, -1, -2>("kPa").has_value()));
  EXPECT_EQ((FindUnit<1, -1, -2>("kPa")->SIValue()), 1000.0);
  // A dimension without constants still knows its base unit.
  const auto g = FindUnit<0, 1, -2>("m/s²");
  ASSERT_TRUE(g.has_value());
  EXPECT_EQ(g->SIValue(), 1.0);
}

TEST(Units, GravityConvertsBetweenDensityAndWeight) {
  EXPECT_EQ(Gravity.SIValue(), 9.80665);
  EXPECT_EQ(Gravity.GetUnits(), "m/s²");
  const Quantity<1, -3, 0> density(2000.0);
  EXPECT_DOUBLE_EQ(DensityToWeight(density).SIValue(), 19613.3);
  EXPECT_EQ(DensityToWeight(density).GetUnits(), "N/m³");
  const Quantity<1, -2, -2> weight(19.6133, SIUnits::kN_per_m3);
  EXPECT_DOUBLE_EQ(WeightToDensity(weight).SIValue(), 2000.0);
  EXPECT_EQ(WeightToDensity(weight).GetUnits(), "kg/m³");
}

// ---- angles

TEST(Angle, DegreesAndRadians) {
  EXPECT_EQ(Angle().Radians(), 0.0);
  EXPECT_DOUBLE_EQ(Angle(180).Radians(), 3.141592653589793);
  EXPECT_DOUBLE_EQ(Angle(30.0).Radians(), 0.5235987755982988);
  EXPECT_DOUBLE_EQ(Angle(45).Degrees(), 45.0);
  EXPECT_DOUBLE_EQ(Angle::FromRadians(1.5707963267948966).Degrees(), 90.0);
  EXPECT_TRUE(Angle(10) < Angle(20));
  EXPECT_TRUE(Angle(20) == Angle(20.0));
  EXPECT_DOUBLE_EQ((Angle(30) + Angle(60)).Degrees(), 90.0);
  EXPECT_DOUBLE_EQ((Angle(30) * 2.0).Degrees(), 60.0);
  EXPECT_DOUBLE_EQ((-Angle(30)).Degrees(), -30.0);
  EXPECT_EQ(Text(Angle(35)), "35°");
}

}  // namespace
}  // namespace Morrowfell
