#include <boreholes/RigidLayer.h>
#include <boreholes/SoilLayer.h>
#include <boreholes/StandardPenetrationTest.h>
#include <morrowfell/Units.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <typeinfo>
#include <string>

using namespace Morrowfell;

namespace {

using Length = Quantity<0, 1, 0>;
using Weight = Quantity<1, -2, -2>;

// One row: a setter applied to fresh items, whether it is accepted, and for a refusal the full text.
struct LimitCase {
  std::string what;
  std::function<void()> set;
  bool accepted;
  std::string refusal;  // empty: only the kind of error is checked
};

class LimitTable : public ::testing::TestWithParam<LimitCase> {};

TEST_P(LimitTable, AcceptsOrRefuses) {
  const auto& row = GetParam();
  if (row.accepted) {
    EXPECT_NO_THROW(row.set()) << row.what;
    return;
  }
  try {
    row.set();
    ADD_FAILURE() << row.what << " was accepted";
  } catch (const OutOfRangeError& error) {
    if (!row.refusal.empty()) {
      EXPECT_EQ(std::string(error.what()), row.refusal) << row.what;
    }
  }
}

LimitCase Thickness(const char* what, Length value, bool accepted, std::string text = "") {
  return {what, [value] { SoilLayer("L1", "").SetThickness(value); }, accepted, std::move(text)};
}

LimitCase Dip(const char* what, double degrees, bool accepted, std::string text = "") {
  return {what, [degrees] { RigidLayer("R1", "").SetDip(Angle(degrees)); }, accepted, std::move(text)};
}

LimitCase UnitWeight(const char* what, Weight value, bool accepted, std::string text = "") {
  return {what, [value] { RigidLayer("R1", "").SetUnitWeight(value); }, accepted, std::move(text)};
}

LimitCase TestDepth(const char* what, Length value, bool accepted, std::string text = "") {
  return {what, [value] { StandardPenetrationTest("T1", "").SetDepth(value); }, accepted, std::move(text)};
}

LimitCase Blows(const char* what, unsigned value, bool accepted, std::string text = "") {
  return {what, [value] { StandardPenetrationTest("T1", "").SetBlowCount(value); }, accepted, std::move(text)};
}

INSTANTIATE_TEST_SUITE_P(
    Boreholes, LimitTable,
    ::testing::Values(
        Thickness("thin", Length(0.001), true), Thickness("500 m", Length(500.0), true),
        Thickness("in cm", Length(250.0, SIUnits::cm), true),
        Thickness("zero", Length(0.0), false, "Thickness of 'L1' must be > 0 m and <= 500 m. Value entered = 0 m"),
        Thickness("negative", Length(-1.0), false),
        Thickness("too thick", Length(600.0), false,
                  "Thickness of 'L1' must be > 0 m and <= 500 m. Value entered = 600 m"),
        Thickness("too thick in cm", Length(60000.0, SIUnits::cm), false,
                  "Thickness of 'L1' must be > 0 m and <= 500 m. Value entered = 600 m"),
        Dip("flat", 0.0, true), Dip("steep", 89.0, true),
        Dip("negative", -0.5, false, "Dip of 'R1' must be >= 0° and <= 89°. Value entered = -0.5°"),
        Dip("vertical", 90.0, false, "Dip of 'R1' must be >= 0° and <= 89°. Value entered = 90°"),
        UnitWeight("light", Weight(0.1, SIUnits::kN_per_m3), true),
        UnitWeight("heaviest", Weight(30.0, SIUnits::kN_per_m3), true),
        UnitWeight("zero", Weight(0.0), false,
                   "Unit weight of 'R1' must be > 0 kN/m³ and <= 30 kN/m³. Value entered = 0 kN/m³"),
        UnitWeight("too heavy in SI", Weight(35000.0), false,
                   "Unit weight of 'R1' must be > 0 kN/m³ and <= 30 kN/m³. Value entered = 35 kN/m³"),
        TestDepth("surface", Length(0.0), true), TestDepth("deepest", Length(200.0), true),
        TestDepth("above", Length(-0.01), false, "Depth of 'T1' must be >= 0 m and <= 200 m. Value entered = -0.01 m"),
        TestDepth("too deep", Length(200.5), false), Blows("none", 0u, true), Blows("most", 300u, true),
        Blows("too many", 301u, false, "Blow count, N of 'T1' must be >= 0 and <= 300. Value entered = 301")),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return "Row" + std::to_string(info.index); });

TEST(BoreholeLimits, RefusedValuesLeaveTheItemUnchanged) {
  SoilLayer layer("L1", "");
  layer.SetThickness(Length(2.5));
  layer.SetDip(Angle(10.0));
  EXPECT_THROW(layer.SetThickness(Length(-2.0)), Layer::OutOfRangeError);
  EXPECT_THROW(layer.SetDip(Angle(95.0)), Layer::OutOfRangeError);
  EXPECT_DOUBLE_EQ(layer.Thickness().Value(), 2.5);
  EXPECT_DOUBLE_EQ(layer.Dip().Degrees(), 10.0);

  RigidLayer rigid("R1", "");
  EXPECT_THROW(rigid.SetUnitWeight(Weight(31.0, SIUnits::kN_per_m3)), Layer::OutOfRangeError);
  EXPECT_DOUBLE_EQ(rigid.UnitWeight().Value(), 24000.0);

  StandardPenetrationTest test("T1", "");
  EXPECT_THROW(test.SetDepth(Length(250.0)), StandardPenetrationTest::OutOfRangeError);
  EXPECT_THROW(test.SetBlowCount(1000u), StandardPenetrationTest::OutOfRangeError);
  EXPECT_DOUBLE_EQ(test.Depth().Value(), 1.0);
  EXPECT_EQ(test.BlowCount(), 10u);
}

TEST(BoreholeLimits, ValidityTestsMatchTheSetters) {
  SoilLayer layer("L1", "");
  EXPECT_TRUE(layer.IsValidThickness(Length(500.0)));
  EXPECT_FALSE(layer.IsValidThickness(Length(0.0)));
  EXPECT_TRUE(layer.IsValidDip(Angle(0.0)));
  EXPECT_FALSE(layer.IsValidDip(Angle(89.5)));
  RigidLayer rigid("R1", "");
  EXPECT_FALSE(rigid.IsValidUnitWeight(Weight(0.0)));
  EXPECT_TRUE(rigid.IsValidUnitWeight(Weight(30000.0)));
  StandardPenetrationTest test("T1", "");
  EXPECT_TRUE(test.IsValidDepth(Length(0.0)));
  EXPECT_FALSE(test.IsValidBlowCount(301u));
}

TEST(BoreholeLimits, ValuesAreStoredInBaseUnits) {
  SoilLayer layer("L1", "");
  layer.SetThickness(Length(250.0, SIUnits::cm));
  EXPECT_DOUBLE_EQ(layer.Thickness().Value(), 2.5);
  EXPECT_EQ(layer.Thickness().GetUnits(), "m");
  RigidLayer rigid("R1", "");
  rigid.SetUnitWeight(Weight(22.5, SIUnits::kN_per_m3));
  EXPECT_DOUBLE_EQ(rigid.UnitWeight().Value(), 22500.0);
  StandardPenetrationTest test("T1", "");
  test.SetDepth(Length(350.0, SIUnits::cm));
  EXPECT_DOUBLE_EQ(test.Depth().Value(), 3.5);
}

TEST(StandardPenetrationTest, DefaultsCopyAndSwap) {
  StandardPenetrationTest test("T1", "n1");
  EXPECT_DOUBLE_EQ(test.Depth().Value(), 1.0);
  EXPECT_EQ(test.BlowCount(), 10u);
  test.SetDepth(Length(4.5));
  test.SetBlowCount(27u);

  std::unique_ptr<Item> clone(test.Clone());
  auto& copy = dynamic_cast<StandardPenetrationTest&>(*clone);
  EXPECT_EQ(copy.Name(), "T1");
  EXPECT_EQ(copy.Notes(), "n1");
  EXPECT_DOUBLE_EQ(copy.Depth().Value(), 4.5);
  EXPECT_EQ(copy.BlowCount(), 27u);

  StandardPenetrationTest other("T2", "n2");
  other.Swap(test);
  EXPECT_EQ(other.Name(), "T1");
  EXPECT_DOUBLE_EQ(other.Depth().Value(), 4.5);
  EXPECT_EQ(other.BlowCount(), 27u);
  EXPECT_EQ(test.Name(), "T2");
  EXPECT_DOUBLE_EQ(test.Depth().Value(), 1.0);
  EXPECT_EQ(test.BlowCount(), 10u);

  test.Copy(other);
  EXPECT_EQ(test.BlowCount(), 27u);
  SoilLayer layer("L", "");
  EXPECT_THROW(test.Copy(layer), std::bad_cast);
}

}  // namespace
