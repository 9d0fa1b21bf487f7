/*
 * Runs the product's own application on real project files and items: saving, opening and
 * exporting, choosing an inspector for a selected item, and keeping the window alive during a long
 * read. File commands take their paths from the fixture's choices, which each test fills just
 * before the command. Selection travels through SignalManager to the property inspector, so the
 * tests send the signal and then look at the pane. Inspectors have to be registered before an item
 * is selected.
 */
#include "ProductFixture.h"

#include <inspector/InspectorFactory.h>
#include <inspector/PropertyGridModel.h>
#include <inspector/TMfVerticalGrid.h>
#include <inspectors/ActionInspector.h>
#include <inspectors/BoreholeInspector.h>
#include <inspectors/CalculationInspector.h>
#include <inspectors/FootingInspector.h>
#include <inspectors/GroundInspector.h>
#include <inspectors/SurchargeInspector.h>
#include <inspectors/WaterTableInspector.h>

#include <actions/CombinationOfActions.h>
#include <actions/ForceAction.h>
#include <actions/MomentAction.h>
#include <boreholes/Borehole.h>
#include <boreholes/RigidLayer.h>
#include <boreholes/SoilLayer.h>
#include <boreholes/StandardPenetrationTest.h>
#include <corvale/Validation.h>
#include <morrowfell/ClassName.h>
#include <grounds/PlaneGround.h>
#include <grounds/SteppedGround.h>
#include <pelmuir/GroundWaterTable.h>
#include <pelmuir/LinearSeepageWaterTable.h>
#include <pelmuir/SlopeFlowWaterTable.h>
#include <pelmuir/StandingWaterTable.h>
#include <project/ConstructionSite.h>
#include <surcharges/LineSurcharge.h>
#include <surcharges/UniformSurcharges.h>
#include <vizerive/CircularFooting.h>
#include <vizerive/PadFooting.h>
#include <vizerive/StripFooting.h>

#include <typeindex>

#include <QProgressBar>
#include <QTimer>

#include <algorithm>
#include <fstream>

namespace shell_test {

// The document commands over real project files of the product.
using ProjectFileTest = ProductTest;

TEST_F(ProjectFileTest, SaveOpenAndExportAProject) {
  auto& ui = StartProduct();
  ui.AppNewActionExecute();
  auto site = std::make_shared<ConstructionSite>("Quay", "");
  product->GetDocument()->AddItem(site);
  const auto saved = folder / "quay.cvx";
  choices = {saved.string()};
  ui.AppSaveAsDefaultFileActionExecute();
  ASSERT_TRUE(std::filesystem::exists(saved));
  // Closing drops the document from memory, so the item found after opening can only have come
  // from the file.
  ui.AppCloseActionExecute();
  ASSERT_FALSE(product->GetDocument());

  choices = {saved.string()};
  ui.AppOpenActionExecute();
  ASSERT_TRUE(product->GetDocument());
  ASSERT_TRUE(product->GetDocument()->FindItem("Quay"));
  EXPECT_EQ(ui.DocumentStatusText(), "quay.cvx");

  // Export: the whole project as XML in another file; the open project keeps its own file.
  product->GetDocument()->SetModified(true);
  const auto exported = folder / "quay.xml";
  choices = {exported.string()};
  ui.ExportExecute();
  EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].text);
  ASSERT_TRUE(std::filesystem::exists(exported));
  // An export is not a save: the document's path stays on the first file and its modified mark
  // stays set.
  EXPECT_EQ(product->GetDocument()->Path(), saved);
  EXPECT_TRUE(product->GetDocument()->IsModified());
  // Reads the export into a separate document, so its items can be compared with those still open.
  const auto copy = product->CreateDocumentFrom(exported);
  ASSERT_TRUE(copy);
  EXPECT_TRUE(copy->FindItem("Quay"));
  EXPECT_EQ(copy->Items().size(), product->GetDocument()->Items().size());
}

TEST_F(ProjectFileTest, EveryInspectedKindIsRegisteredAndASelectedItemFillsTheGrid) {
  const auto keys = Corvale::App::InspectorKeys();
  // Positions as well as the count are fixed here: 67 keys run from 0 to 66, which puts the last
  // one straight after position 65.
  ASSERT_EQ(keys.size(), 67u);
  EXPECT_EQ(keys.front(), "Morrowfell::ConstructionSite");
  EXPECT_EQ(keys[27], "Morrowfell::Gravel");
  EXPECT_EQ(keys[64], "Morrowfell::Corvale::Stage");
  EXPECT_EQ(keys[65], "Morrowfell::Corvale::Validation");
  EXPECT_EQ(keys.back(), "Morrowfell::Corvale::BearingULS");
  product->RegisterInspectors();
  for (const auto& key : keys) EXPECT_TRUE(InspectorFactory::Instance().IsRegistered(key)) << key;

  auto& ui = StartProduct();
  ui.AppNewActionExecute();
  auto site = std::make_shared<ConstructionSite>("Quay", "");
  product->GetDocument()->AddItem(site);
  // The signal alone must fill the grid and the selected item's text; the test does not call the
  // pane itself.
  SignalManager::Instance().ItemSelected(site);
  EXPECT_GT(ui.PropertyInspector()->Model()->rowCount(), 0);
  EXPECT_EQ(ui.SelectedItemText(), "Quay");
}

TEST_F(ProjectFileTest, EachItemKindIsShownByItsOwnInspectorAndUnregisteredKindsAreReported) {
  product->RegisterInspectors();
  auto& ui = StartProduct();
  ui.AppNewActionExecute();
  struct Case {
    std::shared_ptr<Item> item;
    std::type_index inspector;
  };
  const std::type_index footing(typeid(FootingInspector)), action(typeid(ActionInspector)),
      surcharge(typeid(SurchargeInspector)), ground(typeid(GroundInspector)), water(typeid(WaterTableInspector)),
      borehole(typeid(BoreholeInspector)), calculation(typeid(CalculationInspector));
  // Twenty kinds share seven inspectors. Soil layers, rigid layers and penetration tests, for
  // example, are all shown by the borehole inspector.
  const std::vector<Case> cases{
      {std::make_shared<PadFooting>("Pad", ""), footing},
      {std::make_shared<StripFooting>("Strip", ""), footing},
      {std::make_shared<CircularFooting>("Circle", ""), footing},
      {std::make_shared<ForceAction>("Force", ""), action},
      {std::make_shared<MomentAction>("Moment", ""), action},
      {std::make_shared<CombinationOfActions>("Combination", ""), action},
      {std::make_shared<CustomUniformSurcharge>("Custom", ""), surcharge},
      {std::make_shared<HighwaySurcharge>("Highway", ""), surcharge},
      {std::make_shared<RailwaySurcharge>("Railway", ""), surcharge},
      {std::make_shared<FootpathSurcharge>("Footpath", ""), surcharge},
      {std::make_shared<BuildingSurcharge>("Building", ""), surcharge},
      {std::make_shared<PlaneGround>("Ground"), ground},
      {std::make_shared<GroundWaterTable>("Ground water"), water},
      {std::make_shared<StandingWaterTable>("Standing water"), water},
      {std::make_shared<LinearSeepageWaterTable>("Seepage"), water},
      {std::make_shared<Borehole>("Borehole", ""), borehole},
      {std::make_shared<SoilLayer>("Soil layer", ""), borehole},
      {std::make_shared<RigidLayer>("Rigid layer", ""), borehole},
      {std::make_shared<StandardPenetrationTest>("SPT", ""), borehole},
      {std::make_shared<Corvale::Validation>("Check", std::weak_ptr<ConstructionStage>(),
                                             std::weak_ptr<DesignStandard>(), ""),
       calculation},
  };
  for (const Case& c : cases) {
    // Adds the item's name to any failure in this round, since all the cases share the same
    // checks.
    SCOPED_TRACE(c.item->Name());
    product->GetDocument()->AddItem(c.item);
    SignalManager::Instance().ItemSelected(c.item);
    ASSERT_TRUE(ui.PropertyInspector()->CurrentInspector());
    // Bound to a reference so that typeid below reports the inspector's actual class and not the
    // base class.
    const Inspector& shown = *ui.PropertyInspector()->CurrentInspector();
    EXPECT_EQ(std::type_index(typeid(shown)), c.inspector);
    EXPECT_EQ(CountSeverity(Message::critical), 0);
  }
  // Kinds an inspector visits but the program leaves unregistered.
  const std::vector<std::shared_ptr<Item>> unregistered{std::make_shared<SteppedGround>("Step"),
                                                        std::make_shared<SlopeFlowWaterTable>("Flow"),
                                                        std::make_shared<PerpLineSurcharge>("Line", "")};
  for (const auto& item : unregistered) {
    // Cleared for each item, so a count of one means that this selection was reported exactly
    // once.
    messages.clear();
    product->GetDocument()->AddItem(item);
    SignalManager::Instance().ItemSelected(item);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Internal error: no inspector has been registered for '" + ClassName(*item) + "'");
    // The grid must be emptied as well, so that no rows of the item selected before are taken for
    // this one's.
    EXPECT_EQ(ui.PropertyInspector()->Model()->rowCount(), 0);
  }
}

TEST_F(ProjectFileTest, WhileALargeProjectIsReadTheWindowRunsAndTheProgressBarMoves) {
  // Writes a minimal project with the given number of parties and returns its path. Each party
  // becomes one item, so 20 parties give 20 items.
  const auto write = [&](const std::string& name, int parties) {
    std::ofstream out(folder / name);
    out << "<Corvale version=\"1.0\"><ProjectInformation>";
    for (int i = 0; i < parties; ++i) out << "<Party name=\"P" << i << "\"/>";
    out << "</ProjectInformation></Corvale>\n";
    return (folder / name).string();
  };
  auto& ui = StartProduct();
  auto* bar = ui.findChild<QProgressBar*>("ProgressBar");
  ASSERT_NE(bar, nullptr);
  int maximum = 0;
  // The bar is back at rest by the time the command returns, so its range has to be noted while
  // values are changing. The largest maximum seen is kept.
  QObject::connect(bar, &QProgressBar::valueChanged, [&](int) { maximum = std::max(maximum, bar->maximum()); });
  // Ticks only when events are handled while the command runs.
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  // An interval of zero makes the timer fire whenever events are handled, so a single pass of the
  // event loop during the read is enough to count.
  timer.start(0);

  choices = {write("small.cvx", 20)};
  ui.AppOpenActionExecute();
  ASSERT_EQ(product->GetDocument()->Items().size(), 20u);
  // A project of 20 items is read in one go: no events are handled, and the bar never changes its
  // value.
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(maximum, 0);  // untouched

  choices = {write("large.cvx", 6000)};
  ui.AppOpenActionExecute();
  ASSERT_EQ(product->GetDocument()->Items().size(), 6000u);
  // With 6000 items the read lets events through, which the timer counts, and the bar runs on a
  // scale of 1000 before it returns to 0 of 100.
  EXPECT_GT(ticks, 0);
  EXPECT_EQ(maximum, 1000);
  EXPECT_EQ(bar->value(), 0);  // back at rest once read
  EXPECT_EQ(bar->maximum(), 100);
  EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].text);
}

}  // namespace shell_test
