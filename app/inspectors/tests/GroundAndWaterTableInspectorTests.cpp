// The ground and water-table inspectors: hidden plan position, the rows of each kind, and values the
// libraries refuse.

#include "InspectorFixture.h"

#include <grounds/BilinearSlope.h>
#include <grounds/LinearSlope.h>
#include <grounds/PlaneGround.h>
#include <grounds/SteppedGround.h>
#include <morrowfell/Units.h>
#include <pelmuir/BishopRuWaterTable.h>
#include <pelmuir/GroundWaterTable.h>
#include <pelmuir/LinearSeepageWaterTable.h>
#include <pelmuir/SlopeFlowWaterTable.h>
#include <pelmuir/StandingWaterTable.h>

namespace Morrowfell::Testing {
namespace {

using Strings = std::vector<std::string>;

// Runs grounds and water tables through their inspectors and checks captions, hidden rows, unit
// conversion and refusals. Kinds with a registered inspector are reached by selecting the object.
// The others are visited by hand: an inspector is built on the grid and document, the object
// accepts it, and it stays in scope while its rows are read or written. In both cases the object's
// getters, in SI units or radians, tell whether a write arrived.
class GroundInspectorTest : public InspectorFixture {};

TEST_F(GroundInspectorTest, PlaneGroundShowsDepthLevelAndSlopeAngleWithXAndYHidden) {
  auto ground = Add(std::make_shared<PlaneGround>("Ground"));
  Select(ground);
  EXPECT_EQ(TopLevel(), (Strings{"General", "Location", "Design Properties", "Units", "More Information"}));
  EXPECT_EQ(Captions("Location"), (Strings{"X", "Y", "Depth", "Level", "Slope angle"}));
  // Captions lists hidden rows as well, so X and Y still appear above and their visibility has to
  // be checked separately.
  EXPECT_FALSE(Row("Location", "X")->Visible());
  EXPECT_FALSE(Row("Location", "Y")->Visible());
  EXPECT_TRUE(Row("Location", "Slope angle")->Visible());
  GridRow* angle = Row("Location", "Slope angle");
  EXPECT_EQ(Shown(angle), "0 °");
  Write(angle, 20.0);
  // The row takes degrees and the ground answers in radians: 20 becomes about 0.349. The tolerance
  // allows for rounding in the conversion.
  EXPECT_NEAR(ground->SlopeAngle().Radians(), 20.0 * M_PI / 180.0, 1e-12);
  // 50° is refused, so both the ground and the row stay at 20°.
  Write(angle, 50.0);
  EXPECT_NEAR(ground->SlopeAngle().Radians(), 20.0 * M_PI / 180.0, 1e-12);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].severity, Message::error);
  EXPECT_EQ(Shown(angle), "20 °");
}

TEST_F(GroundInspectorTest, UnregisteredGroundsShowTheirRowsWhenVisited) {
  struct Case {
    std::shared_ptr<Ground> ground;
    Strings location;
  };
  const std::vector<Case> cases{
      {std::make_shared<SteppedGround>("Step"),
       {"X", "Y", "Depth", "Level", "Step width", "Step height", "Flat length"}},
      {std::make_shared<LinearSlope>("Slope"),
       {"X", "Y", "Depth", "Level", "Slope height", "Slope angle", "Crest slope angle"}},
      {std::make_shared<BilinearSlope>("Bilinear"),
       {"X", "Y", "Depth", "Level", "Slope height", "Slope angle", "Crest slope angle", "Upper slope height",
        "Upper slope angle"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ground->Name());
    Add(c.ground);
    // Visiting by hand goes round Select, so the test empties the grid itself before the next
    // kind's rows are made.
    grid->ClearInspectorRows();
    GroundInspector inspector(*grid, *document);
    EXPECT_EQ(c.ground->Accept(inspector), 1);
    EXPECT_EQ(Captions("Location"), c.location);
    EXPECT_FALSE(Row("Location", "X")->Visible());
  }
  messages.clear();
  // The same ground that showed its rows when visited gives one internal error when selected,
  // because no inspector is registered for its class. The message names the class with its
  // namespace.
  Select(cases[0].ground);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Internal error: no inspector has been registered for 'Morrowfell::SteppedGround'");
}

class WaterTableInspectorTest : public InspectorFixture {};

TEST_F(WaterTableInspectorTest, GroundAndLinearSeepageTablesShowTheSameRows) {
  const Strings rows{"Density of water", "Specify hydraulic gradient", "Hydraulic gradient",
                     "Specify pressure at water level", "Pressure at water level"};
  // Both kinds are held as GroundWaterTable, so one loop can use the same getters for each.
  const std::vector<std::shared_ptr<GroundWaterTable>> tables{std::make_shared<GroundWaterTable>("Ground"),
                                                              std::make_shared<LinearSeepageWaterTable>("Seepage")};
  for (const auto& table : tables) {
    SCOPED_TRACE(table->Name());
    Select(Add(table));
    EXPECT_EQ(TopLevel(),
              (Strings{"General", "Location", "Water table", "Design Properties", "Units", "More Information"}));
    EXPECT_EQ(Captions("Water table"), rows);
    EXPECT_EQ(Shown(Row("Water table", "Density of water")), "1000 kg/m³");
    Write(Row("Water table", "Hydraulic gradient"), 12.0);
    Write(Row("Water table", "Specify hydraulic gradient"), false);
    EXPECT_FALSE(table->IsHydraulicGradientSpecified());
    // Unspecified, the gradient follows from the density: 1000 kg/m³ gives 9.81 kN/m³. The 12
    // written earlier is kept meanwhile and shows again once the switch is back on.
    EXPECT_EQ(Shown(Row("Water table", "Hydraulic gradient")), "9.81 kN/m³");
    Write(Row("Water table", "Specify hydraulic gradient"), true);
    EXPECT_TRUE(table->IsHydraulicGradientSpecified());
    EXPECT_EQ(Shown(Row("Water table", "Hydraulic gradient")), "12 kN/m³");
    Write(Row("Water table", "Specify pressure at water level"), true);
    Write(Row("Water table", "Pressure at water level"), 15.0);
    // The row is in kPa and the getter in Pa, so 15 becomes 15000.
    EXPECT_DOUBLE_EQ(table->HydraulicPressure().SIValue(), 15000.0);
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(WaterTableInspectorTest, StandingTableRangesReadZeroUntilItIsTidal) {
  auto table = Add(std::make_shared<StandingWaterTable>("Sea"));
  Select(table);
  EXPECT_EQ(Captions("Water table"),
            (Strings{"Density of water", "Hydraulic gradient", "Tidal", "Spring tidal range", "Neap tidal range"}));
  EXPECT_TRUE(ReadOnly(Row("Water table", "Hydraulic gradient")));
  GridRow* spring = Row("Water table", "Spring tidal range");
  EXPECT_EQ(Shown(spring), "0 m");
  EXPECT_EQ(Shown(Row("Water table", "Neap tidal range")), "0 m");
  // The write is stored without a message although the row goes on reading zero. Turning "Tidal"
  // on reveals the 4 m, and turning it off hides it again.
  Write(spring, 4.0);
  EXPECT_EQ(Shown(spring), "0 m");
  Write(Row("Water table", "Tidal"), true);
  EXPECT_EQ(Shown(spring), "4 m");
  Write(Row("Water table", "Tidal"), false);
  EXPECT_EQ(Shown(spring), "0 m");
  EXPECT_TRUE(messages.empty());
}

TEST_F(WaterTableInspectorTest, RefusedDensityKeepsTheOldValue) {
  auto table = Add(std::make_shared<GroundWaterTable>("Ground"));
  Select(table);
  Write(Row("Water table", "Density of water"), 900.0);
  // 900 kg/m³ is refused and the density stays at the 1000 the table started with.
  EXPECT_DOUBLE_EQ(table->Density().SIValue(), 1000.0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].severity, Message::error);
}

TEST_F(WaterTableInspectorTest, UnregisteredTablesShowTheirRowsWhenVisited) {
  auto flow = Add(std::make_shared<SlopeFlowWaterTable>("Flow"));
  auto ru = Add(std::make_shared<BishopRuWaterTable>("Ru"));
  {
    WaterTableInspector inspector(*grid, *document);
    EXPECT_EQ(flow->Accept(inspector), 1);
    EXPECT_EQ(Captions("Water table"), (Strings{"Density of water", "Flow"}));
    EXPECT_EQ(Options(Row("Water table", "Flow")),
              (QStringList{"Hydrostatic", "Parallel to the slope", "Horizontal", "Pore-pressure ratio, ru"}));
    Write(Row("Water table", "Flow"), "Horizontal");
    // The flow is the option's position counted from zero, so "Horizontal", third in the list,
    // gives 2. Reordering the options would change the meaning of the number.
    EXPECT_EQ(flow->Flow(), 2u);
  }
  grid->ClearInspectorRows();
  {
    WaterTableInspector inspector(*grid, *document);
    EXPECT_EQ(ru->Accept(inspector), 1);
    EXPECT_EQ(Captions("Water table"), (Strings{"Density of water", "Pore-pressure ratio, ru"}));
    Write(Row("Water table", "Pore-pressure ratio, ru"), 0.3);
    EXPECT_DOUBLE_EQ(ru->Ru().SIValue(), 0.3);
  }
}

// Converts the degrees written into a row to the radians its getter returns: 30 gives about 0.524.
double Degrees(double degrees) { return degrees * M_PI / 180.0; }

TEST_F(GroundInspectorTest, EveryRowWritesThroughItsOwnSetter) {
  auto step = Add(std::make_shared<SteppedGround>("Step"));
  auto bilinear = Add(std::make_shared<BilinearSlope>("Bilinear"));
  struct Case {
    std::shared_ptr<Ground> ground;
    std::vector<SetterPath> paths;
  };
  // Each path is checked against its own getter, so a row wired to a neighbour's setter would not
  // return the number written. The last value of a path lies outside what that setter accepts: a
  // step height of -1 or a main slope of 95°, for instance. The lambdas capture step and bilinear
  // by reference, and both outlive the loop.
  const std::vector<Case> cases{
      {step,
       {{"Location", "Step width", 2.0, 2.0, [&] { return step->Width().SIValue(); }, 101.0},
        {"Location", "Step height", 1.5, 1.5, [&] { return step->Height().SIValue(); }, -1.0},
        {"Location", "Flat length", 4.0, 4.0, [&] { return step->Flat().SIValue(); }, 101.0}}},
      {bilinear,
       {{"Location", "Slope height", 5.0, 5.0, [&] { return bilinear->Height().SIValue(); }, 0.0},
        {"Location", "Slope angle", 30.0, Degrees(30.0), [&] { return bilinear->MainSlope().Radians(); }, 95.0},
        {"Location", "Crest slope angle", 10.0, Degrees(10.0), [&] { return bilinear->CrestSlope().Radians(); }, 50.0},
        {"Location", "Upper slope height", 2.0, 2.0, [&] { return bilinear->UpperHeight().SIValue(); }, 101.0},
        {"Location", "Upper slope angle", 20.0, Degrees(20.0), [&] { return bilinear->UpperSlope().Radians(); }, 0.0}}},
  };
  for (const Case& c : cases) {
    grid->ClearInspectorRows();
    GroundInspector inspector(*grid, *document);
    c.ground->Accept(inspector);
    ExpectWritesThrough(c.paths);
  }
}

TEST_F(WaterTableInspectorTest, EveryRowWritesThroughItsOwnSetter) {
  auto ground = Add(std::make_shared<GroundWaterTable>("Ground"));
  // An unspecified gradient reads as the value derived from the density, so the switch must be on
  // before the 8 written below can be read back. The pressure is specified first in the same way.
  ground->SpecifyHydraulicGradient(true);
  ground->SpecifyHydraulicPressure(true);
  Select(ground);
  // The second number is the expected SI value: 8 kN/m³ is 8000 and -20 kPa is -20000, while the
  // density needs no conversion. A negative pressure is thus allowed, but -150 kPa is refused.
  ExpectWritesThrough({
      {"Water table", "Density of water", 1025.0, 1025.0, [&] { return ground->Density().SIValue(); }, 1300.0},
      {"Water table", "Hydraulic gradient", 8.0, 8000.0, [&] { return ground->HydraulicGradient().SIValue(); }, 31.0},
      {"Water table", "Pressure at water level", -20.0, -20000.0, [&] { return ground->HydraulicPressure().SIValue(); },
       -150.0},
  });
  auto standing = Add(std::make_shared<StandingWaterTable>("Sea"));
  // The ranges read zero while the table is not tidal, so the 5 and 2 m would not be read back
  // without this.
  standing->SetTidal(true);
  Select(standing);
  ExpectWritesThrough({
      {"Water table", "Spring tidal range", 5.0, 5.0, [&] { return standing->SpringTidalRange().SIValue(); }, 25.0},
      {"Water table", "Neap tidal range", 2.0, 2.0, [&] { return standing->NeapTidalRange().SIValue(); }, -1.0},
  });
  auto flow = Add(std::make_shared<SlopeFlowWaterTable>("Flow"));
  auto ru = Add(std::make_shared<BishopRuWaterTable>("Ru"));
  grid->ClearInspectorRows();
  WaterTableInspector inspector(*grid, *document);
  flow->Accept(inspector);
  // A row of options goes through the same helper with texts in place of numbers. "Parallel to the
  // slope" is the second option, index 1, cast to double to fit the getter's type; "Upwards" is
  // not in the list and must be refused.
  ExpectWritesThrough(
      {{"Water table", "Flow", "Parallel to the slope", 1.0, [&] { return double(flow->Flow()); }, "Upwards"}});
  grid->ClearInspectorRows();
  // The second table gets an inspector of its own on the emptied grid, so the ratio row found next
  // belongs to ru.
  WaterTableInspector other(*grid, *document);
  ru->Accept(other);
  ExpectWritesThrough(
      {{"Water table", "Pore-pressure ratio, ru", 0.25, 0.25, [&] { return ru->Ru().SIValue(); }, 1.5}});
}

}  // namespace
}  // namespace Morrowfell::Testing
