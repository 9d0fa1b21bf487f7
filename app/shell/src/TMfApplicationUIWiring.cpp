// What each command of the main window runs, and when it is enabled or checked.
#include <shell/TMfApplicationUI.h>

#include <shell/BrowserAddress.h>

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

// Gives the main window's commands their steps and the tests that enable or check them. Document,
// desktop, panel, skin, drawing and message commands are wired here, and the other Wire methods
// are called at the end for the rest. Checked states are read back from current_desktop_, layout_,
// the application and the panes, so a change made by another route shows as well. Ribbon tabs and
// some actions are looked up during wiring, so the ribbon, its actions and the panes must exist
// before this runs.
void TMfApplicationUI::WireCommands() {
  auto has_document = [this] { return app_->GetDocument() != nullptr; };

  // Document commands.
  OnExecute(CommandId::AppNewAction, [this] { AppNewActionExecute(); });
  // New, recent and import are offered only while no document is open, so the current one has to
  // be closed first. Closing and saving under a default file need the opposite.
  OnUpdate(CommandId::AppNewAction, [has_document](QAction& a) { a.setEnabled(!has_document()); });
  OnExecute(CommandId::AppOpenAction, [this] { AppOpenActionExecute(); });
  OnUpdate(CommandId::AppOpenRecentAction, [has_document](QAction& a) { a.setEnabled(!has_document()); });
  OnUpdate(CommandId::AppRecentListAction, [has_document](QAction& a) { a.setEnabled(!has_document()); });
  OnExecute(CommandId::AppSaveAction, [this] { AppSaveActionExecute(); });
  OnUpdate(CommandId::AppSaveAction, [this](QAction& a) {
    const auto document = app_->GetDocument();
    // A document without a path has no file to be written back to, so plain saving stays disabled
    // for it even when it is modified.
    a.setEnabled(document && !document->Path().empty() && document->IsModified());
  });
  OnExecute(CommandId::AppSaveAsDefaultFileAction, [this] { AppSaveAsDefaultFileActionExecute(); });
  OnUpdate(CommandId::AppSaveAsDefaultFileAction, [has_document](QAction& a) { a.setEnabled(has_document()); });
  OnExecute(CommandId::AppCloseAction, [this] { AppCloseActionExecute(); });
  OnUpdate(CommandId::AppCloseAction, [has_document](QAction& a) { a.setEnabled(has_document()); });
  OnExecute(CommandId::AppImportAction, [this] { ImportExecute(); });
  OnUpdate(CommandId::AppImportAction, [has_document](QAction& a) { a.setEnabled(!has_document()); });
  OnExecute(CommandId::AppExportAction, [this] { ExportExecute(); });
  OnExecute(CommandId::AppExitAction, [this] { AppExitActionExecute(); });
  OnExecute(CommandId::AppOptionsAction, [this] { AppOptionsActionExecute(); });

  // Desktops.
  const CommandId desktops[] = {CommandId::DesktopWelcomeAction,   CommandId::DesktopNormalAction,
                                CommandId::DesktopConstructAction, CommandId::DesktopSpecifyAction,
                                CommandId::DesktopCheckAction,     CommandId::DesktopReviewAction,
                                CommandId::DesktopNewsAction,      CommandId::DesktopCustomAction};
  // The loop index doubles as the desktop's number: it is compared with welcome and custom, passed
  // to ChooseDesktop and matched against current_desktop_. The order of the array must therefore
  // agree with that numbering.
  for (std::uint32_t number = 0; number < 8; ++number) {
    if (number == welcome) {
      // The welcome desktop also brings the browser back to its home page, and the address is
      // refreshed last so that it is taken after that change.
      OnExecute(desktops[number], [this] {
        browser_->ShowHomePage();
        ChooseDesktop(welcome);
        address_->ShowLocation();
      });
    } else if (number != custom) {
      OnExecute(desktops[number], [this, number] { ChooseDesktop(number); });
    }
    // The custom desktop gets this test too, although it has no step of its own. It becomes
    // checked when a panel command, an insert command or a new item sets current_desktop_ to
    // custom.
    OnUpdate(desktops[number], [this, number](QAction& a) { a.setChecked(current_desktop_ == number); });
  }

  // Panels.
  struct PanelCommand {
    CommandId action;
    DockPanelId panel;
    // Null where the command has no ribbon tab to pass to ToggleDockPanel.
    const char* tab;
    // Tells whether toggling the panel ends the chosen preset. The message board and the reporter
    // can come and go while the current desktop stays checked.
    bool custom;
  };
  const PanelCommand panel_commands[] = {
      {CommandId::PanelDrawingBoardAction, DockPanelId::drawing_board, nullptr, true},
      {CommandId::PanelWorkbookAction, DockPanelId::workbook, "WorkbookTab", true},
      {CommandId::PanelGraphPaperAction, DockPanelId::graph_paper, "GraphPaperTab", true},
      {CommandId::PanelBrowserAction, DockPanelId::browser, "BrowserTab", true},
      {CommandId::PanelProjectManagerAction, DockPanelId::project_manager, nullptr, true},
      {CommandId::PanelPropertyInspectorAction, DockPanelId::property_inspector, nullptr, true},
      {CommandId::PanelStockyardAction, DockPanelId::stockyard, nullptr, true},
      {CommandId::PanelMessageBoardAction, DockPanelId::message_board, "MessageBoardTab", false},
      {CommandId::PanelReporterAction, DockPanelId::reporter, "ReporterTab", false},
  };
  for (const auto& command : panel_commands) {
    UI::RibbonTab* tab = command.tab ? ribbon_->Tab(command.tab) : nullptr;
    // The row is copied into the lambda because the table is local to this method. The tab was
    // looked up once, during wiring, and is captured as a pointer, so it must outlive the handler.
    OnExecute(command.action, [this, command, tab] {
      ToggleDockPanel(command.panel, tab);
      // Two different names meet here: command.custom is the row's flag, while the bare custom is
      // the number of the custom desktop.
      if (command.custom) current_desktop_ = custom;
    });
    OnUpdate(command.action, [this, command](QAction& a) { a.setChecked(layout_.Visible(command.panel)); });
  }
  // The ribbon tabs that follow their panels.
  PanelOf(DockPanelId::reporter).tab = ribbon_->Tab("ReporterTab");
  // The drawing board has a tab that follows it, although its row above names none, so its command
  // passes a null tab to ToggleDockPanel.
  PanelOf(DockPanelId::drawing_board).tab = ribbon_->Tab("DrawingTab");
  PanelOf(DockPanelId::message_board).tab = ribbon_->Tab("MessageBoardTab");
  PanelOf(DockPanelId::browser).tab = ribbon_->Tab("BrowserTab");
  PanelOf(DockPanelId::graph_paper).tab = ribbon_->Tab("GraphPaperTab");
  PanelOf(DockPanelId::workbook).tab = ribbon_->Tab("WorkbookTab");
  // Brings the tabs into line with the layout as it stands now. It has to come after the
  // assignments above, since a panel whose tab is not yet set would be passed over.
  for (auto& panel : panels_) {
    if (panel.tab) ribbon_->SetTabVisible(panel.tab, layout_.Visible(panel.id));
  }
  OnExecute(CommandId::OpenAllPanelsAction, [this] {
    size_docks_ = true;  // every panel docked anew around the drawing board, at its starting size
    OpenAllPanels();
  });
  OnUpdate(CommandId::OpenAllPanelsAction,
           [this](QAction& a) { a.setEnabled(layout_.VisibleCount() != dock_panel_count); });
  OnExecute(CommandId::CloseAllPanelsAction, [this] { CloseAllPanels(); });
  OnUpdate(CommandId::CloseAllPanelsAction, [this](QAction& a) { a.setEnabled(layout_.VisibleCount() != 0); });

  // Visual appearance: the look changes at once; the stored option only through the options dialog.
  const CommandId skins[] = {CommandId::BlueSkinAction, CommandId::BlackSkinAction, CommandId::SilverSkinAction,
                             CommandId::GreenSkinAction};
  for (int i = 0; i < 4; ++i) {
    // The four skins take consecutive style numbers from 6: blue 6, black 7, silver 8 and green 9.
    // Reordering the array would give the commands each other's styles.
    const int style = 6 + i;
    OnExecute(skins[i], [style] { SignalManager::Instance().VisualAppearanceChanged(style); });
    // The check mark follows the application's own value and not the last command clicked, so a
    // look set by other means is marked correctly too.
    OnUpdate(skins[i], [this, style](QAction& a) { a.setChecked(app_->visual_appearance == style); });
  }

  // The drawing board's commands, passed on with the sender.
  auto board = [this](CommandId name, void (TMfDrawingBoard::*execute)(QAction*),
                      void (TMfDrawingBoard::*update)(QAction*)) {
    // The action is fetched once and handed to the execute handler on each run, which lets one
    // handler serve several commands. The update handler needs no capture of it, as it receives
    // the action being updated.
    QAction* action = Action(name);
    OnExecute(name, [this, action, execute] { (drawing_board_->*execute)(action); });
    OnUpdate(name, [this, update](QAction& a) { (drawing_board_->*update)(&a); });
  };
  board(CommandId::CrossSectionAction, &TMfDrawingBoard::ViewCrossSectionActionExecute,
        &TMfDrawingBoard::ViewCrossSectionActionUpdate);
  board(CommandId::PlanAction, &TMfDrawingBoard::ViewPlanActionExecute, &TMfDrawingBoard::ViewPlanActionUpdate);
  board(CommandId::ElevationAction, &TMfDrawingBoard::ViewElevationActionExecute,
        &TMfDrawingBoard::ViewElevationActionUpdate);
  // All seven scales share one pair of handlers, so the action passed along is the only thing that
  // tells the board which scale is meant.
  for (CommandId scale : {CommandId::Scale1To10Action, CommandId::Scale1To20Action, CommandId::Scale1To50Action,
                          CommandId::Scale1To100Action, CommandId::Scale1To200Action, CommandId::Scale1To500Action,
                          CommandId::Scale1To1000Action}) {
    board(scale, &TMfDrawingBoard::ScaleActionExecute, &TMfDrawingBoard::ScaleActionUpdate);
  }
  board(CommandId::ShowOriginAction, &TMfDrawingBoard::ShowOriginActionExecute,
        &TMfDrawingBoard::ShowOriginActionUpdate);
  board(CommandId::ShowGridAction, &TMfDrawingBoard::ShowGridActionExecute, &TMfDrawingBoard::ShowGridActionUpdate);
  board(CommandId::ShowMirrorImageAction, &TMfDrawingBoard::ShowMirrorImageActionExecute,
        &TMfDrawingBoard::ShowMirrorImageActionUpdate);
  board(CommandId::IncreaseScaleAction, &TMfDrawingBoard::IncreaseScaleActionExecute,
        &TMfDrawingBoard::IncreaseScaleActionUpdate);
  board(CommandId::DecreaseScaleAction, &TMfDrawingBoard::DecreaseScaleActionExecute,
        &TMfDrawingBoard::DecreaseScaleActionUpdate);
  // Select and zoom are the two states of a single mode on the drawing board. Each test reads that
  // mode, so one of the two is checked and the other is not.
  OnExecute(CommandId::SelectAction, [this] { drawing_board_->SetZoomWindowMode(false); });
  OnUpdate(CommandId::SelectAction, [this](QAction& a) { a.setChecked(!drawing_board_->ZoomWindowMode()); });
  OnExecute(CommandId::ZoomAction, [this] { drawing_board_->SetZoomWindowMode(true); });
  OnUpdate(CommandId::ZoomAction, [this](QAction& a) { a.setChecked(drawing_board_->ZoomWindowMode()); });

  // Message filters, trees and manuals.
  const CommandId filters[] = {CommandId::AllMessagesAction, CommandId::InformationMessagesAction,
                               CommandId::WarningMessagesAction, CommandId::ErrorMessagesAction,
                               CommandId::CriticalMessagesAction};
  // The position in the array is the tab's index on the message board. OnMessage relies on the
  // same order when it opens severity plus one, so the two must change together.
  for (int tab = 0; tab < 5; ++tab) {
    OnExecute(filters[tab], [this, tab] { message_board_->SetTabIndex(tab); });
    OnUpdate(filters[tab], [this, tab](QAction& a) { a.setChecked(message_board_->TabIndex() == tab); });
  }
  OnExecute(CommandId::CollapseAllNodesAction, [this] {
    project_manager_->CollapseAll();
    property_inspector_->CollapseAll();
    // The message board's handler expects a sender, and the window passes itself; the other two
    // panes take no argument.
    message_board_->CollapseAllActionExecute(this);
  });
  OnExecute(CommandId::ExpandAllNodesAction, [this] {
    project_manager_->ExpandAll();
    property_inspector_->ExpandAll();
    message_board_->ExpandAllActionExecute(this);
  });
  OnExecute(CommandId::RefreshAllAction, [this] {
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
  OnExecute(CommandId::HelpContentsAction, [this] { app_->OpenHelpContents(); });
  // The action is looked up when the command runs and passed as the sender, so the workbook's
  // handler receives the same action that its update test is given.
  OnExecute(CommandId::ExportWorkbookAction,
            [this] { workbook_->ExportActionExecute(Action(CommandId::ExportWorkbookAction)); });
  OnUpdate(CommandId::ExportWorkbookAction, [this](QAction& a) { workbook_->ExportActionUpdate(&a); });

  // The remaining groups are wired by methods of their own, each registering both steps and tests.
  // A command added to one of those groups belongs in its method, not in the lists above.
  WireScenarioCommands();
  WireEditCommands();
  WireForwardedCommands();
  WireWizardCommands();
  WireReporterCommands();
}

}  // namespace Morrowfell
