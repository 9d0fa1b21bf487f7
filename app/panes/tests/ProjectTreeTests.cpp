/*
 * Checks the project tree, and the result tree it owns, against a real document. Tests open a
 * project, then change it through signals or through the tree's commands, and compare the node
 * texts, the selected item and the recorded announcements. Single-item signals are expected to
 * touch one node at once, while a paste defers its rebuild to the event loop, so those tests
 * deliver posted events before they look.
 */
#include "PaneFixture.h"

#include <dialogs/NameEditor.h>
#include <panes/TMfProjectManager.h>
#include <panes/TMfResultManager.h>

#include <services/ClipboardHandler.h>
#include <services/DragFormats.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>

namespace Morrowfell::Testing {
namespace {

class ProjectTreeTest : public PaneTest {
 protected:
  // The tree, its result tree and the clipboard handler each need the application; without the
  // last, copy and paste would have no project to work on.
  void SetUp() override {
    PaneTest::SetUp();
    tree = std::make_unique<TMfProjectManager>();
    tree->SetApplication(app);
    tree->ResultManager()->SetApplication(app);
    ClipboardHandler::Instance().SetApplication(app);
  }
  void TearDown() override {
    tree.reset();
    PaneTest::TearDown();
  }

  // Soil, action and stage interleaved: three kinds.
  void OpenFixture() {
    project = Open({clay, f1, stage, sand, f2});
    // Opening a project selects its last stage and announces that, so the record is emptied to let
    // tests count from zero.
    selected.clear();
  }

  std::string Kind(const Item& item) const { return item.Kind(); }
  std::string Text() const { return TreeText(*tree->TreeControl()); }
  // An item without a node gives a null node, which clears the current item instead of selecting
  // anything.
  void Pick(const std::shared_ptr<Item>& item) { tree->TreeControl()->setCurrentItem(tree->FindNode(item.get())); }
  // Takes the update method as a member pointer, so one helper serves all commands. A fresh action
  // is probed on each call, so no state carries over from an earlier probe.
  bool Enabled(void (TMfProjectManager::*update)(QAction*) const) const {
    QAction probe(nullptr);
    (tree.get()->*update)(&probe);
    return probe.isEnabled();
  }

  std::unique_ptr<TMfProjectManager> tree;
  std::shared_ptr<Corvale::Document> project;
  // The items are made anew for each test, since the test framework builds a new fixture object
  // every time; renaming one here cannot affect another test.
  std::shared_ptr<CustomCohesiveSoil> clay = std::make_shared<CustomCohesiveSoil>("Clay");
  std::shared_ptr<CustomCohesiveSoil> sand = std::make_shared<CustomCohesiveSoil>("Sand");
  std::shared_ptr<ForceAction> f1 = std::make_shared<ForceAction>("F1", "");
  std::shared_ptr<ForceAction> f2 = std::make_shared<ForceAction>("F2", "");
  std::shared_ptr<Corvale::Stage> stage = std::make_shared<Corvale::Stage>("Excavation", false, "");
};

TEST_F(ProjectTreeTest, GroupsItemsByKindInDocumentOrderAndUngroupsOnTheToggle) {
  EXPECT_EQ(Text(), "");
  OpenFixture();
  // "Sand" comes after the stage in the project but joins the group that "Clay" opened; inside a
  // group the project order holds.
  EXPECT_EQ(Text(), Kind(*clay) + "{Clay,Sand} " + Kind(*f1) + "{F1,F2} " + Kind(*stage) + "{Excavation}");
  QAction grouped(nullptr);
  tree->SortByGroupUpdate(&grouped);
  EXPECT_TRUE(grouped.isChecked());
  tree->SortByGroupExecute();
  EXPECT_EQ(Text(), "Clay F1 Excavation Sand F2");
  tree->SortByGroupUpdate(&grouped);
  EXPECT_FALSE(grouped.isChecked());
  // Items are still items without their groups.
  Pick(f2);
  EXPECT_EQ(tree->SelectedItem(), f2);
  EXPECT_TRUE(Enabled(&TMfProjectManager::EditItemActionUpdate));
  app->CloseDocument();
  EXPECT_EQ(Text(), "");
}

TEST_F(ProjectTreeTest, AGroupWhoseCaptionIsTheKindPlusOneCharacterTakesTheItems) {
  OpenFixture();
  QTreeWidgetItem* soils = tree->TreeControl()->topLevelItem(0);
  // The caption is altered by hand to the kind plus "s". The new soil must still find this group
  // rather than open a second one.
  soils->setText(0, QString::fromStdString(Kind(*clay) + "s"));
  auto silt = Create(std::make_shared<CustomCohesiveSoil>("Silt"));
  EXPECT_EQ(tree->FindNode(silt.get())->parent(), soils);
}

TEST_F(ProjectTreeTest, SignalsTouchOneNodeWithoutRebuildingTheTree) {
  OpenFixture();
  // Kept to compare addresses later: a rebuild would make new nodes, so finding the same pointer
  // shows that the tree was updated in place.
  QTreeWidgetItem* clay_node = tree->FindNode(clay.get());
  // Created: added under its group, selected and announced, with the new-node sound.
  auto silt = Create(std::make_shared<CustomCohesiveSoil>("Silt"));
  EXPECT_EQ(tree->FindNode(clay.get()), clay_node);
  EXPECT_EQ(Text(), Kind(*clay) + "{Clay,Sand,Silt} " + Kind(*f1) + "{F1,F2} " + Kind(*stage) + "{Excavation}");
  EXPECT_EQ(tree->SelectedItem(), silt);
  // One entry, although the test never selected anything: the tree itself chose the new item and
  // announced it once.
  EXPECT_EQ(selected, std::vector<std::string>{"Silt"});
  EXPECT_EQ(sounds, std::vector<int>{0});
  // Changed: only the text follows the new name.
  clay->Rename("Stiff clay");
  SignalManager::Instance().ItemChanged(clay);
  EXPECT_EQ(clay_node->text(0), "Stiff clay");
  // Renaming must not move the node to another group, so its parent is still the first one.
  EXPECT_EQ(tree->TreeControl()->indexOfTopLevelItem(clay_node->parent()), 0);
  // Destroyed: the node goes, an emptied group stays until the next rebuild.
  project->RemoveItem(stage);
  EXPECT_EQ(tree->FindNode(stage.get()), nullptr);
  // The last group has lost its only item, so its caption stands without braces; the explicit
  // refresh below then drops it.
  EXPECT_EQ(Text(), Kind(*clay) + "{Stiff clay,Sand,Silt} " + Kind(*f1) + "{F1,F2} " + Kind(*stage));
  tree->RefreshTree();
  EXPECT_EQ(Text(), Kind(*clay) + "{Stiff clay,Sand,Silt} " + Kind(*f1) + "{F1,F2}");
}

TEST_F(ProjectTreeTest, FollowsASelectionMadeElsewhereWithoutAnnouncingItAgain) {
  OpenFixture();
  SignalManager::Instance().ItemSelected(f2);
  EXPECT_EQ(tree->SelectedItem(), f2);
  // The recorder hears the test's own signal once. Had the tree announced the selection it took
  // over, "F2" would be listed twice.
  EXPECT_EQ(selected, std::vector<std::string>{"F2"});
  // A node picked in the tree is announced once.
  Pick(clay);
  EXPECT_EQ(selected, (std::vector<std::string>{"F2", "Clay"}));
  // A group node is no item: the item commands are off and act on nothing.
  tree->TreeControl()->setCurrentItem(tree->TreeControl()->topLevelItem(1));
  EXPECT_EQ(tree->SelectedItem(), nullptr);
  EXPECT_FALSE(Enabled(&TMfProjectManager::EditItemActionUpdate));
  EXPECT_TRUE(Enabled(&TMfProjectManager::NewActionUpdate));
  tree->DeleteActionExecute();
  // All five items are still there, so deleting with a group selected did not fall back on the
  // item picked before.
  EXPECT_EQ(project->Items().size(), 5u);
}

TEST_F(ProjectTreeTest, TheLastScenarioIsSelectedWhenAProjectOpens) {
  auto later = std::make_shared<Corvale::Stage>("Loading", false, "");
  project = Open({clay, stage, later});
  EXPECT_EQ(tree->SelectedItem(), later);
  EXPECT_EQ(selected.back(), "Loading");
}

TEST_F(ProjectTreeTest, CommandsActOnTheSelectedItem) {
  OpenFixture();
  // Properties asks for the item's properties.
  std::vector<std::string> editing;
  // Declared after the vector its callback fills, so it disconnects before that vector is
  // destroyed.
  boost::signals2::scoped_connection edit =
      SignalManager::Instance().ConnectToItemEditing([&](ItemSignalPtr item) { editing.push_back(item->Name()); });
  Pick(f1);
  tree->EditPropertiesActionExecute();
  EXPECT_EQ(editing, std::vector<std::string>{"F1"});
  // Duplicate selects and announces the copy.
  selected.clear();
  tree->DuplicateActionExecute();
  ASSERT_EQ(project->Items().size(), 6u);
  // The duplicate is appended as the sixth item and its name is chosen by the command, so the test
  // reads the name instead of assuming one. Holding the pointer also keeps the name readable after
  // the delete.
  const auto copy = project->Items().back();
  EXPECT_EQ(tree->SelectedItem(), copy);
  EXPECT_EQ(selected, std::vector<std::string>{copy->Name()});
  // Delete removes without asking.
  tree->DeleteActionExecute();
  EXPECT_EQ(project->FindItem(copy->Name()), nullptr);
  // Create asks for an item of the selected group's kind.
  std::vector<std::string> requested;
  boost::signals2::scoped_connection create =
      SignalManager::Instance().ConnectToCreateRequested([&](const std::string& name) { requested.push_back(name); });
  tree->TreeControl()->setCurrentItem(tree->TreeControl()->topLevelItem(0));
  tree->NewActionExecute();
  EXPECT_EQ(requested, std::vector<std::string>{Kind(*clay)});
}

TEST_F(ProjectTreeTest, RenameRunsTheNameEditorAndAnnouncesAConfirmedName) {
  OpenFixture();
  std::vector<std::string> changed;
  boost::signals2::scoped_connection watch =
      SignalManager::Instance().ConnectToItemChanged([&](ItemSignalPtr item) { changed.push_back(item->Name()); });
  bool accept = false;
  // Replaces the dialog's run with code that types a name and returns the chosen result, so no
  // window waits for input. "accept" is captured by reference, which lets one runner serve both
  // the rejected and the accepted try.
  NameEditor::SetRunner([&](TMfRenameBox& form) {
    form.NameEdit()->setText("Sand 2");
    return accept ? int(QDialog::Accepted) : int(QDialog::Rejected);
  });
  Pick(sand);
  tree->RenameActionExecute();
  EXPECT_TRUE(changed.empty());
  // The name was typed before the dialog was rejected, so it must not have reached the item.
  EXPECT_EQ(sand->Name(), "Sand");
  accept = true;
  tree->RenameActionExecute();
  // The runner is shared beyond this test and refers to local variables, so it is removed before
  // they go out of scope.
  NameEditor::SetRunner({});
  EXPECT_EQ(changed, std::vector<std::string>{"Sand 2"});
  EXPECT_EQ(tree->FindNode(sand.get())->text(0), "Sand 2");
}

TEST_F(ProjectTreeTest, SortingKeepsTheSelectedItemSelected) {
  OpenFixture();
  Pick(sand);
  tree->SortByNameActionExecute();
  EXPECT_EQ(tree->SelectedItem(), sand);
  tree->SortByGroupExecute();
  // Ungrouped after sorting, the names run in order across kinds; the project as opened would read
  // "Clay F1 Excavation Sand F2".
  EXPECT_EQ(Text(), "Clay Excavation F1 F2 Sand");
  EXPECT_EQ(tree->SelectedItem(), sand);
}

TEST_F(ProjectTreeTest, APasteRebuildsTheTreeOnceAfterTheCommand) {
  OpenFixture();
  Pick(f1);
  tree->CopyActionExecute();
  EXPECT_TRUE(Enabled(&TMfProjectManager::PasteActionUpdate));
  tree->PasteActionExecute();
  tree->PasteActionExecute();
  // Nothing yet: the rebuild waits for the event loop, and runs once.
  EXPECT_EQ(tree->FindNode(project->FindItem("F1 [1]").get()), nullptr);
  // Delivers the events waiting for the tree, which stands in for a turn of the event loop. Both
  // copies then appear in the group of "F1", numbered [1] and [2] because the plain name is taken.
  QCoreApplication::sendPostedEvents(tree.get());
  EXPECT_EQ(Text(),
            Kind(*clay) + "{Clay,Sand} " + Kind(*f1) + "{F1,F2,F1 [1],F1 [2]} " + Kind(*stage) + "{Excavation}");
}

TEST_F(ProjectTreeTest, CutTakesTheItemOutAndPasteBringsItBack) {
  OpenFixture();
  Pick(f2);
  tree->CutActionExecute();
  EXPECT_EQ(project->FindItem("F2"), nullptr);
  // The node goes at once, without posted events; it is the paste below that needs them.
  EXPECT_EQ(tree->FindNode(f2.get()), nullptr);
  tree->PasteActionExecute();
  QCoreApplication::sendPostedEvents(tree.get());
  // The cut freed the name, so the pasted item is found as "F2" with no number added.
  EXPECT_NE(project->FindItem("F2"), nullptr);
}

TEST_F(ProjectTreeTest, TextThatIsNoProjectIsOneMessageAndChangesNothing) {
  OpenFixture();
  for (const QByteArray& payload : {QByteArray("<not a project"), QByteArray("plain words ")}) {
    // The clipboard takes ownership of the data object, so it is not deleted here.
    auto* mime = new QMimeData;
    mime->setData(ClipboardHandler::format, payload);
    QGuiApplication::clipboard()->setMimeData(mime);
    messages.clear();
    tree->PasteActionExecute();
    // Lets a deferred rebuild run before the count, so a second message from there would be
    // noticed.
    QCoreApplication::sendPostedEvents(tree.get());
    EXPECT_EQ(project->Items().size(), 5u) << payload.toStdString();
    ASSERT_EQ(messages.size(), 1u) << payload.toStdString();
    EXPECT_EQ(messages[0].severity, Message::error);
  }
}

TEST_F(ProjectTreeTest, WithoutAProjectTheCommandsAreOff) {
  // "F1" is in no project and has no node, so nothing gets selected.
  Pick(f1);
  for (auto update : {&TMfProjectManager::EditItemActionUpdate, &TMfProjectManager::NewActionUpdate,
                      &TMfProjectManager::PasteActionUpdate, &TMfProjectManager::PrintActionUpdate}) {
    EXPECT_FALSE(Enabled(update));
  }
  // The commands are run although they are off: each has to return without effect when there is no
  // document.
  tree->DeleteActionExecute();
  tree->DuplicateActionExecute();
  tree->SortByNameActionExecute();
  tree->PasteActionExecute();
  EXPECT_EQ(Text(), "");
}

// The result tree: the calculations of the current stage, grouped by kind, with their states.
TEST_F(ProjectTreeTest, TheResultTreeShowsTheCurrentStagesCalculations) {
  auto other = std::make_shared<Corvale::Stage>("Loading", false, "");
  auto v1 = std::make_shared<Corvale::Validation>("Check A", stage, std::weak_ptr<DesignStandard>(), "");
  auto v2 = std::make_shared<Corvale::Validation>("Check B", stage, std::weak_ptr<DesignStandard>(), "");
  auto v3 = std::make_shared<Corvale::Validation>("Check C", other, std::weak_ptr<DesignStandard>(), "");
  project = Open({stage, other, v1, clay, v2, v3});
  // Opening left the last stage, "Loading", current. Going back to the first makes "Excavation"
  // the stage whose calculations are listed.
  project->SelectFirstScenario();
  TMfResultManager& results = *tree->ResultManager();
  results.RefreshResultTree();
  // "Check C" belongs to the other stage and the soil is no calculation, so two of the six items
  // remain.
  EXPECT_EQ(TreeText(results), Kind(*v1) + "{Check A,Check B}");
  EXPECT_EQ(results.FindNode(v1.get())->text(TMfResultManager::StateColumn), "Idle");
  // Selecting elsewhere moves the result tree's selection; selecting there announces nothing.
  selected.clear();
  SignalManager::Instance().ItemSelected(v2);
  EXPECT_EQ(results.SelectedItem(), v2);
  results.setCurrentItem(results.FindNode(v1.get()));
  // The single entry comes from the signal sent above; picking "Check A" in the result tree added
  // none.
  EXPECT_TRUE(selected == std::vector<std::string>{"Check B"});
  // Properties announces a change, not an edit.
  std::vector<std::string> changed;
  boost::signals2::scoped_connection watch =
      SignalManager::Instance().ConnectToItemChanged([&](ItemSignalPtr item) { changed.push_back(item->Name()); });
  results.EditPropertiesActionExecute();
  EXPECT_EQ(changed, std::vector<std::string>{"Check A"});
  // Closing keeps the groups, empty.
  app->CloseDocument();
  // The group caption stands without braces: its calculations are gone but the group is not,
  // unlike the project tree, which is empty after closing.
  EXPECT_EQ(TreeText(results), Kind(*v1));
}

}  // namespace
}  // namespace Morrowfell::Testing
