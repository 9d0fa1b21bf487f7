/*
 * Pins the unit tables of the dimension selectors and the two ways a number becomes text for the
 * property editor. The selector tests build their selectors afresh and read them through Units(),
 * Find() and the default-name accessors, so they fix what a selector holds straight after
 * construction, before another unit is chosen. The formatting tests pass plain doubles to
 * FormatCalc and FullNumberText and compare the text. No test shares state with another, so they
 * can run in any order.
 */
#include <inspector/EditorProperties.h>
#include <inspector/UnitSelector.h>

#include <morrowfell/Units.h>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace Morrowfell {
namespace {

// Keeps the order in which Units() iterates and does not sort, so a test comparing the result
// checks the selector's own ordering. A template, since each dimension has its own selector class.
template <class S>
std::vector<std::string> NamesOf(const S& selector) {
  std::vector<std::string> names;
  for (const auto& unit : selector.Units()) names.push_back(unit.first);
  return names;
}

TEST(UnitSelector, LengthHoldsNineUnitsWithItsDefaults) {
  const LengthSelector selector;
  EXPECT_EQ(selector.Units().size(), 9u);
  EXPECT_EQ(selector.GetDefaultUnits(), "m");
  EXPECT_EQ(selector.SIDefaultUnits(), "m");
  EXPECT_EQ(selector.ImperialDefaultUnits(), "ft");
  // One unit of each name, whatever order they were added in.
  EXPECT_DOUBLE_EQ(selector.Find("mm").SIValue(), 0.001);
  EXPECT_DOUBLE_EQ(selector.Find("ft").SIValue(), 0.3048);
  // 5280 ft of 0.3048 m each make 1609.344 m, so this also ties the mile to the foot above.
  EXPECT_DOUBLE_EQ(selector.Find("mile").SIValue(), 1609.344);
}

TEST(UnitSelector, DefaultsOfEveryDimension) {
  // Filled by position: SI, imperial, current, count. The three names have the same type, so
  // swapping two of them in a row still compiles. The strings are owned copies, which keeps them
  // valid after the temporary selectors they were read from are gone.
  struct Case {
    std::string si;
    std::string imperial;
    std::string current;
    std::size_t count;
  };
  // Each pair holds the expected values first and those read from new selectors second. Adding a
  // unit to a selector means raising the count in its row here.
  const std::vector<std::pair<Case, Case>> cases = {
      {{"-", "", "-", 8},
       {ScalarSelector().SIDefaultUnits(), ScalarSelector().ImperialDefaultUnits(), ScalarSelector().GetDefaultUnits(),
        ScalarSelector().Units().size()}},
      {{"", "", "°", 2},
       {AngleSelector().SIDefaultUnits(), AngleSelector().ImperialDefaultUnits(), AngleSelector().GetDefaultUnits(),
        AngleSelector().Units().size()}},
      {{"cm²", "yd²", "cm²", 6},
       {AreaSelector().SIDefaultUnits(), AreaSelector().ImperialDefaultUnits(), AreaSelector().GetDefaultUnits(),
        AreaSelector().Units().size()}},
      {{"cm³", "in³", "cm³", 6},
       {VolumeSelector().SIDefaultUnits(), VolumeSelector().ImperialDefaultUnits(), VolumeSelector().GetDefaultUnits(),
        VolumeSelector().Units().size()}},
      {{"cm⁴", "in⁴", "cm⁴", 4},
       {SecondMomentOfAreaSelector().SIDefaultUnits(), SecondMomentOfAreaSelector().ImperialDefaultUnits(),
        SecondMomentOfAreaSelector().GetDefaultUnits(), SecondMomentOfAreaSelector().Units().size()}},
      {{"kN", "kipf", "kN", 12},
       {ForceSelector().SIDefaultUnits(), ForceSelector().ImperialDefaultUnits(), ForceSelector().GetDefaultUnits(),
        ForceSelector().Units().size()}},
      {{"kN/m", "kipf/ft", "kN/m", 11},
       {LineForceSelector().SIDefaultUnits(), LineForceSelector().ImperialDefaultUnits(),
        LineForceSelector().GetDefaultUnits(), LineForceSelector().Units().size()}},
      {{"kPa", "lbf/ft²", "kPa", 12},
       {StressSelector().SIDefaultUnits(), StressSelector().ImperialDefaultUnits(), StressSelector().GetDefaultUnits(),
        StressSelector().Units().size()}},
      {{"kN/m³", "lbf/ft³", "kN/m³", 10},
       {WeightSelector().SIDefaultUnits(), WeightSelector().ImperialDefaultUnits(), WeightSelector().GetDefaultUnits(),
        WeightSelector().Units().size()}},
      {{"kg/m", "lb/ft", "kg/m", 2},
       {MassPerLengthSelector().SIDefaultUnits(), MassPerLengthSelector().ImperialDefaultUnits(),
        MassPerLengthSelector().GetDefaultUnits(), MassPerLengthSelector().Units().size()}},
      {{"kg/m³", "lb/ft³", "kg/m³", 6},
       {DensitySelector().SIDefaultUnits(), DensitySelector().ImperialDefaultUnits(),
        DensitySelector().GetDefaultUnits(), DensitySelector().Units().size()}},
      {{"kNm", "kipf ft", "kNm", 13},
       {MomentOfForceSelector().SIDefaultUnits(), MomentOfForceSelector().ImperialDefaultUnits(),
        MomentOfForceSelector().GetDefaultUnits(), MomentOfForceSelector().Units().size()}},
      {{"m/kN", "", "m/kN", 1},
       {CompressibilitySelector().SIDefaultUnits(), CompressibilitySelector().ImperialDefaultUnits(),
        CompressibilitySelector().GetDefaultUnits(), CompressibilitySelector().Units().size()}},
  };
  for (const auto& [expected, actual] : cases) {
    // All rows fail on the same source lines, so the trace names the row, for example "kN / kN"
    // for forces.
    SCOPED_TRACE(expected.si + " / " + expected.current);
    EXPECT_EQ(actual.si, expected.si);
    EXPECT_EQ(actual.imperial, expected.imperial);
    EXPECT_EQ(actual.current, expected.current);
    EXPECT_EQ(actual.count, expected.count);
  }
}

TEST(UnitSelector, NamesComeInByteWiseOrder) {
  // In UTF-8 the degree sign starts with byte 0xC2, above the 0x72 of "r", so it sorts after every
  // ASCII name. By the same rule kPa precedes kgf/cm² below: "P" is 0x50 and "g" 0x67.
  EXPECT_EQ(NamesOf(AngleSelector()), (std::vector<std::string>{"radians", "°"}));
  // Upper-case names before lower-case ones, whatever order the units were added in.
  EXPECT_EQ(NamesOf(StressSelector()),
            (std::vector<std::string>{"GPa", "MPa", "Pa", "US tonf/ft²", "kPa", "kgf/cm²", "kipf/ft²", "kipf/in²",
                                      "lbf/ft²", "psi", "tonf/ft²", "tonnef/m²"}));
}

TEST(UnitSelector, AngleUnitsHoldOneDegreeAndOneRadian) {
  const AngleSelector selector;
  EXPECT_DOUBLE_EQ(selector.Find("°").Radians(), M_PI / 180.0);
  EXPECT_DOUBLE_EQ(selector.Find("radians").Radians(), 1.0);
  // The constructor takes degrees, so 180 gives pi radians.
  EXPECT_DOUBLE_EQ(Angle(180).Radians(), M_PI);
  // An integer and a floating-point argument could pick different overloads; exact equality holds
  // both to the same unit.
  EXPECT_EQ(Angle(1).Radians(), Angle(1.0).Radians());
}

TEST(UnitSelector, FindIsExactAndGivesZeroForAnUnknownName) {
  const StressSelector selector;
  EXPECT_DOUBLE_EQ(selector.Find("MPa").SIValue(), 1e6);
  // Differs from MPa in case only and must miss. A miss yields a zero quantity instead of an
  // exception, so a caller that divides by the result has to rule out unknown names first.
  EXPECT_EQ(selector.Find("mpa").SIValue(), 0.0);
  EXPECT_EQ(selector.Find("").SIValue(), 0.0);
}

TEST(UnitSelector, CopiesAreIndependent) {
  // The optional lets the test destroy the original at a chosen point while the copy is still in
  // scope.
  std::optional<LengthSelector> original(std::in_place);
  const LengthSelector copy = *original;
  // Must come after the copy and before the checks: a copy that still pointed into the original
  // would now read destroyed data.
  original.reset();
  EXPECT_EQ(copy.Units().size(), 9u);
  EXPECT_DOUBLE_EQ(copy.Find("km").SIValue(), 1000.0);
}

TEST(EditorProperties, CalculatorShowsAtMostTwoDecimals) {
  // Ties round away from zero: 0.125 gives 0.13 and -0.125 gives -0.13. The double nearest 1.005
  // lies slightly below it, yet 1.01 is expected, so rounding the exact binary value would fail.
  // Trailing zeros go, -0.001 loses its sign along with its digits, and 1e21 is written out
  // without an exponent.
  const std::vector<std::pair<double, QString>> cases = {{2.5, "2.5"},
                                                         {3.0, "3"},
                                                         {1.23456, "1.23"},
                                                         {1234.5678, "1234.57"},
                                                         {0.125, "0.13"},
                                                         {-0.125, "-0.13"},
                                                         {-0.001, "0"},
                                                         {0.0, "0"},
                                                         {0.995, "1"},
                                                         {99.999, "100"},
                                                         {1e21, "1000000000000000000000"},
                                                         {INFINITY, "∞"},
                                                         {1.005, "1.01"},
                                                         {-2.0, "-2"}};
  // The value is streamed because every case fails on this one line.
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatCalc(value), text) << value;
}

TEST(EditorProperties, EditingShowsTheFullNumber) {
  // FormatCalc cuts the same number to 1.23; editing from that text would lose the remaining
  // digits.
  EXPECT_EQ(FullNumberText(1.23456), "1.23456");
  // The short form is expected, not the longer decimal expansion of the double nearest 0.1.
  EXPECT_EQ(FullNumberText(0.1), "0.1");
  EXPECT_EQ(FullNumberText(2000.0), "2000");
}

}  // namespace
}  // namespace Morrowfell
