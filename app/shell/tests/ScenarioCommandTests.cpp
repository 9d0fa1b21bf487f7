#include "ShellFixture.h"

#include "../../ui/tests/IdleLoop.h"

#include <panes/TMfProjectManager.h>

#include <corvale/Document.h>
#include <corvale/Stage.h>
#include <corvale/Validation.h>

#include <scenarios/Calculation.h>

#include <QToolButton>
#include <QTreeWidgetItemIterator>

namespace shell_test {

namespace {

// A calculation that throws when it runs, for the runs where something fails.
class TrialCalculation : public Calculation {
 public:
  TrialCalculation(const std::string& name, std::weak_ptr<ConstructionStage> stage, bool fails = false)
      : Calculation(name, false, std::move(stage), {}, false, ""), fails_(fails) {}
  TrialCalculation(const TrialCalculation&) = default;
  std::string Description() const override { return "Trying " + Name(); }
  void Execute() override {
    if (fails_) throw Error("the trial of " + Name() + " broke");
  }
  std::string Type() const override { return "Trial"; }
  std::string Category() const override { return "Trials"; }
  BitmapResource TypeImage(bool) const override { return {}; }
  BitmapResource CategoryImage(bool) const override { return {}; }
  Item* Clone() const override { return new TrialCalculation(*this); }
  void Copy(const Item&) override {}

 private:
  bool fails_;
};

class ScenarioCommandTest : public ShellTest {
 protected:
  std::shared_ptr<Corvale::Stage> s1 = std::make_shared<Corvale::Stage>("Excavation", false, "");
  std::shared_ptr<Corvale::Stage> s2 = std::make_shared<Corvale::Stage>("Loading", false, "");
  std::shared_ptr<Corvale::Stage> s3 = std::make_shared<Corvale::Stage>("Service", false, "");
  std::shared_ptr<Corvale::Document> document;
  std::vector<std::string> selected;
  boost::signals2::scoped_connection selection;

  TMfApplicationUI& Open() {
    app->make_document = [this] {
      document = std::make_shared<Corvale::Document>();
      return document;
    };
    auto& ui = Start();
    ui.AppNewActionExecute();
    document->AddItem(s1);
    document->AddItem(s2);
    document->AddItem(s3);
    document->SelectFirstScenario();
    // Items added behind the core's back reach the tree with a rebuild.
    ui.ProjectManager()->RefreshTree();
    selection = SignalManager::Instance().ConnectToItemSelected(
        [this](ItemSignalPtr item) { selected.push_back(item ? item->Name() : "<none>"); });
    return ui;
  }

  template <class T>
  std::shared_ptr<T> Added(std::shared_ptr<T> calculation) {
    document->AddItem(calculation);
    SignalManager::Instance().ItemCreated(calculation);
    return calculation;
  }
  std::shared_ptr<TrialCalculation> Add(const std::string& name, const std::shared_ptr<Corvale::Stage>& stage,
                                        bool fails = false) {
    return Added(std::make_shared<TrialCalculation>(name, stage, fails));
  }
  // The program's own kind of calculation.
  std::shared_ptr<Corvale::Validation> AddValidation(const std::string& name,
                                                     const std::shared_ptr<Corvale::Stage>& stage) {
    return Added(std::make_shared<Corvale::Validation>(name, stage, std::weak_ptr<DesignStandard>(), ""));
  }

  // Selects the item's node in the project tree.
  void Pick(TMfApplicationUI& ui, const std::shared_ptr<Item>& item) {
    auto* tree = ui.ProjectManager();
    for (QTreeWidgetItemIterator it(tree->TreeControl()); *it; ++it) {
      tree->TreeControl()->setCurrentItem(*it);
      if (tree->SelectedItem() == item) return;
    }
    FAIL() << "no node for " << item->Name();
  }

  void Update(TMfApplicationUI& ui) { ui.Updater().UpdateActions(); }
  bool Enabled(TMfApplicationUI& ui, CommandId name) { return ui.Action(name)->isEnabled(); }
  QString Caption(TMfApplicationUI& ui, CommandId name) { return ui.Action(name)->text(); }
  // What the action's button on the ribbon reads.
  QString ButtonText(TMfApplicationUI& ui, CommandId name) {
    for (auto* button : ui.Ribbon()->findChildren<QToolButton*>()) {
      if (button->defaultAction() == ui.Action(name)) return button->text();
    }
    return "(no button)";
  }
};

}  // namespace

TEST_F(ScenarioCommandTest, NavigationFollowsTheEndsOfTheScenarioList) {
  auto& ui = Open();
  struct Case {
    std::optional<CommandId> step;
    std::string current;
    bool first, previous, next, last;
  };
  const Case cases[] = {
      {std::nullopt, "Excavation", false, false, true, true},
      {CommandId::NextScenarioAction, "Loading", true, true, true, true},
      {CommandId::LastScenarioAction, "Service", true, true, false, false},
      {CommandId::PreviousScenarioAction, "Loading", true, true, true, true},
      {CommandId::FirstScenarioAction, "Excavation", false, false, true, true},
  };
  for (const auto& c : cases) {
    if (c.step) ui.Action(*c.step)->trigger();
    Update(ui);
    ASSERT_TRUE(document->CurrentScenario());
    EXPECT_EQ(document->CurrentScenario()->Name(), c.current) << (c.step ? CommandName(*c.step) : "start");
    EXPECT_EQ(Enabled(ui, CommandId::FirstScenarioAction), c.first) << c.current;
    EXPECT_EQ(Enabled(ui, CommandId::PreviousScenarioAction), c.previous) << c.current;
    EXPECT_EQ(Enabled(ui, CommandId::NextScenarioAction), c.next) << c.current;
    EXPECT_EQ(Enabled(ui, CommandId::LastScenarioAction), c.last) << c.current;
    EXPECT_TRUE(Enabled(ui, CommandId::CurrentScenarioAction));
  }
  selected.clear();
  ui.Action(CommandId::CurrentScenarioAction)->trigger();
  EXPECT_EQ(selected, std::vector<std::string>{"Excavation"});
}

TEST_F(ScenarioCommandTest, WithoutAScenarioDocumentEverythingIsOffAndDoesNothing) {
  auto& ui = Start();
  ui.AppNewActionExecute();  // a plain document
  Update(ui);
  for (CommandId name : {CommandId::FirstScenarioAction, CommandId::PreviousScenarioAction,
                         CommandId::CurrentScenarioAction, CommandId::NextScenarioAction, CommandId::LastScenarioAction,
                         CommandId::ScheduleScenarioAction, CommandId::RunScenarioAction, CommandId::ValidateAllAction,
                         CommandId::RunAllAction, CommandId::RunCalculationAction}) {
    EXPECT_FALSE(Enabled(ui, name)) << name;
    ui.Action(name)->trigger();
  }
  EXPECT_EQ(ui.CurrentDesktop(), 2u);
  EXPECT_TRUE(messages.empty());
}

// Without explicit updates: the states follow what the hub announces at the next idle moment, and an
// idle window runs no update pass at all.
TEST_F(ScenarioCommandTest, StatesFollowTheHubAndAnIdleWindowRunsNoPass) {
  auto& ui = Open();
  auto& updater = ui.Updater();
  // Runs the event loop until the next pass, then a little longer.
  auto settle = [&] {
    EXPECT_TRUE(UI::Testing::NextPass(updater));
    UI::Testing::RunIdle(200);
  };
  auto& hub = SignalManager::Instance();
  // No pane's answer to a selection changes the list or drops the document's index.
  ASSERT_EQ(document->FindItem("Loading"), s2);
  const std::size_t builds = document->IndexBuilds();
  for (const auto& stage : {s2, s3, s1}) hub.ItemSelected(stage);
  EXPECT_EQ(document->FindItem("Service"), s3);
  EXPECT_EQ(document->IndexBuilds(), builds);
  settle();
  EXPECT_EQ(Caption(ui, CommandId::RunScenarioAction), "R&un Excavation");
  EXPECT_FALSE(Enabled(ui, CommandId::PreviousScenarioAction));
  EXPECT_TRUE(Enabled(ui, CommandId::LastScenarioAction));
  EXPECT_FALSE(Enabled(ui, CommandId::RunScenarioAction));

  const std::size_t idle = updater.Passes();
  UI::Testing::RunIdle(500);
  EXPECT_EQ(updater.Passes(), idle);

  auto trial = Add("Trial A", s1);  // announced as created
  settle();
  EXPECT_TRUE(Enabled(ui, CommandId::RunScenarioAction));

  hub.ItemSelected(s3);
  settle();
  EXPECT_EQ(Caption(ui, CommandId::RunScenarioAction), "R&un Service");
  EXPECT_FALSE(Enabled(ui, CommandId::NextScenarioAction));
  EXPECT_FALSE(Enabled(ui, CommandId::RunScenarioAction));

  trial->SetStage(s3);
  hub.ItemChanged(trial);
  settle();
  EXPECT_TRUE(Enabled(ui, CommandId::RunScenarioAction));

  auto s4 = std::make_shared<Corvale::Stage>("Backfill", false, "");
  document->AddItem(s4);
  hub.ItemCreated(s4);  // the project tree selects what is created: the new stage is current
  settle();
  EXPECT_EQ(Caption(ui, CommandId::RunScenarioAction), "R&un Backfill");
  EXPECT_FALSE(Enabled(ui, CommandId::NextScenarioAction));
  EXPECT_TRUE(Enabled(ui, CommandId::PreviousScenarioAction));

  // Announced as destroyed; the project tree selects the stage before it, now the last.
  document->RemoveItem(s4);
  settle();
  EXPECT_EQ(Caption(ui, CommandId::RunScenarioAction), "R&un Service");
  EXPECT_TRUE(Enabled(ui, CommandId::RunScenarioAction));
  EXPECT_FALSE(Enabled(ui, CommandId::NextScenarioAction));
  EXPECT_FALSE(Enabled(ui, CommandId::LastScenarioAction));
}

TEST_F(ScenarioCommandTest, CalculationCaptionsNameTheSelectionAndAreOffWithoutOne) {
  auto& ui = Open();
  auto validation = AddValidation("Validation 1", s1);
  ui.ProjectManager()->TreeControl()->setCurrentItem(nullptr);
  Update(ui);
  EXPECT_EQ(Caption(ui, CommandId::ScheduleCalculationAction), "&Schedule ");
  EXPECT_EQ(Caption(ui, CommandId::RerunCalculationAction), "R&erun ");
  for (CommandId name : {CommandId::ScheduleCalculationAction, CommandId::ValidateCalculationAction,
                         CommandId::RunCalculationAction, CommandId::RerunCalculationAction}) {
    EXPECT_FALSE(Enabled(ui, name)) << name;
  }
  Pick(ui, validation);
  Update(ui);
  EXPECT_EQ(Caption(ui, CommandId::ScheduleCalculationAction), "&Schedule Validation 1");
  EXPECT_EQ(Caption(ui, CommandId::RunCalculationAction), "&Run Validation 1");
  EXPECT_EQ(ButtonText(ui, CommandId::RunCalculationAction), "&Run Validation 1");
  EXPECT_TRUE(Enabled(ui, CommandId::RunCalculationAction));
  // A stage is no calculation.
  Pick(ui, s2);
  Update(ui);
  EXPECT_FALSE(Enabled(ui, CommandId::RunCalculationAction));
}

TEST_F(ScenarioCommandTest, ScenarioCaptionsNameTheCurrentScenarioAndNeedSomethingToBuild) {
  auto& ui = Open();
  Update(ui);
  EXPECT_EQ(Caption(ui, CommandId::RunScenarioAction), "R&un Excavation");
  EXPECT_EQ(Caption(ui, CommandId::RerunScenarioAction), "Rerun Excavation");
  EXPECT_FALSE(Enabled(ui, CommandId::RunScenarioAction));  // nothing to build yet
  Add("Trial A", s1);
  Update(ui);
  EXPECT_TRUE(Enabled(ui, CommandId::RunScenarioAction));
  EXPECT_TRUE(Enabled(ui, CommandId::ScheduleAllAction));
  ui.Action(CommandId::NextScenarioAction)->trigger();
  Update(ui);
  EXPECT_EQ(Caption(ui, CommandId::ValidateScenarioAction), "V&alidate Loading");
  EXPECT_FALSE(Enabled(ui, CommandId::RunScenarioAction));
}

TEST_F(ScenarioCommandTest, WithoutACurrentScenarioTheCaptionsShowNoPlaceholder) {
  auto& ui = Start();
  Update(ui);  // no project at all
  EXPECT_EQ(Caption(ui, CommandId::RunScenarioAction), "R&un ");
  EXPECT_FALSE(Enabled(ui, CommandId::RunScenarioAction));
  app->make_document = [this] {
    document = std::make_shared<Corvale::Document>();
    return document;
  };
  ui.AppNewActionExecute();  // a project with no stage
  Update(ui);
  for (CommandId name : {CommandId::ScheduleScenarioAction, CommandId::ValidateScenarioAction,
                         CommandId::RunScenarioAction, CommandId::RerunScenarioAction}) {
    EXPECT_FALSE(Caption(ui, name).contains("<Scenario/>")) << name;
  }
  EXPECT_EQ(Caption(ui, CommandId::ScheduleScenarioAction), "S&chedule ");
  EXPECT_EQ(ButtonText(ui, CommandId::ScheduleScenarioAction), "S&chedule ");
}

TEST_F(ScenarioCommandTest, RunningSelectsTheFirstFinishedValidationAndShowsTheResults) {
  auto& ui = Open();
  auto broken = Add("Broken", s1, true);
  auto a = AddValidation("Validation 1", s1);
  auto b = AddValidation("Validation 2", s2);
  struct Case {
    CommandId command;
    std::vector<std::string> finished;
  };
  const Case cases[] = {{CommandId::RerunAllAction, {"Validation 1", "Validation 2"}},
                        {CommandId::RunAllAction, {"Validation 1", "Validation 2"}},
                        {CommandId::RerunScenarioAction, {"Validation 1"}},
                        {CommandId::RunScenarioAction, {"Validation 1"}}};
  for (const auto& c : cases) {
    // Run builds what is scheduled; Rerun builds everything.
    for (const auto& command : std::vector<std::shared_ptr<ScenarioCommand>>{broken, a, b}) {
      command->Reset();
      command->Schedule();
    }
    ui.ArrangeDesktop(1);
    selected.clear();
    ui.Action(c.command)->trigger();
    EXPECT_EQ(broken->State(), Command::failed) << c.command;
    std::vector<std::string> finished;
    for (const auto& validation : {a, b}) {
      if (validation->State() == Command::done) finished.push_back(validation->Name());
    }
    EXPECT_EQ(finished, c.finished) << c.command;
    EXPECT_EQ(selected, std::vector<std::string>{"Validation 1"}) << c.command;
    EXPECT_EQ(ui.CurrentDesktop(), 4u) << c.command;
  }
}

TEST_F(ScenarioCommandTest, RunningWithNothingFinishedLeavesTheSelectionButShowsTheResults) {
  auto& ui = Open();
  auto broken = Add("Broken", s1, true);
  ui.ArrangeDesktop(1);
  selected.clear();
  ui.Action(CommandId::RerunScenarioAction)->trigger();
  EXPECT_EQ(broken->State(), Command::failed);
  EXPECT_TRUE(selected.empty());
  EXPECT_EQ(ui.CurrentDesktop(), 4u);
}

TEST_F(ScenarioCommandTest, CalculationCommandsActOnTheSelectedCalculation) {
  auto& ui = Open();
  auto a = Add("Trial A", s1);
  Pick(ui, a);
  std::vector<std::string> changed;
  auto changes =
      SignalManager::Instance().ConnectToItemChanged([&](ItemSignalPtr item) { changed.push_back(item->Name()); });
  ui.Action(CommandId::ScheduleCalculationAction)->trigger();
  EXPECT_EQ(a->State(), Command::scheduled);
  EXPECT_EQ(changed, std::vector<std::string>{"Trial A"});
  ui.HideDockPanel(DockPanelId::message_board);
  ui.Action(CommandId::ValidateCalculationAction)->trigger();
  EXPECT_TRUE(ui.Layout().Visible(DockPanelId::message_board));
  ui.ArrangeDesktop(1);
  ui.Action(CommandId::RunCalculationAction)->trigger();
  EXPECT_EQ(a->State(), Command::done);
  EXPECT_EQ(ui.CurrentDesktop(), 4u);
  changes.disconnect();
}

}  // namespace shell_test
