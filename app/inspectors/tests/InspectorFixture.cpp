/*
 * Puts a property grid over a fresh test document for each test and drives the grid through its
 * row model instead of through a window. SetUp registers the inspectors, then builds the document
 * and the grid, then connects the recorders that fill the messages and changed lists from the
 * shared SignalManager. Look-ups go from a category caption to a row, and that row is then read or
 * written through the value column of the same model. ExpectWritesThrough joins these steps into a
 * round trip from a displayed value to the SI value the item holds. TearDown finishes deferred
 * work before the grid goes, then resets the static state that inspectors share between tests.
 */
#include "InspectorFixture.h"

#include <algorithm>
#include <cmath>

#include <actions/CombinationOfActions.h>
#include <actions/ForceAction.h>
#include <actions/MomentAction.h>
#include <algorithms/AlphaAlgorithm.h>
#include <algorithms/BetaAlgorithm.h>
#include <algorithms/LateralEarthPressureCoefficient.h>
#include <algorithms/Scour.h>
#include <algorithms/Shrinkage.h>
#include <algorithms/StressLimit.h>
#include <algorithms/WallAdhesion.h>
#include <algorithms/WallFriction.h>
#include <boreholes/Borehole.h>
#include <boreholes/RigidLayer.h>
#include <boreholes/SoilLayer.h>
#include <boreholes/StandardPenetrationTest.h>
#include <corvale/Stage.h>
#include <corvale/Validation.h>
#include <grounds/PlaneGround.h>
#include <interfaces/CustomInterfaceRatios.h>
#include <interfaces/CustomInterfaceValues.h>
#include <interfaces/Eurocode7Interface.h>
#include <materials/CustomConcrete.h>
#include <materials/CustomMaterial.h>
#include <materials/GradeConcrete.h>
#include <pelmuir/GroundWaterTable.h>
#include <pelmuir/LinearSeepageWaterTable.h>
#include <pelmuir/StandingWaterTable.h>
#include <project/Amendment.h>
#include <quorvane/BearingCapacityAlgorithm.h>
#include <project/ConstructionSite.h>
#include <project/Party.h>
#include <scenarios/ConstructionSequence.h>
#include <sections/CircularSection.h>
#include <sections/CustomSection.h>
#include <sections/RectangularSection.h>
#include <soils/Chalk.h>
#include <soils/Clay.h>
#include <soils/CoarseSilt.h>
#include <soils/CohesiveMadeGround.h>
#include <soils/CustomCohesiveSoil.h>
#include <soils/CustomGranularSoil.h>
#include <soils/Gravel.h>
#include <soils/MadeGround.h>
#include <soils/OrganicSoil.h>
#include <soils/RiverSoil.h>
#include <soils/Rock.h>
#include <soils/Sand.h>
#include <soils/Silt.h>
#include <standards/EN1997.h>
#include <standards/ENV1997.h>
#include <standards/WorkingStressStandards.h>
#include <surcharges/UniformSurcharges.h>
#include <vizerive/CircularFooting.h>
#include <vizerive/PadFooting.h>
#include <vizerive/StripFooting.h>

namespace Morrowfell::Testing {

void InspectorFixture::SetUp() {
  // The kinds the program registers; the others an inspector visits stay unregistered.
  RegisterInspector<FootingInspector, PadFooting, StripFooting, CircularFooting>();
  RegisterInspector<ActionInspector, ForceAction, MomentAction, CombinationOfActions>();
  RegisterInspector<SurchargeInspector, CustomUniformSurcharge, HighwaySurcharge, RailwaySurcharge, FootpathSurcharge,
                    BuildingSurcharge>();
  RegisterInspector<GroundInspector, PlaneGround>();
  RegisterInspector<WaterTableInspector, GroundWaterTable, StandingWaterTable, LinearSeepageWaterTable>();
  RegisterInspector<BoreholeInspector, Borehole, SoilLayer, RigidLayer, StandardPenetrationTest>();
  RegisterInspector<CalculationInspector, Corvale::Validation>();
  RegisterInspector<ScenarioInspector, ConstructionSequence, Corvale::Stage>();
  RegisterInspector<SoilInspector, Gravel, Sand, Silt, CoarseSilt, Clay, MadeGround, CohesiveMadeGround, OrganicSoil,
                    RiverSoil, Chalk, Rock, CustomGranularSoil, CustomCohesiveSoil>();
  RegisterInspector<ProjectInspector, ConstructionSite, Party, Amendment>();
  RegisterInspector<ConcreteInspector, GradeConcrete, CustomConcrete>();
  RegisterInspector<MaterialInspector, CustomMaterial>();
  RegisterInspector<MouldedSectionInspector, CircularSection, RectangularSection, CustomSection>();
  RegisterInspector<OptionAlgorithmInspector, Scour, Shrinkage, WallAdhesion, SkinFrictionLimit, BearingPressureLimit,
                    AlphaAlgorithm, BetaAlgorithm, LateralEarthPressureCoefficient, WallFriction,
                    BearingCapacityAlgorithm>();
  RegisterInspector<InterfaceInspector, Eurocode7Interface, CustomInterfaceRatios, CustomInterfaceValues>();
  RegisterInspector<DesignStandardInspector, ENV1997, EN1997, BSEN1997, ISEN1997, CustomEN1997, BS8004,
                    CustomWorkingStressDesignStandard>();
  document = std::make_shared<TestDocument>();
  grid = std::make_unique<TMfVerticalGrid>();
  // The lambda reads the document member at each call, so the grid follows the fixture's current
  // document rather than a copy taken here.
  grid->SetDocumentSource([this]() -> std::shared_ptr<BaseDocument> { return document; });
  // Both recorders capture this. Their scoped connections are members declared after the lists
  // they fill, so they disconnect before those lists are destroyed.
  messages_connection = SignalManager::Instance().ConnectToMessage([this](MessageSignalPtr message, bool) {
    messages.push_back({message->Text(), message->Severity()});
  });
  changed_connection =
      SignalManager::Instance().ConnectToItemChanged([this](ItemSignalPtr item) { changed.push_back(item); });
}

void InspectorFixture::TearDown() {
  // Deferred grid work has to run while the grid still exists, so this comes before the reset.
  Settle();
  grid.reset();
  // The situation the standards' factors are shown for outlives an inspector; each test starts afresh.
  DesignStandardInspector::SelectedSituation() = Situation(Situation::persistent);
  ItemInspector::OtherItemNames().clear();
}

// A null parent gives an empty list, so a category that is absent and one without rows look alike
// here; TopLevel tells them apart.
std::vector<std::string> InspectorFixture::Captions(const GridRow* parent) {
  std::vector<std::string> captions;
  if (!parent) return captions;
  for (int i = 0; i < parent->ChildCount(); ++i) captions.push_back(parent->Child(i)->Caption());
  return captions;
}

// Compares only the direct children of the root, so a nested row with the same caption is not
// taken for a category. Gives null when none matches.
GridRow* InspectorFixture::Category(const std::string& caption) const {
  GridRow* root = grid->Model()->Root();
  for (int i = 0; i < root->ChildCount(); ++i) {
    if (root->Child(i)->Caption() == caption) return root->Child(i);
  }
  return nullptr;
}

GridRow* InspectorFixture::Row(const std::string& category, const std::string& caption, int nth) const {
  // A std::function, because the lambda has to call itself by name.
  std::function<GridRow*(GridRow*)> visit = [&](GridRow* parent) -> GridRow* {
    for (int i = 0; i < parent->ChildCount(); ++i) {
      GridRow* row = parent->Child(i);
      // The count drops only on a caption match, since && skips the decrement otherwise, and the
      // recursion shares it. With nth = 1 and two "Area" rows, the first compares 1 and leaves 0,
      // its children are searched, and the second is returned.
      if (row->Caption() == caption && nth-- == 0) return row;
      if (GridRow* found = visit(row)) return found;
    }
    return nullptr;
  };
  GridRow* parent = Category(category);
  return parent ? visit(parent) : nullptr;
}

QString InspectorFixture::Shown(const GridRow* row) const {
  return grid->Model()->IndexOf(row, 1).data(Qt::DisplayRole).toString();
}

// Needs a non-null row that is not a category, because the cast to EditorRow is unchecked. A row
// neither editable nor checkable returns false before setData is reached.
bool InspectorFixture::Write(const GridRow* row, const QVariant& value) {
  PropertyGridModel& model = *grid->Model();
  const QModelIndex index = model.IndexOf(row, 1);
  if (!(model.flags(index) & Qt::ItemIsEditable) && !(model.flags(index) & Qt::ItemIsUserCheckable)) return false;
  // A check box takes its value as a check state under its own role, so a plain bool is translated
  // first.
  if (static_cast<const EditorRow*>(row)->Kind() == EditorKind::CheckBox) {
    return model.setData(index, value.toBool() ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
  }
  return model.setData(index, value, Qt::EditRole);
}

QStringList InspectorFixture::Options(const GridRow* row) const {
  // Only rows that are not categories are cast to EditorRow, so the category test must come first.
  return row && !row->IsCategory() ? static_cast<const EditorRow*>(row)->Items() : QStringList();
}

// False for a null row or a category as well, so a false result alone does not show that the row
// exists.
bool InspectorFixture::ReadOnly(const GridRow* row) {
  return row && !row->IsCategory() && static_cast<const EditorRow*>(row)->ReadOnly();
}

// The units row is the first child of the quantity row, so the row passed must have one.
void InspectorFixture::ChooseUnit(const GridRow* row, const QString& unit) {
  grid->Model()->setData(grid->Model()->IndexOf(row->Child(0), 1), unit, Qt::EditRole);
}

void InspectorFixture::ExpectWritesThrough(const std::vector<SetterPath>& paths) {
  for (const SetterPath& path : paths) {
    SCOPED_TRACE(path.category + " / " + path.caption);
    GridRow* row = Row(path.category, path.caption, path.nth);
    ASSERT_TRUE(row);
    messages.clear();
    // Relative for large values, with a floor of 1e-9 for small ones: 200e9 allows a difference of
    // 200, while 0.05 allows 1e-9.
    const double tolerance = 1e-9 * std::max(1.0, std::abs(path.si));
    EXPECT_TRUE(Write(row, path.accepted));
    EXPECT_NEAR(path.read(), path.si, tolerance);
    EXPECT_TRUE(messages.empty());
    // A path without a refused value holds an invalid QVariant and ends after the accepted write.
    if (!path.refused.isValid()) continue;
    // The result of this write is not checked; the refusal is judged by the unchanged value and
    // the single error. The list was empty just before, so the count belongs to this write.
    Write(row, path.refused);
    EXPECT_NEAR(path.read(), path.si, tolerance);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].severity, Message::error);
  }
}

}  // namespace Morrowfell::Testing
