// The action and surcharge inspectors: component rows, the variability choice, the members of a
// combination, and the rows of each surcharge kind.

#include "InspectorFixture.h"

#include <actions/CombinationOfActions.h>
#include <actions/ForceAction.h>
#include <actions/MomentAction.h>
#include <morrowfell/Units.h>
#include <surcharges/AreaSurcharge.h>
#include <surcharges/LineSurcharge.h>
#include <surcharges/PointSurcharge.h>
#include <surcharges/StripSurcharge.h>
#include <surcharges/UniformSurcharges.h>

namespace Morrowfell::Testing {
namespace {

using Strings = std::vector<std::string>;

const Strings action_top_level{"General", "Location", "Action", "Design Properties", "Units", "More Information"};

class ActionInspectorTest : public InspectorFixture {};

TEST_F(ActionInspectorTest, ForceAndMomentShowEditableComponentsAndAReadOnlyResultant) {
  struct Case {
    std::shared_ptr<Action> action;
    Strings components;
    std::string unit;
  };
  const std::vector<Case> cases{
      {std::make_shared<ForceAction>("F1", ""), {"Fx", "Fy", "Fz (downwards)", "Resultant"}, "kN"},
      {std::make_shared<MomentAction>("M1", ""), {"Mx", "My", "Mz", "Resultant"}, "kNm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action->Name());
    Select(Add(c.action));
    EXPECT_EQ(TopLevel(), action_top_level);
    EXPECT_EQ(Captions("General").back(), "Variability");
    EXPECT_EQ(Captions("Location"), (Strings{"X", "Y", "Depth", "Level"}));
    EXPECT_EQ(Captions("Action"), c.components);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(ReadOnly(Row("Action", c.components[i])));
    EXPECT_TRUE(ReadOnly(Row("Action", "Resultant")));
    Write(Row("Action", c.components[0]), 30.0);
    Write(Row("Action", c.components[1]), 0.0);
    Write(Row("Action", c.components[2]), 40.0);
    EXPECT_EQ(Shown(Row("Action", "Resultant")), QString::fromStdString("50 " + c.unit));
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(ActionInspectorTest, ComponentBeyondTheLibrarysLimitIsRefused) {
  auto force = Add(std::make_shared<ForceAction>("F1", ""));
  Select(force);
  Write(Row("Action", "Fz (downwards)"), 200000.0);
  EXPECT_DOUBLE_EQ(force->F_z().SIValue(), 100000.0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].severity, Message::error);
  EXPECT_EQ(Shown(Row("Action", "Fz (downwards)")), "100 kN");
}

TEST_F(ActionInspectorTest, VariabilityIsChosenByItsText) {
  auto force = Add(std::make_shared<ForceAction>("F1", ""));
  Select(force);
  GridRow* row = Row("General", "Variability");
  EXPECT_EQ(Options(row), (QStringList{"Permanent", "Variable", "Accidental", "Seismic"}));
  EXPECT_EQ(Shown(row), "Variable");
  Write(row, "Seismic");
  EXPECT_EQ(force->GetVariability().Option(), Variability::Seismic);
  EXPECT_EQ(Shown(row), "Seismic");
  Write(row, "Frequent");
  EXPECT_EQ(force->GetVariability().Option(), Variability::Seismic);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].severity, Message::error);
}

TEST_F(ActionInspectorTest, CombinationListsDirectActionsByVariabilityAndTicksThemIn) {
  auto permanent = Add(std::make_shared<ForceAction>("Dead", ""));
  permanent->SetVariability(Variability(Variability::Permanent));
  auto live = Add(std::make_shared<ForceAction>("Live", ""));
  auto moment = Add(std::make_shared<MomentAction>("Wind", ""));
  auto surcharge = Add(std::make_shared<FootpathSurcharge>("Path", ""));
  auto combination = Add(std::make_shared<CombinationOfActions>("C1", ""));
  Add(std::make_shared<CombinationOfActions>("C2", ""));
  Select(combination);
  EXPECT_EQ(TopLevel(), (Strings{"General", "Permanent", "Variable", "Accidental", "Seismic", "Location", "Action",
                                 "Design Properties", "Units", "More Information"}));
  EXPECT_EQ(Captions("General").back(), "Notes");
  EXPECT_EQ(Captions("Permanent"), (Strings{"Dead"}));
  EXPECT_EQ(Captions("Variable"), (Strings{"Live", "Wind", "Path"}));
  EXPECT_TRUE(Captions("Accidental").empty());
  EXPECT_TRUE(Captions("Seismic").empty());
  EXPECT_EQ(Captions("Action"), (Strings{"Fx", "Fy", "Fz (downwards)", "Resultant", "Mx", "My", "Mz", "Resultant"}));
  for (const std::string& caption : Captions("Action")) EXPECT_TRUE(ReadOnly(Row("Action", caption)));

  Write(Row("Variable", "Live"), true);
  EXPECT_EQ(combination->Actions(), CombinationOfActions::ActionList{live});
  EXPECT_EQ(grid->Model()->IndexOf(Row("Variable", "Live"), 1).data(Qt::CheckStateRole).toInt(), Qt::Checked);
  EXPECT_EQ(Shown(Row("Action", "Fz (downwards)")), "100 kN");
  Write(Row("Permanent", "Dead"), true);
  EXPECT_EQ(Shown(Row("Action", "Fz (downwards)")), "200 kN");
  Write(Row("Variable", "Live"), false);
  EXPECT_EQ(combination->Actions(), CombinationOfActions::ActionList{permanent});
  EXPECT_EQ(Shown(Row("Action", "Fz (downwards)")), "100 kN");
  EXPECT_TRUE(messages.empty());
}

TEST_F(ActionInspectorTest, AllActionsOfOneVariabilityFillOnlyItsCategory) {
  for (const char* name : {"A", "B"}) {
    auto force = Add(std::make_shared<ForceAction>(name, ""));
    force->SetVariability(Variability(Variability::Accidental));
  }
  Select(Add(std::make_shared<CombinationOfActions>("C1", "")));
  EXPECT_TRUE(Captions("Permanent").empty());
  EXPECT_TRUE(Captions("Variable").empty());
  EXPECT_EQ(Captions("Accidental"), (Strings{"A", "B"}));
  EXPECT_TRUE(Captions("Seismic").empty());
}

// ---- surcharges ----

class SurchargeInspectorTest : public InspectorFixture {};

TEST_F(SurchargeInspectorTest, UniformKindsShowTheirMagnitudeAndLoadingRows) {
  struct Case {
    std::shared_ptr<UniformSurcharge> surcharge;
    Strings action;
    bool magnitude_editable;
    EditorKind loading_kind;
    QStringList loadings;
  };
  const std::vector<Case> cases{
      {std::make_shared<CustomUniformSurcharge>("Custom", ""), {"Magnitude"}, true, EditorKind::Text, {}},
      {std::make_shared<FootpathSurcharge>("Footpath", ""), {"Magnitude"}, false, EditorKind::Text, {}},
      {std::make_shared<HighwaySurcharge>("Highway", ""),
       {"Magnitude", "Type of loading"},
       false,
       EditorKind::ComboBox,
       {"HA loading", "HA and 30 units HB", "HA and 45 units HB", "Construction traffic"}},
      {std::make_shared<RailwaySurcharge>("Railway", ""),
       {"Magnitude", "Type of loading"},
       false,
       EditorKind::RadioGroup,
       {"RU loading", "RL loading"}},
      {std::make_shared<BuildingSurcharge>("Building", ""),
       {"Magnitude", "No of stories"},
       false,
       EditorKind::RadioGroup,
       {"1", "2", "3", "4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.surcharge->Name());
    Select(Add(c.surcharge));
    EXPECT_EQ(TopLevel(), action_top_level);
    EXPECT_EQ(Captions("General").back(), "Variability");
    EXPECT_EQ(Captions("Location"), (Strings{"X", "Y", "Depth", "Level"}));
    EXPECT_EQ(Captions("Action"), c.action);
    EXPECT_EQ(ReadOnly(Row("Action", "Magnitude")), !c.magnitude_editable);
    EXPECT_TRUE(Shown(Row("Action", "Magnitude")).endsWith(" kPa"));
    if (c.action.size() > 1) {
      auto* loading = static_cast<EditorRow*>(Row("Action", c.action[1]));
      EXPECT_EQ(loading->Kind(), c.loading_kind);
      EXPECT_EQ(loading->Items(), c.loadings);
    }
  }
}

TEST_F(SurchargeInspectorTest, LoadingAndStoreysWriteThroughAndTheMagnitudeFollows) {
  auto building = Add(std::make_shared<BuildingSurcharge>("Building", ""));
  building->SetNoOfStories(3);
  Select(building);
  GridRow* storeys = Row("Action", "No of stories");
  EXPECT_EQ(Shown(storeys), "3");
  Write(storeys, "4");
  EXPECT_EQ(building->NoOfStories(), 4u);
  EXPECT_EQ(Shown(Row("Action", "Magnitude")), "40 kPa");
  Write(storeys, "four");
  EXPECT_EQ(building->NoOfStories(), 4u);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "'four' is not a whole number");
  EXPECT_EQ(messages[0].severity, Message::error);

  auto highway = Add(std::make_shared<HighwaySurcharge>("Highway", ""));
  Select(highway);
  Write(Row("Action", "Type of loading"), "HA and 45 units HB");
  EXPECT_EQ(highway->LoadingType(), 2u);
  EXPECT_EQ(Shown(Row("Action", "Magnitude")), "20 kPa");

  auto custom = Add(std::make_shared<CustomUniformSurcharge>("Custom", ""));
  Select(custom);
  messages.clear();
  Write(Row("Action", "Magnitude"), 600.0);
  EXPECT_DOUBLE_EQ(custom->Magnitude().SIValue(), 10000.0);
  EXPECT_EQ(messages.size(), 1u);
  Write(Row("Action", "Magnitude"), 25.0);
  EXPECT_DOUBLE_EQ(custom->Magnitude().SIValue(), 25000.0);
}

// The kinds the program leaves unregistered are visited directly.
TEST_F(SurchargeInspectorTest, OtherKindsShowTheirRowsWhenVisited) {
  struct Case {
    std::shared_ptr<Surcharge> surcharge;
    Strings action;
    Strings location_tail;
  };
  const std::vector<Case> cases{
      {std::make_shared<PerpLineSurcharge>("PerpLine", ""), {"Magnitude"}, {"Level"}},
      {std::make_shared<PointSurcharge>("Point", ""), {"Magnitude"}, {"Level"}},
      {std::make_shared<ParaStripSurcharge>("ParaStrip", ""), {"Magnitude"}, {"Level", "Width"}},
      {std::make_shared<RampSurcharge>("Ramp", ""), {"Magnitude"}, {"Level", "Width"}},
      {std::make_shared<TriangularSurcharge>("Triangle", ""), {"Magnitude"}, {"Level", "Width", "Peak offset"}},
      {std::make_shared<AreaSurcharge>("Area", ""), {"Magnitude"}, {"Level", "Width", "Width in y"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.surcharge->Name());
    Add(c.surcharge);
    grid->ClearInspectorRows();
    SurchargeInspector inspector(*grid, *document);
    EXPECT_EQ(c.surcharge->Accept(inspector), 1);
    EXPECT_EQ(Captions("Action"), c.action);
    const Strings location = Captions("Location");
    EXPECT_EQ(Strings(location.end() - static_cast<long>(c.location_tail.size()), location.end()), c.location_tail);
    Write(Row("Location", "Depth"), 1.5);
    EXPECT_DOUBLE_EQ(c.surcharge->GetDepth().SIValue(), 1.5);
  }
}

TEST_F(SurchargeInspectorTest, ForcesMomentsAndCombinationsGetNoSurchargeRows) {
  const std::vector<std::shared_ptr<Action>> actions{std::make_shared<ForceAction>("F", ""),
                                                     std::make_shared<MomentAction>("M", ""),
                                                     std::make_shared<CombinationOfActions>("C", "")};
  for (const auto& action : actions) {
    grid->ClearInspectorRows();
    SurchargeInspector inspector(*grid, *document);
    EXPECT_EQ(action->Accept(inspector), 0);
    for (const std::string& category : TopLevel()) EXPECT_TRUE(Captions(category).empty()) << category;
  }
}

TEST_F(SurchargeInspectorTest, UnregisteredKindsEndInTheNotRegisteredMessage) {
  Select(Add(std::make_shared<PerpStripSurcharge>("Strip", "")));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Internal error: no inspector has been registered for 'Morrowfell::PerpStripSurcharge'");
  EXPECT_TRUE(TopLevel().empty());
}

TEST_F(ActionInspectorTest, EveryComponentWritesThroughItsOwnSetter) {
  auto force = Add(std::make_shared<ForceAction>("F1", ""));
  Select(force);
  ExpectWritesThrough({
      {"Action", "Fx", 12.0, 12000.0, [&] { return force->F_x().SIValue(); }, -200000.0},
      {"Action", "Fy", -7.0, -7000.0, [&] { return force->F_y().SIValue(); }, 200000.0},
      {"Action", "Fz (downwards)", 250.0, 250000.0, [&] { return force->F_z().SIValue(); }, 200000.0},
  });
  auto moment = Add(std::make_shared<MomentAction>("M1", ""));
  Select(moment);
  ExpectWritesThrough({
      {"Action", "Mx", 5.0, 5000.0, [&] { return moment->M_x().SIValue(); }, 2e6},
      {"Action", "My", -8.0, -8000.0, [&] { return moment->M_y().SIValue(); }, -2e6},
      {"Action", "Mz", 9.0, 9000.0, [&] { return moment->M_z().SIValue(); }, 2e6},
  });
}

TEST_F(SurchargeInspectorTest, EveryRowWritesThroughItsOwnSetter) {
  auto building = Add(std::make_shared<BuildingSurcharge>("Building", ""));
  Select(building);
  ExpectWritesThrough({{"Action", "No of stories", "2", 2.0, [&] { return double(building->NoOfStories()); }, "5"}});
  auto highway = Add(std::make_shared<HighwaySurcharge>("Highway", ""));
  Select(highway);
  ExpectWritesThrough({{"Action", "Type of loading", "Construction traffic", 3.0,
                        [&] { return double(highway->LoadingType()); }, "HB only"}});
  auto railway = Add(std::make_shared<RailwaySurcharge>("Railway", ""));
  Select(railway);
  ExpectWritesThrough(
      {{"Action", "Type of loading", "RL loading", 1.0, [&] { return double(railway->LoadingType()); }, "Tram"}});

  // The kinds without a registered inspector, visited directly.
  auto line = Add(std::make_shared<ParaLineSurcharge>("Line", ""));
  auto point = Add(std::make_shared<PointSurcharge>("Point", ""));
  auto area = Add(std::make_shared<AreaSurcharge>("Area", ""));
  auto triangle = Add(std::make_shared<TriangularSurcharge>("Triangle", ""));
  struct Case {
    std::shared_ptr<Surcharge> surcharge;
    std::vector<SetterPath> paths;
  };
  const std::vector<Case> cases{
      {line, {{"Action", "Magnitude", 20.0, 20000.0, [&] { return line->Magnitude().SIValue(); }, 6000.0}}},
      {point, {{"Action", "Magnitude", 300.0, 300000.0, [&] { return point->Magnitude().SIValue(); }, 60000.0}}},
      {area,
       {{"Action", "Magnitude", 50.0, 50000.0, [&] { return area->Magnitude().SIValue(); }, -1.0},
        {"Location", "Width", 4.0, 4.0, [&] { return area->XWidth().SIValue(); }, 0.0},
        {"Location", "Width in y", 6.0, 6.0, [&] { return area->YWidth().SIValue(); }, 101.0}}},
      {triangle,
       {{"Action", "Magnitude", 30.0, 30000.0, [&] { return triangle->Magnitude().SIValue(); }, 501.0},
        {"Location", "Width", 3.0, 3.0, [&] { return triangle->Width().SIValue(); }, 0.0},
        {"Location", "Peak offset", 1.0, 1.0, [&] { return triangle->PeakOffset().SIValue(); }, 101.0}}},
  };
  for (const Case& c : cases) {
    grid->ClearInspectorRows();
    SurchargeInspector inspector(*grid, *document);
    c.surcharge->Accept(inspector);
    ExpectWritesThrough(c.paths);
  }
}

}  // namespace
}  // namespace Morrowfell::Testing
