// The Scenario and Build commands: moving between scenarios and scheduling, validating and running
// calculations, the current scenario or all of them.
#include <shell/TMfApplicationUI.h>
#include <shell/AboutBox.h>
#include <services/ClipboardHandler.h>
#include <services/TagReplacement.h>

#include <panes/TMfMessageBoard.h>
#include <panes/TMfProjectManager.h>
#include <panes/TMfResultManager.h>
#include <shell/EditCommandTarget.h>

#include <scenarios/Scenario.h>
#include <scenarios/ScenarioCommand.h>
#include <scenarios/ScenariosDLL.h>
#include <scenarios/ScenariosDocument.h>

#include <morrowfell/SignalManager.h>

namespace Morrowfell {

// Carries the scenario, build and edit commands from the main window to the document, the selected
// item and the trees. WireScenarioCommands and WireEditCommands register the handlers, and each
// handler finds its subject afresh when it runs, so a null document or selection has to be
// expected there. Validating ends with the message board on show, while running and rerunning end
// on the check desktop. Captions that name a calculation or scenario are rebuilt at each update,
// so they follow the selection.
std::shared_ptr<ScenariosDocument> TMfApplicationUI::ScenarioDocument() const {
  return std::dynamic_pointer_cast<ScenariosDocument>(app_->GetDocument());
}

// The cast gives null both when nothing is selected and when the selected item is not a scenario
// command, so callers need only one test for either case.
std::shared_ptr<ScenarioCommand> TMfApplicationUI::SelectedCalculation() const {
  return std::dynamic_pointer_cast<ScenarioCommand>(project_manager_->SelectedItem());
}

// The text is loaded anew on each call because the tag is replaced inside the string. With no
// calculation selected the tag gives way to an empty name and the command is disabled.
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
  // Enabling depends on the document's own CanBuild, not on whether a scenario was found for the
  // caption. The document is tested first, so CanBuild is not called on null.
  action.setEnabled(document && document->CanBuild());
}

// Takes the build step as a member pointer so that running and rerunning, for the current scenario
// or all of them, share one sequence: build, select a finished calculation, then arrange the
// desktop. Without a document it does nothing, so callers need no test of their own.
void TMfApplicationUI::BuildScenarios(void (ScenariosDocument::*build)()) {
  const auto document = ScenarioDocument();
  if (!document) return;
  ((*document).*build)();
  // The first finished calculation in the document's order is the one the results show. The
  // program's calculations are validations, which are scenario commands but no Calculation.
  for (const auto& item : document->Items()) {
    const auto calculation = std::dynamic_pointer_cast<ScenarioCommand>(item);
    // Items that are not scenario commands cast to null and are passed over. Given A (not a
    // command), B (not done), C (done) and D (done), C is announced as selected and the loop stops
    // before D. If none is done, no selection is announced, but the check desktop is still
    // arranged.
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
  // The edit commands go to the handlers of the pane with the focus: the result tree or the message
  // board when they have it, the project tree otherwise. The trees' commands need their panel on show.
  auto target = std::make_shared<EditCommandTarget>(*project_manager_, *message_board_);
  // This one test covers both trees, because the result tree is reached through the project
  // manager and shares its panel. The lambda is copied into the handlers, so it may be a local
  // variable here.
  auto tree_shown = [this] { return layout_.Visible(DockPanelId::project_manager); };
  typedef void (TMfProjectManager::*TreeExecute)(QObject*);
  typedef void (TMfResultManager::*ResultExecute)(QObject*);
  typedef void (TMfProjectManager::*TreeUpdate)(QAction*) const;
  // One row for each edit command. The execute handlers of a tree share one signature and take the
  // action as sender, which is what lets a table of member pointers replace a separate handler for
  // each command.
  struct Route {
    CommandId id;
    TreeExecute tree;
    TreeUpdate tree_update;
    ResultExecute result;  // null: enabled like the others but does nothing there
  };
  const Route routes[] = {
      {CommandId::ClipboardCutAction, &TMfProjectManager::CutActionExecute, &TMfProjectManager::EditItemActionUpdate,
       &TMfResultManager::CutActionExecute},
      {CommandId::ClipboardCopyAction, &TMfProjectManager::CopyActionExecute, &TMfProjectManager::EditItemActionUpdate,
       &TMfResultManager::CopyActionExecute},
      {CommandId::ClipboardPasteAction, &TMfProjectManager::PasteActionExecute, &TMfProjectManager::PasteActionUpdate,
       &TMfResultManager::PasteActionExecute},
      {CommandId::DeleteAction, &TMfProjectManager::DeleteActionExecute, &TMfProjectManager::EditItemActionUpdate,
       &TMfResultManager::DeleteActionExecute},
      {CommandId::DuplicateAction, &TMfProjectManager::DuplicateActionExecute, &TMfProjectManager::EditItemActionUpdate,
       &TMfResultManager::DuplicateActionExecute},
      {CommandId::RenameAction, &TMfProjectManager::RenameActionExecute, &TMfProjectManager::EditItemActionUpdate,
       nullptr},
      {CommandId::EditPropertiesAction, &TMfProjectManager::EditPropertiesActionExecute,
       &TMfProjectManager::EditItemActionUpdate, &TMfResultManager::EditPropertiesActionExecute},
  };
  for (const Route& route : routes) {
    // The message board takes part in copying only. With the focus there, the other edit commands
    // do nothing and are shown disabled.
    const bool copy = route.id == CommandId::ClipboardCopyAction;
    // The row is captured by value because the table is local and gone when this method returns.
    // The target is a shared pointer, so all the edit handlers consult the same object.
    OnExecute(route.id, [this, route, target, tree_shown, copy] {
      // The pane is asked for at the moment of execution, so one shortcut can act on a different
      // pane each time, depending on where the focus is.
      switch (target->Current()) {
        case EditPane::message_board:
          if (copy) message_board_->CopyActionExecute(Action(route.id));
          return;
        case EditPane::result_tree:
          // The null test lets RenameAction stay in the table without a result handler; calling
          // through a null member pointer would be undefined behaviour.
          if (tree_shown() && route.result) (project_manager_->ResultManager()->*route.result)(Action(route.id));
          return;
        case EditPane::project_tree:
          if (tree_shown()) (project_manager_->*route.tree)(Action(route.id));
          return;
      }
    });
    OnUpdate(route.id, [this, route, target, tree_shown, copy](QAction& a) {
      switch (target->Current()) {
        // This case returns instead of breaking, which skips the panel test after the switch:
        // copying a message does not depend on the project manager being visible.
        case EditPane::message_board: a.setEnabled(copy && message_board_->Tree()->currentItem() != nullptr); return;
        case EditPane::result_tree:
          // Pasting is judged by the project manager's test even when the result tree has the
          // focus. The other commands ask the result manager.
          if (route.id == CommandId::ClipboardPasteAction) {
            project_manager_->PasteActionUpdate(&a);
          } else {
            project_manager_->ResultManager()->EditItemActionUpdate(&a);
          }
          break;
        case EditPane::project_tree: (project_manager_->*route.tree_update)(&a); break;
      }
      // Applied after the pane's own test so that it has the last word. It only ever switches a
      // command off, so with the panel visible the pane's answer stands.
      if (!tree_shown()) a.setEnabled(false);
    });
  }
}

void TMfApplicationUI::WireScenarioCommands() {
  // Navigation.
  auto navigate = [this](CommandId name, void (ScenariosDocument::*select)()) {
    // The member pointer is captured by value, which gives the four navigation commands one body.
    // With no scenarios document open the command does nothing.
    OnExecute(name, [this, select] {
      if (const auto document = ScenarioDocument()) ((*document).*select)();
    });
  };
  navigate(CommandId::FirstScenarioAction, &ScenariosDocument::SelectFirstScenario);
  navigate(CommandId::PreviousScenarioAction, &ScenariosDocument::SelectPreviousScenario);
  navigate(CommandId::NextScenarioAction, &ScenariosDocument::SelectNextScenario);
  navigate(CommandId::LastScenarioAction, &ScenariosDocument::SelectLastScenario);
  // Announces the current scenario as the selected item, without changing which scenario is
  // current. That brings the selection back to it after the user has selected something else.
  OnExecute(CommandId::CurrentScenarioAction, [this] {
    const auto document = ScenarioDocument();
    if (!document) return;
    if (const auto scenario = document->CurrentScenario()) SignalManager::Instance().ItemSelected(scenario);
  });
  OnUpdate(CommandId::FirstScenarioAction, [this](QAction& a) {
    const auto document = ScenarioDocument();
    // Compares the current scenario with the end of the list. With a single scenario, the first,
    // last and current are the same, so both this command and the one for the last scenario are
    // disabled; with the second of three current, both are enabled.
    a.setEnabled(document && document->HasScenario() && document->CurrentScenario() != document->FirstScenario());
  });
  OnUpdate(CommandId::LastScenarioAction, [this](QAction& a) {
    const auto document = ScenarioDocument();
    a.setEnabled(document && document->HasScenario() && document->CurrentScenario() != document->LastScenario());
  });
  OnUpdate(CommandId::PreviousScenarioAction, [this](QAction& a) {
    const auto document = ScenarioDocument();
    // Asking for the neighbour itself covers the end of the list and needs no comparison: no
    // previous scenario means a disabled command.
    a.setEnabled(document && document->PreviousScenario() != nullptr);
  });
  OnUpdate(CommandId::NextScenarioAction, [this](QAction& a) {
    const auto document = ScenarioDocument();
    a.setEnabled(document && document->NextScenario() != nullptr);
  });
  // The commands for all scenarios use this test too, so they need a current scenario and not
  // merely an open document.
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
    // The update disables the command when no calculation is selected, but the selection is read
    // afresh here and may differ from the one the update saw, so it is tested again.
    if (!calculation) return;
    calculation->Schedule();
    // Scheduling opens no panel and arranges no desktop, so this signal is how the rest of the
    // program hears from here that the calculation changed.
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
  // Validation does not go through BuildScenarios, so it neither selects a finished calculation
  // nor changes the desktop. It opens the message board and leaves the remaining layout to the
  // user.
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
  // The absence of a document is handled inside BuildScenarios, which is why this handler has no
  // test while the validating one does.
  OnExecute(CommandId::RunAllAction, [this] { BuildScenarios(&ScenariosDocument::BuildAll); });
  OnExecute(CommandId::RerunAllAction, [this] { BuildScenarios(&ScenariosDocument::RebuildAll); });
}

}  // namespace Morrowfell
