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

void TMfApplicationUI::WireWizardCommands() {
  auto document_enabled = [this](QAction& a) { a.setEnabled(app_->GetDocument() != nullptr); };

  OnExecute("ProjectWizardAction", [this] {
    try {
      const std::vector<std::string> starting{GroundsDLL::Instance().LoadString(7002)};
      if (ProjectWizard().Run(app_, starting, ProductString(22741)) == 1) ArrangeDesktop(normal);
    } catch (const std::exception& e) {
      Broadcast(e.what(), Message::error);
    }
  });
  OnUpdate("ProjectWizardAction", [this](QAction& a) { a.setEnabled(app_->GetDocument() == nullptr); });

  OnExecute("BoreholeWizardAction", [this] {
    const auto document = app_->GetDocument();
    if (document && BoreholeWizard().Run(document, BaseApplication::factory) == 1) ArrangeDesktop(specify);
  });
  OnUpdate("BoreholeWizardAction", document_enabled);
  OnExecute("ActionWizardAction", [this] {
    const auto document = app_->GetDocument();
    if (document && ActionWizard().Run(document, BaseApplication::factory) == 1) ArrangeDesktop(specify);
  });
  OnUpdate("ActionWizardAction", document_enabled);
  OnExecute("CalculationWizardAction", [this] {
    const auto document = app_->GetDocument();
    if (!document) return;
    SignalManager::Instance().VisualAppearanceChanged(app_->visual_appearance);
    if (CalculationWizard().Run(document, BaseApplication::factory) == 1) {
      ShowDockPanel(DockPanelId::project_manager);
      current_desktop_ = custom;
    }
  });
  OnUpdate("CalculationWizardAction", document_enabled);

  OnExecute("ResetDatumAction", [this] {
    const auto document = std::dynamic_pointer_cast<EngineeringDocument>(app_->GetDocument());
    if (!document) return;
    if (DatumEditor(document, 0).Execute() == 1)
      Broadcast(MorrowfellDLL::Instance().LoadString(1581), Message::information);
  });
  OnUpdate("ResetDatumAction", document_enabled);

  OnExecute("OpenReportAction", [this] {
    browser_->OpenReportActionExecute(Action("OpenReportAction"));
    ShowDockPanel(DockPanelId::browser);
    current_desktop_ = custom;
  });
}

void TMfApplicationUI::WireReporterCommands() {
  reporter_->SetApplication(app_);
  // Each command passes its own action on, so the pane can read the action's tag.
  auto forward = [this](const char* name, void (TMfReporter::*execute)(QObject*),
                        void (TMfReporter::*update)(QAction*)) {
    QAction* action = Action(name);
    OnExecute(name, [this, action, execute] { (reporter_->*execute)(action); });
    if (update) OnUpdate(name, [this, update](QAction& a) { (reporter_->*update)(&a); });
  };
  forward("FirstReportPageAction", &TMfReporter::FirstPageActionExecute, &TMfReporter::PreviousPageActionUpdate);
  forward("PreviousReportPageAction", &TMfReporter::PreviousPageActionExecute, &TMfReporter::PreviousPageActionUpdate);
  forward("RefreshReportAction", &TMfReporter::RefreshActionExecute, &TMfReporter::RefreshActionUpdate);
  forward("NextReportPageAction", &TMfReporter::NextPageActionExecute, &TMfReporter::NextPageActionUpdate);
  forward("LastReportPageAction", &TMfReporter::LastPageActionExecute, &TMfReporter::NextPageActionUpdate);
  forward("ReportFitWidthAction", &TMfReporter::FitWidthActionExecute, &TMfReporter::FitWidthActionUpdate);
  forward("ReportFitHeightAction", &TMfReporter::FitHeightActionExecute, &TMfReporter::FitHeightActionUpdate);
  forward("ReportZoomInAction", &TMfReporter::ZoomInActionExecute, &TMfReporter::ZoomInActionUpdate);
  forward("ReportZoomOutAction", &TMfReporter::ZoomOutActionExecute, &TMfReporter::ZoomOutActionUpdate);
  forward("ModifyReportAction", &TMfReporter::ModifyActionExecute, &TMfReporter::ModifyActionUpdate);
  forward("PrintReportAction", &TMfReporter::PrintActionExecute, &TMfReporter::PrintActionUpdate);
  forward("PrintAllAction", &TMfReporter::ReportAllActionExecute, nullptr);
  forward("PrintNoneAction", &TMfReporter::ReportNoneActionExecute, nullptr);

  // The report elements: the tag is the index of the document's print flag each one switches.
  const char* elements[] = {"PrintProjectInfoAction",        "PrintGeotechnicalConstituentsAction",
                            "PrintGeometricalObjectsAction", "PrintStructuralElementsAction",
                            "PrintMaterialsAction",          "PrintActionsAction",
                            "PrintAlgorithmsAction",         "PrintSectionsAction",
                            "PrintDesignStandardsAction",    "PrintScenariosAction",
                            "PrintCalculationsAction"};
  int tag = 1;
  for (const char* name : elements) {
    Action(name)->setProperty("Tag", tag++);
    Action(name)->setCheckable(true);
    forward(name, &TMfReporter::ReportFlagsActionExecute, &TMfReporter::ReportFlagsActionUpdate);
  }
}

}  // namespace Morrowfell
