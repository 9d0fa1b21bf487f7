// The Scenario and Build commands: moving between scenarios and scheduling, validating and running
// calculations, the current scenario or all of them.
#include <shell/TMfApplicationUI.h>
#include <shell/AboutBox.h>
#include <services/ClipboardHandler.h>
#include <services/TagReplacement.h>

#include <panes/TMfProjectManager.h>

#include <scenarios/Scenario.h>
#include <scenarios/ScenarioCommand.h>
#include <scenarios/ScenariosDLL.h>
#include <scenarios/ScenariosDocument.h>

#include <morrowfell/SignalManager.h>

namespace Morrowfell {

std::shared_ptr<ScenariosDocument> TMfApplicationUI::ScenarioDocument() const {
  return std::dynamic_pointer_cast<ScenariosDocument>(app_->GetDocument());
}

std::shared_ptr<ScenarioCommand> TMfApplicationUI::SelectedCalculation() const {
  return std::dynamic_pointer_cast<ScenarioCommand>(project_manager_->SelectedItem());
}

void TMfApplicationUI::UpdateCalculationAction(QAction& action, int text) {
  const auto calculation = SelectedCalculation();
  std::string caption = ScenariosDLL::Instance().LoadString(text);
  SubstituteTag(caption, "<Calculation/>", calculation ? calculation->Name() : std::string());
  SetCaption(action, QString::fromStdString(caption));
  action.setEnabled(calculation != nullptr);
}

void TMfApplicationUI::UpdateScenarioAction(QAction& action, int text) {
  const auto document = ScenarioDocument();
  const auto scenario = document ? document->CurrentScenario() : nullptr;
  // Without a current scenario the caption names none, rather than showing its placeholder.
  std::string caption = ScenariosDLL::Instance().LoadString(text);
  SubstituteTag(caption, "<Scenario/>", scenario ? scenario->Name() : std::string());
  SetCaption(action, QString::fromStdString(caption));
  action.setEnabled(document && document->CanBuild());
}

void TMfApplicationUI::BuildScenarios(void (ScenariosDocument::*build)()) {
  const auto document = ScenarioDocument();
  if (!document) return;
  ((*document).*build)();
  // The first finished calculation in the document's order is the one the results show. The
  // program's calculations are validations, which are scenario commands but no Calculation.
  for (const auto& item : document->Items()) {
    const auto calculation = std::dynamic_pointer_cast<ScenarioCommand>(item);
    if (calculation && calculation->State() == Command::done) {
      SignalManager::Instance().ItemSelected(calculation);
      break;
    }
  }
  ArrangeDesktop(check);
}

void TMfApplicationUI::AppAboutActionExecute() {
  Corvale::AboutBox box(app_, 23);
  box.Execute();
}

void TMfApplicationUI::WireEditCommands() {
  OnExecute(CommandId::AppAboutAction, [this] { AppAboutActionExecute(); });
  ClipboardHandler::Instance().SetApplication(app_);
  // The edit commands work on the project tree's selection, and only while the tree is on show.
  auto tree_shown = [this] { return layout_.Visible(DockPanelId::project_manager); };
  auto item_command = [this, tree_shown](CommandId name, std::function<void(std::shared_ptr<Item>)> run) {
    OnExecute(name, [this, tree_shown, run] {
      if (!tree_shown()) return;
      if (const auto item = project_manager_->SelectedItem()) run(item);
    });
    OnUpdate(name, [this, tree_shown](QAction& a) {
      if (!tree_shown()) {
        a.setEnabled(false);
        return;
      }
      project_manager_->EditItemActionUpdate(&a);
    });
  };
  item_command(CommandId::ClipboardCutAction,
               [](std::shared_ptr<Item> item) { ClipboardHandler::Instance().CutItem(item); });
  item_command(CommandId::ClipboardCopyAction,
               [](std::shared_ptr<Item> item) { ClipboardHandler::Instance().CopyItem(item); });
  item_command(CommandId::DuplicateAction, [this](std::shared_ptr<Item> item) {
    if (const auto document = app_->GetDocument()) document->Duplicate(item);
  });
  item_command(CommandId::DeleteAction, [this](std::shared_ptr<Item> item) {
    if (const auto document = app_->GetDocument()) document->RemoveItem(item, app_, nullptr);
  });
  OnExecute(CommandId::ClipboardPasteAction, [this, tree_shown] {
    if (tree_shown()) ClipboardHandler::Instance().PasteItem();
  });
  OnUpdate(CommandId::ClipboardPasteAction, [this, tree_shown](QAction& a) {
    a.setEnabled(tree_shown() && app_->GetDocument() && ClipboardHandler::Instance().CanPaste());
  });
}

void TMfApplicationUI::WireScenarioCommands() {
  // Navigation.
  auto navigate = [this](CommandId name, void (ScenariosDocument::*select)()) {
    OnExecute(name, [this, select] {
      if (const auto document = ScenarioDocument()) ((*document).*select)();
    });
  };
  navigate(CommandId::FirstScenarioAction, &ScenariosDocument::SelectFirstScenario);
  navigate(CommandId::PreviousScenarioAction, &ScenariosDocument::SelectPreviousScenario);
  navigate(CommandId::NextScenarioAction, &ScenariosDocument::SelectNextScenario);
  navigate(CommandId::LastScenarioAction, &ScenariosDocument::SelectLastScenario);
  OnExecute(CommandId::CurrentScenarioAction, [this] {
    const auto document = ScenarioDocument();
    if (!document) return;
    if (const auto scenario = document->CurrentScenario()) SignalManager::Instance().ItemSelected(scenario);
  });
  OnUpdate(CommandId::FirstScenarioAction, [this](QAction& a) {
    const auto document = ScenarioDocument();
    a.setEnabled(document && document->HasScenario() && document->CurrentScenario() != document->FirstScenario());
  });
  OnUpdate(CommandId::LastScenarioAction, [this](QAction& a) {
    const auto document = ScenarioDocument();
    a.setEnabled(document && document->HasScenario() && document->CurrentScenario() != document->LastScenario());
  });
  OnUpdate(CommandId::PreviousScenarioAction, [this](QAction& a) {
    const auto document = ScenarioDocument();
    a.setEnabled(document && document->PreviousScenario() != nullptr);
  });
  OnUpdate(CommandId::NextScenarioAction, [this](QAction& a) {
    const auto document = ScenarioDocument();
    a.setEnabled(document && document->NextScenario() != nullptr);
  });
  auto current_exists = [this](QAction& a) {
    const auto document = ScenarioDocument();
    a.setEnabled(document && document->CurrentScenario() != nullptr);
  };
  for (CommandId name : {CommandId::CurrentScenarioAction, CommandId::ScheduleAllAction, CommandId::ValidateAllAction,
                         CommandId::RunAllAction, CommandId::RerunAllAction}) {
    OnUpdate(name, current_exists);
  }

  // The selected calculation.
  const std::pair<CommandId, int> calculation_texts[] = {{CommandId::ScheduleCalculationAction, 9525},
                                                         {CommandId::ValidateCalculationAction, 9526},
                                                         {CommandId::RunCalculationAction, 9527},
                                                         {CommandId::RerunCalculationAction, 9528}};
  for (const auto& [name, text] : calculation_texts) {
    OnUpdate(name, [this, text = text](QAction& a) { UpdateCalculationAction(a, text); });
  }
  OnExecute(CommandId::ScheduleCalculationAction, [this] {
    const auto calculation = SelectedCalculation();
    if (!calculation) return;
    calculation->Schedule();
    SignalManager::Instance().ItemChanged(calculation);
  });
  OnExecute(CommandId::ValidateCalculationAction, [this] {
    const auto calculation = SelectedCalculation();
    if (!calculation) return;
    calculation->Validate();
    ShowDockPanel(DockPanelId::message_board);
  });
  OnExecute(CommandId::RunCalculationAction, [this] {
    const auto calculation = SelectedCalculation();
    if (!calculation) return;
    calculation->Run(true);
    ArrangeDesktop(check);
  });
  OnExecute(CommandId::RerunCalculationAction, [this] {
    const auto calculation = SelectedCalculation();
    if (!calculation) return;
    calculation->Rerun();
    ArrangeDesktop(check);
  });

  // The current scenario.
  const std::pair<CommandId, int> scenario_texts[] = {{CommandId::ScheduleScenarioAction, 9529},
                                                      {CommandId::ValidateScenarioAction, 9530},
                                                      {CommandId::RunScenarioAction, 9531},
                                                      {CommandId::RerunScenarioAction, 9532}};
  for (const auto& [name, text] : scenario_texts) {
    OnUpdate(name, [this, text = text](QAction& a) { UpdateScenarioAction(a, text); });
  }
  OnExecute(CommandId::ScheduleScenarioAction, [this] {
    if (const auto document = ScenarioDocument()) document->ScheduleCurrent();
  });
  OnExecute(CommandId::ValidateScenarioAction, [this] {
    const auto document = ScenarioDocument();
    if (!document) return;
    document->ValidateCurrent();
    ShowDockPanel(DockPanelId::message_board);
  });
  OnExecute(CommandId::RunScenarioAction, [this] { BuildScenarios(&ScenariosDocument::BuildCurrent); });
  OnExecute(CommandId::RerunScenarioAction, [this] { BuildScenarios(&ScenariosDocument::RebuildCurrent); });

  // All scenarios. Scheduling them all has nothing to do.
  OnExecute(CommandId::ScheduleAllAction, [] {});
  OnExecute(CommandId::ValidateAllAction, [this] {
    const auto document = ScenarioDocument();
    if (!document) return;
    document->ValidateAll();
    ShowDockPanel(DockPanelId::message_board);
  });
  OnExecute(CommandId::RunAllAction, [this] { BuildScenarios(&ScenariosDocument::BuildAll); });
  OnExecute(CommandId::RerunAllAction, [this] { BuildScenarios(&ScenariosDocument::RebuildAll); });
}

}  // namespace Morrowfell
