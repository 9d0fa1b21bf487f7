// What each command of the main window runs, and when it is enabled or checked.
#include <shell/TMfApplicationUI.h>

#include <drawing/TMfDrawingBoard.h>
#include <inspector/TMfVerticalGrid.h>
#include <panes/TMfBrowser.h>
#include <panes/TMfGraphPaper.h>
#include <panes/TMfMessageBoard.h>
#include <panes/TMfProjectManager.h>
#include <panes/TMfReporter.h>
#include <panes/TMfStockyard.h>
#include <workbook/TMfWorkbook.h>

#include <morrowfell/SignalManager.h>

namespace Morrowfell {

void TMfApplicationUI::WireCommands() {
  auto has_document = [this] { return app_->GetDocument() != nullptr; };

  // Document commands.
  OnExecute("AppNewAction", [this] { AppNewActionExecute(); });
  OnUpdate("AppNewAction", [has_document](QAction& a) { a.setEnabled(!has_document()); });
  OnExecute("AppOpenAction", [this] { AppOpenActionExecute(); });
  OnUpdate("AppOpenRecentAction", [has_document](QAction& a) { a.setEnabled(!has_document()); });
  OnUpdate("AppRecentListAction", [has_document](QAction& a) { a.setEnabled(!has_document()); });
  OnExecute("AppSaveAction", [this] { AppSaveActionExecute(); });
  OnUpdate("AppSaveAction", [this](QAction& a) {
    const auto document = app_->GetDocument();
    a.setEnabled(document && !document->Path().empty() && document->IsModified());
  });
  OnExecute("AppSaveAsDefaultFileAction", [this] { AppSaveAsDefaultFileActionExecute(); });
  OnUpdate("AppSaveAsDefaultFileAction", [has_document](QAction& a) { a.setEnabled(has_document()); });
  OnExecute("AppCloseAction", [this] { AppCloseActionExecute(); });
  OnUpdate("AppCloseAction", [has_document](QAction& a) { a.setEnabled(has_document()); });
  OnExecute("AppImportAction", [this] { ImportExecute(); });
  OnUpdate("AppImportAction", [has_document](QAction& a) { a.setEnabled(!has_document()); });
  OnExecute("AppExportAction", [this] { ExportExecute(); });
  OnExecute("AppExitAction", [this] { AppExitActionExecute(); });
  OnExecute("AppOptionsAction", [this] { AppOptionsActionExecute(); });

  // Desktops.
  const char* desktops[] = {"DesktopWelcomeAction", "DesktopNormalAction", "DesktopConstructAction",
                            "DesktopSpecifyAction", "DesktopCheckAction",  "DesktopReviewAction",
                            "DesktopNewsAction",    "DesktopCustomAction"};
  for (std::uint32_t number = 0; number < 8; ++number) {
    if (number == welcome) {
      OnExecute(desktops[number], [this] {
        browser_->ShowHomePage();
        ArrangeDesktop(welcome);
        address_box_->setEditText(QString::fromStdString(browser_->CurrentLocation()));
      });
    } else if (number != custom) {
      OnExecute(desktops[number], [this, number] { ArrangeDesktop(number); });
    }
    OnUpdate(desktops[number], [this, number](QAction& a) { a.setChecked(current_desktop_ == number); });
  }

  // Panels.
  struct PanelCommand {
    const char* action;
    DockPanelId panel;
    const char* tab;
    bool custom;
  };
  const PanelCommand panel_commands[] = {
      {"PanelDrawingBoardAction", DockPanelId::drawing_board, nullptr, true},
      {"PanelWorkbookAction", DockPanelId::workbook, "WorkbookTab", true},
      {"PanelGraphPaperAction", DockPanelId::graph_paper, "GraphPaperTab", true},
      {"PanelBrowserAction", DockPanelId::browser, "BrowserTab", true},
      {"PanelProjectManagerAction", DockPanelId::project_manager, nullptr, true},
      {"PanelPropertyInspectorAction", DockPanelId::property_inspector, nullptr, true},
      {"PanelStockyardAction", DockPanelId::stockyard, nullptr, true},
      {"PanelMessageBoardAction", DockPanelId::message_board, "MessageBoardTab", false},
      {"PanelReporterAction", DockPanelId::reporter, "ReporterTab", false},
  };
  for (const auto& command : panel_commands) {
    UI::RibbonTab* tab = command.tab ? ribbon_->Tab(command.tab) : nullptr;
    OnExecute(command.action, [this, command, tab] {
      ToggleDockPanel(command.panel, tab);
      if (command.custom) current_desktop_ = custom;
    });
    OnUpdate(command.action, [this, command](QAction& a) { a.setChecked(layout_.Visible(command.panel)); });
  }
  // The ribbon tabs that follow their panels.
  PanelOf(DockPanelId::reporter).tab = ribbon_->Tab("ReporterTab");
  PanelOf(DockPanelId::drawing_board).tab = ribbon_->Tab("DrawingTab");
  PanelOf(DockPanelId::message_board).tab = ribbon_->Tab("MessageBoardTab");
  PanelOf(DockPanelId::browser).tab = ribbon_->Tab("BrowserTab");
  PanelOf(DockPanelId::graph_paper).tab = ribbon_->Tab("GraphPaperTab");
  PanelOf(DockPanelId::workbook).tab = ribbon_->Tab("WorkbookTab");
  for (auto& panel : panels_) {
    if (panel.tab) ribbon_->SetTabVisible(panel.tab, layout_.Visible(panel.id));
  }
  OnExecute("OpenAllPanelsAction", [this] { OpenAllPanels(); });
  OnUpdate("OpenAllPanelsAction", [this](QAction& a) { a.setEnabled(layout_.VisibleCount() != dock_panel_count); });
  OnExecute("CloseAllPanelsAction", [this] { CloseAllPanels(); });
  OnUpdate("CloseAllPanelsAction", [this](QAction& a) { a.setEnabled(layout_.VisibleCount() != 0); });

  // Visual appearance: the look changes at once; the stored option only through the options dialog.
  const char* skins[] = {"BlueSkinAction", "BlackSkinAction", "SilverSkinAction", "GreenSkinAction"};
  for (int i = 0; i < 4; ++i) {
    const int style = 6 + i;
    OnExecute(skins[i], [style] { SignalManager::Instance().VisualAppearanceChanged(style); });
    OnUpdate(skins[i], [this, style](QAction& a) { a.setChecked(app_->visual_appearance == style); });
  }

  // The drawing board's commands, passed on with the sender.
  auto board = [this](const char* name, void (TMfDrawingBoard::*execute)(QAction*),
                      void (TMfDrawingBoard::*update)(QAction*)) {
    QAction* action = Action(name);
    OnExecute(name, [this, action, execute] { (drawing_board_->*execute)(action); });
    OnUpdate(name, [this, update](QAction& a) { (drawing_board_->*update)(&a); });
  };
  board("CrossSectionAction", &TMfDrawingBoard::ViewCrossSectionActionExecute,
        &TMfDrawingBoard::ViewCrossSectionActionUpdate);
  board("PlanAction", &TMfDrawingBoard::ViewPlanActionExecute, &TMfDrawingBoard::ViewPlanActionUpdate);
  board("ElevationAction", &TMfDrawingBoard::ViewElevationActionExecute, &TMfDrawingBoard::ViewElevationActionUpdate);
  for (int scale : {10, 20, 50, 100, 200, 500, 1000}) {
    const QByteArray name = QString("Scale1To%1Action").arg(scale).toLatin1();
    board(name.constData(), &TMfDrawingBoard::ScaleActionExecute, &TMfDrawingBoard::ScaleActionUpdate);
  }
  board("ShowOriginAction", &TMfDrawingBoard::ShowOriginActionExecute, &TMfDrawingBoard::ShowOriginActionUpdate);
  board("ShowGridAction", &TMfDrawingBoard::ShowGridActionExecute, &TMfDrawingBoard::ShowGridActionUpdate);
  board("ShowMirrorImageAction", &TMfDrawingBoard::ShowMirrorImageActionExecute,
        &TMfDrawingBoard::ShowMirrorImageActionUpdate);
  board("IncreaseScaleAction", &TMfDrawingBoard::IncreaseScaleActionExecute,
        &TMfDrawingBoard::IncreaseScaleActionUpdate);
  board("DecreaseScaleAction", &TMfDrawingBoard::DecreaseScaleActionExecute,
        &TMfDrawingBoard::DecreaseScaleActionUpdate);
  OnExecute("SelectAction", [this] { drawing_board_->SetZoomWindowMode(false); });
  OnUpdate("SelectAction", [this](QAction& a) { a.setChecked(!drawing_board_->ZoomWindowMode()); });
  OnExecute("ZoomAction", [this] { drawing_board_->SetZoomWindowMode(true); });
  OnUpdate("ZoomAction", [this](QAction& a) { a.setChecked(drawing_board_->ZoomWindowMode()); });

  // Message filters, trees and manuals.
  const char* filters[] = {"AllMessagesAction", "InformationMessagesAction", "WarningMessagesAction",
                           "ErrorMessagesAction", "CriticalMessagesAction"};
  for (int tab = 0; tab < 5; ++tab) {
    OnExecute(filters[tab], [this, tab] { message_board_->SetTabIndex(tab); });
    OnUpdate(filters[tab], [this, tab](QAction& a) { a.setChecked(message_board_->TabIndex() == tab); });
  }
  OnExecute("CollapseAllNodesAction", [this] {
    project_manager_->CollapseAll();
    property_inspector_->CollapseAll();
    message_board_->CollapseAllActionExecute(this);
  });
  OnExecute("ExpandAllNodesAction", [this] {
    project_manager_->ExpandAll();
    property_inspector_->ExpandAll();
    message_board_->ExpandAllActionExecute(this);
  });
  OnExecute("RefreshAllAction", [this] {
    browser_->update();
    drawing_board_->RefreshLayout();
    graph_paper_->update();
    message_board_->RebuildTree();
    project_manager_->RefreshTree();
    property_inspector_->RefreshValues();
    stockyard_->update();
    workbook_->update();
    reporter_->update();
  });
  OnExecute("HelpContentsAction", [this] { app_->OpenHelpContents(); });
  OnExecute("ExportWorkbookAction", [this] { workbook_->ExportActionExecute(Action("ExportWorkbookAction")); });
  OnUpdate("ExportWorkbookAction", [this](QAction& a) { workbook_->ExportActionUpdate(&a); });

  WireScenarioCommands();
  WireEditCommands();
  WireForwardedCommands();
  WireWizardCommands();
  WireReporterCommands();
}

}  // namespace Morrowfell
