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
  OnExecute("AppAboutAction", [this] { AppAboutActionExecute(); });
  ClipboardHandler::Instance().SetApplication(app_);
  // The edit commands work on the project tree's selection, and only while the tree is on show.
  auto tree_shown = [this] { return layout_.Visible(DockPanelId::project_manager); };
  auto item_command = [this, tree_shown](const char* name, std::function<void(std::shared_ptr<Item>)> run) {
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
  item_command("ClipboardCutAction", [](std::shared_ptr<Item> item) { ClipboardHandler::Instance().CutItem(item); });
  item_command("ClipboardCopyAction", [](std::shared_ptr<Item> item) { ClipboardHandler::Instance().CopyItem(item); });
  item_command("DuplicateAction", [this](std::shared_ptr<Item> item) {
    if (const auto document = app_->GetDocument()) document->Duplicate(item);
  });
  item_command("DeleteAction", [this](std::shared_ptr<Item> item) {
    if (const auto document = app_->GetDocument()) document->RemoveItem(item, app_, nullptr);
  });
  OnExecute("ClipboardPasteAction", [this, tree_shown] {
    if (tree_shown()) ClipboardHandler::Instance().PasteItem();
  });
  OnUpdate("ClipboardPasteAction", [this, tree_shown](QAction& a) {
    a.setEnabled(tree_shown() && app_->GetDocument() && ClipboardHandler::Instance().CanPaste());
  });
}

void TMfApplicationUI::WireScenarioCommands() {
  // Navigation.
  auto navigate = [this](const char* name, void (ScenariosDocument::*select)()) {
    OnExecute(name, [this, select] {
      if (const auto document = ScenarioDocument()) ((*document).*select)();
    });
  };
  navigate("FirstScenarioAction", &ScenariosDocument::SelectFirstScenario);
  navigate("PreviousScenarioAction", &ScenariosDocument::SelectPreviousScenario);
  navigate("NextScenarioAction", &ScenariosDocument::SelectNextScenario);
  navigate("LastScenarioAction", &ScenariosDocument::SelectLastScenario);
  OnExecute("CurrentScenarioAction", [this] {
    const auto document = ScenarioDocument();
    if (!document) return;
    if (const auto scenario = document->CurrentScenario()) SignalManager::Instance().ItemSelected(scenario);
  });
  OnUpdate("FirstScenarioAction", [this](QAction& a) {
    const auto document = ScenarioDocument();
    a.setEnabled(document && document->HasScenario() && document->CurrentScenario() != document->FirstScenario());
  });
  OnUpdate("LastScenarioAction", [this](QAction& a) {
    const auto document = ScenarioDocument();
    a.setEnabled(document && document->HasScenario() && document->CurrentScenario() != document->LastScenario());
  });
  OnUpdate("PreviousScenarioAction", [this](QAction& a) {
    const auto document = ScenarioDocument();
    a.setEnabled(document && document->PreviousScenario() != nullptr);
  });
  OnUpdate("NextScenarioAction", [this](QAction& a) {
    const auto document = ScenarioDocument();
    a.setEnabled(document && document->NextScenario() != nullptr);
  });
  auto current_exists = [this](QAction& a) {
    const auto document = ScenarioDocument();
    a.setEnabled(document && document->CurrentScenario() != nullptr);
  };
  for (const char* name :
       {"CurrentScenarioAction", "ScheduleAllAction", "ValidateAllAction", "RunAllAction", "RerunAllAction"}) {
    OnUpdate(name, current_exists);
  }

  // The selected calculation.
  const std::pair<const char*, int> calculation_texts[] = {{"ScheduleCalculationAction", 9525},
                                                           {"ValidateCalculationAction", 9526},
                                                           {"RunCalculationAction", 9527},
                                                           {"RerunCalculationAction", 9528}};
  for (const auto& [name, text] : calculation_texts) {
    OnUpdate(name, [this, text = text](QAction& a) { UpdateCalculationAction(a, text); });
  }
  OnExecute("ScheduleCalculationAction", [this] {
    const auto calculation = SelectedCalculation();
    if (!calculation) return;
    calculation->Schedule();
    SignalManager::Instance().ItemChanged(calculation);
  });
  OnExecute("ValidateCalculationAction", [this] {
    const auto calculation = SelectedCalculation();
    if (!calculation) return;
    calculation->Validate();
    ShowDockPanel(DockPanelId::message_board);
  });
  OnExecute("RunCalculationAction", [this] {
    const auto calculation = SelectedCalculation();
    if (!calculation) return;
    calculation->Run(true);
    ArrangeDesktop(check);
  });
  OnExecute("RerunCalculationAction", [this] {
    const auto calculation = SelectedCalculation();
    if (!calculation) return;
    calculation->Rerun();
    ArrangeDesktop(check);
  });

  // The current scenario.
  const std::pair<const char*, int> scenario_texts[] = {{"ScheduleScenarioAction", 9529},
                                                        {"ValidateScenarioAction", 9530},
                                                        {"RunScenarioAction", 9531},
                                                        {"RerunScenarioAction", 9532}};
  for (const auto& [name, text] : scenario_texts) {
    OnUpdate(name, [this, text = text](QAction& a) { UpdateScenarioAction(a, text); });
  }
  OnExecute("ScheduleScenarioAction", [this] {
    if (const auto document = ScenarioDocument()) document->ScheduleCurrent();
  });
  OnExecute("ValidateScenarioAction", [this] {
    const auto document = ScenarioDocument();
    if (!document) return;
    document->ValidateCurrent();
    ShowDockPanel(DockPanelId::message_board);
  });
  OnExecute("RunScenarioAction", [this] { BuildScenarios(&ScenariosDocument::BuildCurrent); });
  OnExecute("RerunScenarioAction", [this] { BuildScenarios(&ScenariosDocument::RebuildCurrent); });

  // All scenarios. Scheduling them all has nothing to do.
  OnExecute("ScheduleAllAction", [] {});
  OnExecute("ValidateAllAction", [this] {
    const auto document = ScenarioDocument();
    if (!document) return;
    document->ValidateAll();
    ShowDockPanel(DockPanelId::message_board);
  });
  OnExecute("RunAllAction", [this] { BuildScenarios(&ScenariosDocument::BuildAll); });
  OnExecute("RerunAllAction", [this] { BuildScenarios(&ScenariosDocument::RebuildAll); });
}

}  // namespace Morrowfell
