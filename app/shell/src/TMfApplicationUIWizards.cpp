// The Wizards tab, Reset Datum, Open Report and the Reporter tab's commands.
#include <shell/TMfApplicationUI.h>

#include <dialogs/ActionWizard.h>
#include <dialogs/BoreholeWizard.h>
#include <dialogs/CalculationWizard.h>
#include <dialogs/DatumEditor.h>
#include <dialogs/ProjectWizard.h>

#include <panes/TMfBrowser.h>
#include <panes/TMfReporter.h>

#include <corvale/CorvaleDLL.h>
#include <engineering/EngineeringDocument.h>
#include <grounds/GroundsDLL.h>

#include <morrowfell/MorrowfellDLL.h>
#include <morrowfell/SignalManager.h>

namespace Morrowfell {

// Binds the wizard, datum and report commands to handlers that run later, when an action is
// triggered or its state is updated. Where a handler runs a dialog, a result of 1 leads on to the
// follow-up step, a desktop change or a message; other results skip it.
void TMfApplicationUI::WireWizardCommands() {
  // Asks for the document afresh at each update, so the state follows documents being opened and
  // closed.
  auto document_enabled = [this](QAction& a) { a.setEnabled(app_->GetDocument() != nullptr); };

  OnExecute(CommandId::ProjectWizardAction, [this] {
    try {
      // The string lookups sit inside the try too, so an exception from them is shown as an error
      // message, just like one from the wizard.
      const std::vector<std::string> starting{GroundsDLL::Instance().LoadString(7002)};
      if (ProjectWizard().Run(app_, starting, ProductString(22741)) == 1) ArrangeDesktop(normal);
    } catch (const std::exception& e) {
      Broadcast(e.what(), Message::error);
    }
  });
  // The reverse of document_enabled: a project can be started only while there is no document.
  OnUpdate(CommandId::ProjectWizardAction, [this](QAction& a) { a.setEnabled(app_->GetDocument() == nullptr); });

  OnExecute(CommandId::BoreholeWizardAction, [this] {
    // The local copy shares ownership, so the document outlives the wizard's run even if the
    // application lets go of it meanwhile. The null test below doesn't count on the action being
    // disabled.
    const auto document = app_->GetDocument();
    if (document && BoreholeWizard().Run(document, BaseApplication::factory) == 1) ArrangeDesktop(specify);
  });
  OnUpdate(CommandId::BoreholeWizardAction, document_enabled);
  OnExecute(CommandId::ActionWizardAction, [this] {
    const auto document = app_->GetDocument();
    if (document && ActionWizard().Run(document, BaseApplication::factory) == 1) ArrangeDesktop(specify);
  });
  OnUpdate(CommandId::ActionWizardAction, document_enabled);
  OnExecute(CommandId::CalculationWizardAction, [this] {
    const auto document = app_->GetDocument();
    if (!document) return;
    // Sent before the wizard is constructed, so it reaches the listeners that already exist.
    SignalManager::Instance().VisualAppearanceChanged(app_->visual_appearance);
    if (CalculationWizard().Run(document, BaseApplication::factory) == 1) {
      ShowDockPanel(DockPanelId::project_manager);
      // Showing a single panel doesn't go through ArrangeDesktop, so the layout is recorded here
      // as custom.
      current_desktop_ = custom;
    }
  });
  OnUpdate(CommandId::CalculationWizardAction, document_enabled);

  OnExecute(CommandId::ResetDatumAction, [this] {
    // The cast gives null both for no document and for a document of another type; either way the
    // command ends without a message.
    const auto document = std::dynamic_pointer_cast<EngineeringDocument>(app_->GetDocument());
    if (!document) return;
    if (DatumEditor(document, 0).Execute() == 1)
      Broadcast(MorrowfellDLL::Instance().LoadString(1581), Message::information);
  });
  OnUpdate(CommandId::ResetDatumAction, document_enabled);

  OnExecute(CommandId::OpenReportAction, [this] {
    browser_->OpenReportActionExecute(Action(CommandId::OpenReportAction));
    ShowDockPanel(DockPanelId::browser);
    current_desktop_ = custom;
  });
}

// Routes the report commands to member functions of the pane, which thus decides both what a
// command does and how its action's state is updated.
void TMfApplicationUI::WireReporterCommands() {
  reporter_->SetApplication(app_);
  // Each command passes its own action on, so the pane can read the action's tag.
  auto forward = [this](CommandId name, void (TMfReporter::*execute)(QObject*), void (TMfReporter::*update)(QAction*)) {
    // Looked up once and kept by pointer in the handler, so the actions must exist before this
    // function runs and must outlive the handlers.
    QAction* action = Action(name);
    OnExecute(name, [this, action, execute] { (reporter_->*execute)(action); });
    // A null update registers no handler, as for PrintAllAction and PrintNoneAction, whose state
    // the pane is then not asked about.
    if (update) OnUpdate(name, [this, update](QAction& a) { (reporter_->*update)(&a); });
  };
  // First borrows the update handler of Previous, and Last that of Next, so one rule governs both
  // commands of a pair.
  forward(CommandId::FirstReportPageAction, &TMfReporter::FirstPageActionExecute,
          &TMfReporter::PreviousPageActionUpdate);
  forward(CommandId::PreviousReportPageAction, &TMfReporter::PreviousPageActionExecute,
          &TMfReporter::PreviousPageActionUpdate);
  forward(CommandId::RefreshReportAction, &TMfReporter::RefreshActionExecute, &TMfReporter::RefreshActionUpdate);
  forward(CommandId::NextReportPageAction, &TMfReporter::NextPageActionExecute, &TMfReporter::NextPageActionUpdate);
  forward(CommandId::LastReportPageAction, &TMfReporter::LastPageActionExecute, &TMfReporter::NextPageActionUpdate);
  forward(CommandId::ReportFitWidthAction, &TMfReporter::FitWidthActionExecute, &TMfReporter::FitWidthActionUpdate);
  forward(CommandId::ReportFitHeightAction, &TMfReporter::FitHeightActionExecute, &TMfReporter::FitHeightActionUpdate);
  forward(CommandId::ReportZoomInAction, &TMfReporter::ZoomInActionExecute, &TMfReporter::ZoomInActionUpdate);
  forward(CommandId::ReportZoomOutAction, &TMfReporter::ZoomOutActionExecute, &TMfReporter::ZoomOutActionUpdate);
  forward(CommandId::ModifyReportAction, &TMfReporter::ModifyActionExecute, &TMfReporter::ModifyActionUpdate);
  forward(CommandId::PrintReportAction, &TMfReporter::PrintActionExecute, &TMfReporter::PrintActionUpdate);
  forward(CommandId::PrintAllAction, &TMfReporter::ReportAllActionExecute, nullptr);
  forward(CommandId::PrintNoneAction, &TMfReporter::ReportNoneActionExecute, nullptr);

  // The report elements: each one's tag (from the ribbon table) is the document's print flag it switches.
  const CommandId elements[] = {
      CommandId::PrintProjectInfoAction,        CommandId::PrintGeotechnicalConstituentsAction,
      CommandId::PrintGeometricalObjectsAction, CommandId::PrintStructuralElementsAction,
      CommandId::PrintMaterialsAction,          CommandId::PrintActionsAction,
      CommandId::PrintAlgorithmsAction,         CommandId::PrintSectionsAction,
      CommandId::PrintDesignStandardsAction,    CommandId::PrintScenariosAction,
      CommandId::PrintCalculationsAction};
  // One execute and one update function serve all eleven elements, so the action handed over is
  // what tells them apart.
  for (CommandId name : elements) {
    forward(name, &TMfReporter::ReportFlagsActionExecute, &TMfReporter::ReportFlagsActionUpdate);
  }
}

}  // namespace Morrowfell
