#include <shell/TMfApplicationUI.h>

#include <shell/TMfSplashScreen.h>

#include <drawing/TMfDrawingBoard.h>
#include <inspector/TMfVerticalGrid.h>
#include <panes/TMfBrowser.h>
#include <panes/TMfGraphPaper.h>
#include <panes/TMfMessageBoard.h>
#include <panes/TMfProjectManager.h>
#include <panes/TMfReporter.h>
#include <panes/TMfStockyard.h>
#include <workbook/TMfWorkbook.h>

#include <ui/CommandGuard.h>

#include <corvale/CorvaleDLL.h>
#include <morrowfell/Progress.h>
#include <morrowfell/SignalManager.h>

#include <QCoreApplication>
#include <QStatusBar>
#include <QVBoxLayout>

namespace Morrowfell {

namespace {

struct ActionRow {
  const char* name;
  const char* caption;
  const char* hint;
  const char* shortcut;
};

// Every command of the window. A key is given to one command only: two enabled commands sharing a
// key would both stay silent.
const ActionRow action_rows[] = {
    // application menu and document commands
    {"AppNewAction", "&New", "Creates a new project", "Ctrl+N"},
    {"AppOpenAction", "&Open", "Opens an existing project", "Ctrl+O"},
    {"AppOpenRecentAction", "&Open Recent", "Opens a recently used project", ""},
    {"AppRecentListAction", "&Open Recent Project", "Opens a recently used project", ""},
    {"AppSaveAction", "&Save", "Saves the project to disk", "Ctrl+S"},
    {"AppSaveAsDefaultFileAction", "Corvale CVX file", "Saves the project in the default file format", ""},
    {"AppCloseAction", "&Close", "Closes the project", ""},
    {"AppImportAction", "&Import", "Imports data from an external source", ""},
    {"AppExportAction", "&Export", "Exports data in an external format", ""},
    {"AppExitAction", "E&xit", "Exits the program", ""},
    {"AppOptionsAction", "Progra&m Options", "", ""},
    {"AppAboutAction", "&About...", "", ""},
    {"OpenReportAction", "&Open Report", "Opens a report", ""},
    // Home
    {"ClipboardPasteAction", "&Paste", "", "Ctrl+V"},
    {"ClipboardCutAction", "Cu&t", "", "Ctrl+X"},
    {"ClipboardCopyAction", "&Copy", "", "Ctrl+C"},
    {"RenameAction", "&Rename", "", "F2"},
    {"DuplicateAction", "D&uplicate", "", "Ctrl+D"},
    {"DeleteAction", "&Delete", "", "Ctrl+Del"},
    {"EditPropertiesAction", "Properties", "Edit the properties of the selected item", ""},
    // Insert
    {"InsertProjectInformationAction", "&Project Information", "", ""},
    {"InsertMaterialAction", "&Material", "", ""},
    {"InsertSectionAction", "Sectio&n", "", ""},
    {"InsertGeotechnicalConstituentAction", "&Geotechnical Constituent", "", ""},
    {"InsertStructuralElementAction", "&Structural Element", "", ""},
    {"InsertGeometricalObjectAction", "G&eometrical Object", "", ""},
    {"InsertActionAction", "&Action", "", ""},
    {"InsertDesignStandardAction", "&Design Standard", "", ""},
    {"InsertAlgorithmAction", "Algorit&hm", "", ""},
    {"InsertScenarioAction", "Scenari&o", "", ""},
    {"InsertCalculationAction", "&Calculation", "", ""},
    // Scenario
    {"FirstScenarioAction", "&First", "", ""},
    {"PreviousScenarioAction", "&Previous", "", ""},
    {"CurrentScenarioAction", "&Current", "", ""},
    {"NextScenarioAction", "&Next", "", ""},
    {"LastScenarioAction", "&Last", "", ""},
    {"Rotate90ClockwiseAction", "Rotate 90° Clockwise", "", ""},
    {"Rotate180Action", "Rotate 180°", "", ""},
    {"Rotate90AntiClockwiseAction", "Rotate 90° Anti-Clockwise", "", ""},
    {"ResetDatumAction", "Reset &Datum", "", ""},
    {"FlipCrossSectionAction", "&Flip Cross-Section", "", ""},
    {"FlipElevationAction", "Flip &Elevation", "", ""},
    // Build
    {"ScheduleCalculationAction", "&Schedule <Calculation/>", "Scedule the selected calculation", ""},
    {"ValidateCalculationAction", "&Validate <Calculation/>", "Run the selected validation", ""},
    {"RunCalculationAction", "&Run <Calculation/>", "Run the selected calculation", ""},
    {"RerunCalculationAction", "R&erun <Calculation/>", "Re-run the selected calculation", ""},
    {"ScheduleScenarioAction", "S&chedule <Scenario/>", "Schedule the current scenario", ""},
    {"ValidateScenarioAction", "V&alidate <Scenario/>", "Validate the current scenario", ""},
    {"RunScenarioAction", "R&un <Scenario/>", "Run the current scenario", ""},
    {"RerunScenarioAction", "Rerun <Scenario/>", "Re-run the current scenario", ""},
    {"ScheduleAllAction", "Sc&hedule All", "", ""},
    {"ValidateAllAction", "Va&lidate All", "", ""},
    {"RunAllAction", "Ru&n All", "", ""},
    {"RerunAllAction", "Rerun All", "", ""},
    // Wizards
    {"ProjectWizardAction", "&Project Wizard...", "", ""},
    {"BoreholeWizardAction", "&Borehole Wizard...", "", ""},
    {"PileGroupWizardAction", "Pile &Group Wizard...", "", ""},
    {"ActionWizardAction", "&Action Wizard...", "", ""},
    {"CalculationWizardAction", "&Calculation Wizard...", "", ""},
    {"OffshorePileWizardAction", "&Offshore Pile Wizard...", "", ""},
    {"ConversionWizardAction", "Con&version Wizard...", "", ""},
    // Tools and help
    {"QuickStartGuideAction", "&Quick-Start Guide", "", ""},
    {"UserManualAction", "&User Manual", "", ""},
    {"ReferenceManualAction", "&Reference Manual", "", ""},
    {"ShowXMLProjectAction", "&XML Project File", "", ""},
    {"ShowXMLOutputAction", "&XML Output File", "", ""},
    {"HelpContentsAction", "&Contents", "", ""},
    // View: desktops
    {"DesktopWelcomeAction", "&Welcome", "Restore the welcome desktop", ""},
    {"DesktopNormalAction", "&Normal", "Show the normal desktop", ""},
    {"DesktopConstructAction", "&Construct", "Show the construct desktop", ""},
    {"DesktopSpecifyAction", "&Specify",
     "Show the "
     "specification desktop",
     ""},
    {"DesktopCheckAction", "Chec&k", "Show the results desktop", ""},
    {"DesktopReviewAction", "&Review", "Restore the review desktop", ""},
    {"DesktopNewsAction", "N&ews", "", ""},
    {"DesktopCustomAction", "C&ustom", "", ""},
    // View: panels
    {"PanelDrawingBoardAction", "&Drawing Board", "Show or hide the Drawing Board", "Ctrl+Alt+D"},
    {"PanelWorkbookAction", "&Workbook", "Show or hide the Workbook", "Ctrl+Alt+W"},
    {"PanelGraphPaperAction", "&Graph Paper", "Show or hide the Graph Paper", "Ctrl+Alt+G"},
    {"PanelBrowserAction", "&Browser", "Show or hide the Browser", "Ctrl+Alt+B"},
    {"PanelProjectManagerAction", "&Project Manager", "Show or hide the Project Manager", "Ctrl+Alt+P"},
    {"PanelPropertyInspectorAction", "Property &Inspector", "Show or hide the Property Inspector", "Ctrl+Alt+I"},
    {"PanelStockyardAction", "&Stockyard", "Show or hide the Stockyard", "Ctrl+Alt+S"},
    {"PanelMessageBoardAction", "&Message Board", "Show or hide the Message Board", "Ctrl+Alt+M"},
    {"PanelReporterAction", "&Reporter", "Show or hide the Reporter", "Ctrl+Alt+R"},
    {"OpenAllPanelsAction", "&Open All", "Opens all the panels", ""},
    {"CloseAllPanelsAction", "C&lose All", "Close all panels that are currently open", ""},
    // View: view and visual appearance
    {"CollapseAllNodesAction", "Collapse All", "Collapse all nodes", ""},
    {"ExpandAllNodesAction", "&Expand All", "Expand all nodes in the tree", ""},
    {"RefreshAllAction", "Re&fresh All", "Refresh all windows", "F5"},
    {"BlueSkinAction", "Blue", "", ""},
    {"BlackSkinAction", "Black", "", ""},
    {"SilverSkinAction", "Silver", "", ""},
    {"GreenSkinAction", "Green", "", ""},
    // Drawing Board
    {"SelectAction", "Select", "", ""},
    {"ZoomAction", "Zoom", "", ""},
    {"CrossSectionAction", "&Cross-Section", "", "Ctrl+Alt+C"},
    {"PlanAction", "&Plan", "", ""},
    {"ElevationAction", "&Elevation", "", "Ctrl+Alt+E"},
    {"IsometricAction", "&Isometric", "", ""},
    {"IncreaseScaleAction", "Increase Scale", "", ""},
    {"Scale1To10Action", "1:10", "", ""},
    {"Scale1To20Action", "1:20", "", ""},
    {"Scale1To50Action", "1:50", "", ""},
    {"Scale1To100Action", "1:100", "", ""},
    {"Scale1To200Action", "1:200", "", ""},
    {"Scale1To500Action", "1:500", "", ""},
    {"Scale1To1000Action", "1:1000", "", ""},
    {"DecreaseScaleAction", "Decrease Scale", "", ""},
    {"ShowOriginAction", "&Origin", "", ""},
    {"ShowGridAction", "&Grid", "", ""},
    {"ShowMirrorImageAction", "&Mirror Image", "", ""},
    // Browser
    {"BrowserBackAction", "&Back", "", ""},
    {"BrowserForwardAction", "&Forward", "", ""},
    {"BrowserReloadAction", "&Reload", "", ""},
    {"BrowserStopAction", "&Stop", "", ""},
    {"BrowseMorrowfellAction", "&Morrowfell Web Site", "", ""},
    {"BrowseHomeAction", "Home Page", "", ""},
    // Reporter
    {"FirstReportPageAction", "&First Page", "", ""},
    {"PreviousReportPageAction", "&Previous Page", "", ""},
    {"RefreshReportAction", "&Refresh", "", ""},
    {"NextReportPageAction", "&Next Page", "", ""},
    {"LastReportPageAction", "&Last Page", "", ""},
    {"ReportFitWidthAction", "Fit Width", "", ""},
    {"ReportFitHeightAction", "Fit Height", "", ""},
    {"ReportZoomInAction", "Zoom In", "", ""},
    {"ReportZoomOutAction", "Zoom Out", "", ""},
    {"ModifyReportAction", "Modify", "", ""},
    {"PrintReportAction", "Print", "", "Ctrl+P"},
    {"PrintProjectInfoAction", "&Project", "", ""},
    {"PrintGeotechnicalConstituentsAction", "&Geotechnical", "", ""},
    {"PrintGeometricalObjectsAction", "Ge&ometrical", "", ""},
    {"PrintStructuralElementsAction", "&Structural", "", ""},
    {"PrintMaterialsAction", "&Materials", "", ""},
    {"PrintActionsAction", "&Actions", "", ""},
    {"PrintAlgorithmsAction", "Algorit&hms", "", ""},
    {"PrintSectionsAction", "Sectio&ns", "", ""},
    {"PrintDesignStandardsAction", "Stan&dards", "", ""},
    {"PrintScenariosAction", "Sc&enarios", "", ""},
    {"PrintCalculationsAction", "&Calculations", "", ""},
    {"PrintAllAction", "All", "", ""},
    {"PrintNoneAction", "None", "", ""},
    // Message Board
    {"AllMessagesAction", "&All Messages", "", ""},
    {"InformationMessagesAction", "&Information Messages", "", ""},
    {"WarningMessagesAction", "&Warning Messages", "", ""},
    {"ErrorMessagesAction", "&Error Messages", "", ""},
    {"CriticalMessagesAction", "&Critical Messages", "", ""},
    // Graph Paper
    {"GraphLoadDisplacementAction", "Load vs displacement", "", ""},
    {"GraphChinPlotAction", "Chin plot", "", ""},
    {"GraphFxVsDepthAction", "Fx vs depth", "", ""},
    {"GraphFyVsDepthAction", "Fy vs depth", "", ""},
    {"GraphFzVsDepthAction", "Fz vs depth", "", ""},
    {"GraphMxVsDepthAction", "Mx vs depth", "", ""},
    {"GraphMyVsDepthAction", "My vs depth", "", ""},
    {"GraphMzVsDepthAction", "Mz vs depth", "", ""},
    {"GraphSxVsDepthAction", "Sx vs depth", "", ""},
    {"GraphSyVsDepthAction", "Sy vs depth", "", ""},
    {"GraphSzVsDepthAction", "Sz vs depth", "", ""},
    {"GraphSxyVsDepthAction", "Sxy vs depth", "", ""},
    {"GraphOptionsAction", "Options", "", ""},
    {"ShowAllGraphLinesAction", "Show All", "", ""},
    {"ShowNoGraphLinesAction", "Show None", "", ""},
    // Workbook
    {"ExportWorkbookAction", "Export Workbook", "", ""},
};

struct GroupRow {
  const char* caption;
  std::vector<const char*> actions;
  bool large = true;
  int widget_at = -1;  // where the group's own widget goes among its buttons; -1 for none
};

struct TabRow {
  const char* name;
  const char* caption;
  std::vector<GroupRow> groups;
};

const std::vector<TabRow>& TabRows() {
  static const std::vector<TabRow> rows = {
      {"HomeTab",
       "Home",
       {{"File", {"AppNewAction", "AppOpenAction", "AppSaveAction"}},
        {"Clipboard", {"ClipboardPasteAction", "ClipboardCutAction", "ClipboardCopyAction"}},
        {"Edit", {"RenameAction", "DuplicateAction", "DeleteAction"}}}},
      {"InsertTab",
       "Insert",
       {{"Stockyard",
         {"InsertProjectInformationAction", "InsertMaterialAction", "InsertSectionAction",
          "InsertGeotechnicalConstituentAction", "InsertStructuralElementAction", "InsertGeometricalObjectAction",
          "InsertActionAction", "InsertDesignStandardAction", "InsertAlgorithmAction", "InsertScenarioAction",
          "InsertCalculationAction"}}}},
      {"ScenarioTab",
       "Scenario",
       {{"Scenario",
         {"FirstScenarioAction", "PreviousScenarioAction", "CurrentScenarioAction", "NextScenarioAction",
          "LastScenarioAction"}},
        {"Transform",
         {"Rotate90ClockwiseAction", "Rotate180Action", "Rotate90AntiClockwiseAction", "ResetDatumAction",
          "FlipCrossSectionAction", "FlipElevationAction"}}}},
      {"BuildTab",
       "Build",
       {{"Build Calculation",
         {"ScheduleCalculationAction", "ValidateCalculationAction", "RunCalculationAction", "RerunCalculationAction"}},
        {"Build Current Scenario",
         {"ScheduleScenarioAction", "ValidateScenarioAction", "RunScenarioAction", "RerunScenarioAction"}},
        {"Build All Scenarios", {"ScheduleAllAction", "ValidateAllAction", "RunAllAction", "RerunAllAction"}}}},
      {"WizardsTab",
       "Wizards",
       {{"Wizards",
         {"ProjectWizardAction", "BoreholeWizardAction", "PileGroupWizardAction", "ActionWizardAction",
          "CalculationWizardAction"}}}},
      {"ToolsTab",
       "Tools",
       {{"Manuals/Guides", {"QuickStartGuideAction", "UserManualAction", "ReferenceManualAction"}},
        {"Advanced", {"ShowXMLProjectAction", "ShowXMLOutputAction"}}}},
      {"ViewTab",
       "View",
       {{"Desktops",
         {"DesktopWelcomeAction", "DesktopNormalAction", "DesktopConstructAction", "DesktopSpecifyAction",
          "DesktopCheckAction", "DesktopReviewAction", "DesktopNewsAction"},
         false},
        {"Panels",
         {"PanelDrawingBoardAction", "PanelWorkbookAction", "PanelGraphPaperAction", "PanelBrowserAction",
          "PanelProjectManagerAction", "PanelPropertyInspectorAction", "PanelStockyardAction",
          "PanelMessageBoardAction", "PanelReporterAction", "OpenAllPanelsAction", "CloseAllPanelsAction"},
         false},
        {"View", {"CollapseAllNodesAction", "ExpandAllNodesAction", "RefreshAllAction"}, false},
        {"Visual Appearance", {"BlueSkinAction", "BlackSkinAction", "SilverSkinAction"}, false}}},
      {"DrawingTab",
       "Drawing Board",
       {{"Select/Zoom", {"SelectAction", "ZoomAction"}},
        {"Orientation", {"CrossSectionAction", "PlanAction", "ElevationAction"}},
        {"Scale",
         {"IncreaseScaleAction", "Scale1To10Action", "Scale1To20Action", "Scale1To50Action", "Scale1To100Action",
          "Scale1To200Action", "Scale1To500Action", "Scale1To1000Action", "DecreaseScaleAction"},
         false},
        {"Show/Hide", {"ShowOriginAction", "ShowGridAction", "ShowMirrorImageAction"}, false}}},
      {"BrowserTab",
       "Browser",
       {{"Navigation",
         {"BrowserBackAction", "BrowserForwardAction", "BrowserReloadAction", "BrowserStopAction"},
         true,
         2},
        {"Bookmarks", {"BrowseMorrowfellAction", "BrowseHomeAction"}}}},
      {"ReporterTab",
       "Reporter",
       {{"Report",
         {"FirstReportPageAction", "PreviousReportPageAction", "RefreshReportAction", "NextReportPageAction",
          "LastReportPageAction", "ReportFitWidthAction", "ReportFitHeightAction", "ReportZoomInAction",
          "ReportZoomOutAction", "ModifyReportAction", "PrintReportAction"},
         false},
        {"Report Elements",
         {"PrintProjectInfoAction", "PrintGeotechnicalConstituentsAction", "PrintGeometricalObjectsAction",
          "PrintStructuralElementsAction", "PrintMaterialsAction", "PrintActionsAction", "PrintAlgorithmsAction",
          "PrintSectionsAction", "PrintDesignStandardsAction", "PrintScenariosAction", "PrintCalculationsAction",
          "PrintAllAction", "PrintNoneAction"},
         false}}},
      {"MessageBoardTab",
       "Message Board",
       {{"Show Messages",
         {"AllMessagesAction", "InformationMessagesAction", "WarningMessagesAction", "ErrorMessagesAction",
          "CriticalMessagesAction"}}}},
      {"GraphPaperTab",
       "Graph Paper",
       {{"Graph Lines",
         {"GraphLoadDisplacementAction", "GraphChinPlotAction", "GraphFxVsDepthAction", "GraphFyVsDepthAction",
          "GraphFzVsDepthAction", "GraphMxVsDepthAction", "GraphMyVsDepthAction", "GraphMzVsDepthAction",
          "GraphSxVsDepthAction", "GraphSyVsDepthAction", "GraphSzVsDepthAction", "GraphSxyVsDepthAction"},
         false},
        {"Graph Settings", {"GraphOptionsAction", "ShowAllGraphLinesAction", "ShowNoGraphLinesAction"}}}},
      {"WorkbookTab", "Workbook", {{"Workbook", {"ExportWorkbookAction"}, true, 0}}},
  };
  return rows;
}

QColor TabColour(int tab) {
  static const QColor colours[] = {QColor(52, 101, 164), QColor(78, 154, 6), QColor(196, 160, 0), QColor(206, 92, 0),
                                   QColor(117, 80, 123), QColor(143, 89, 2), QColor(32, 74, 135), QColor(164, 0, 0),
                                   QColor(52, 101, 164), QColor(85, 87, 83), QColor(204, 0, 0),   QColor(78, 154, 6),
                                   QColor(117, 80, 123)};
  return colours[tab % 13];
}

}  // namespace

TMfApplicationUI::TMfApplicationUI(std::shared_ptr<BaseApplication> application, QWidget* parent)
    : QMainWindow(parent), app_(std::move(application)), arguments_(QCoreApplication::arguments().mid(1)) {
  setObjectName("TMfApplicationUI");
  current_desktop_ = normal;
  updater_ = new UI::ActionUpdater(this);
  BuildActions();
  BuildPanels();
  BuildRibbon();
  BuildStatusBar();
  Progress::SetListener([this](std::size_t done, std::size_t total) { ShowProgress(done, total); });
  WireCommands();
  QCoreApplication::processEvents();
  ConnectSignals();
  QCoreApplication::processEvents();
  resize(1200, 760);
}

TMfApplicationUI::~TMfApplicationUI() {
  Progress::SetListener(nullptr);
  // The handlers go in the reverse order of their making, before any pane is destroyed.
  for (auto it = connections_.rbegin(); it != connections_.rend(); ++it) it->disconnect();
}

QAction* TMfApplicationUI::MakeAction(const QString& name, const QString& caption, const QString& hint,
                                      const QKeySequence& shortcut) {
  auto* action = new QAction(this);
  action->setObjectName(name);
  SetCaption(*action, caption);
  if (!hint.isEmpty()) {
    action->setStatusTip(hint);
    action->setToolTip(hint);
  }
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  actions_[name] = action;
  action_order_.push_back(action);
  addAction(action);  // keys work whichever tab is shown
  return action;
}

void TMfApplicationUI::SetCaption(QAction& action, const QString& caption) {
  // The ribbon's buttons show the icon text, which keeps its mnemonic and dots only when it is
  // set with the text; otherwise a changed caption would never reach the buttons.
  action.setText(caption);
  action.setIconText(caption);
}

void TMfApplicationUI::BuildActions() {
  for (const auto& row : action_rows) {
    MakeAction(row.name, QString::fromUtf8(row.caption), QString::fromUtf8(row.hint), QKeySequence(row.shortcut));
  }
  const int scales[] = {10, 20, 50, 100, 200, 500, 1000};
  for (int scale : scales) Action(QString("Scale1To%1Action").arg(scale))->setData(scale);
  const int kinds[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  const char* graphs[] = {"LoadDisplacement", "ChinPlot",  "FxVsDepth", "FyVsDepth", "FzVsDepth", "MxVsDepth",
                          "MyVsDepth",        "MzVsDepth", "SxVsDepth", "SyVsDepth", "SzVsDepth", "SxyVsDepth"};
  for (int i = 0; i < 12; ++i) Action(QString("Graph%1Action").arg(graphs[i]))->setData(kinds[i]);
  // Commands shown only by check marks.
  for (const char* name : {"DesktopWelcomeAction",
                           "DesktopNormalAction",
                           "DesktopConstructAction",
                           "DesktopSpecifyAction",
                           "DesktopCheckAction",
                           "DesktopReviewAction",
                           "DesktopNewsAction",
                           "DesktopCustomAction",
                           "PanelDrawingBoardAction",
                           "PanelWorkbookAction",
                           "PanelGraphPaperAction",
                           "PanelBrowserAction",
                           "PanelProjectManagerAction",
                           "PanelPropertyInspectorAction",
                           "PanelStockyardAction",
                           "PanelMessageBoardAction",
                           "PanelReporterAction",
                           "BlueSkinAction",
                           "BlackSkinAction",
                           "SilverSkinAction",
                           "GreenSkinAction",
                           "SelectAction",
                           "ZoomAction",
                           "CrossSectionAction",
                           "PlanAction",
                           "ElevationAction",
                           "ShowOriginAction",
                           "ShowGridAction",
                           "ShowMirrorImageAction",
                           "Scale1To10Action",
                           "Scale1To20Action",
                           "Scale1To50Action",
                           "Scale1To100Action",
                           "Scale1To200Action",
                           "Scale1To500Action",
                           "Scale1To1000Action",
                           "AllMessagesAction",
                           "InformationMessagesAction",
                           "WarningMessagesAction",
                           "ErrorMessagesAction",
                           "CriticalMessagesAction"}) {
    Action(name)->setCheckable(true);
  }
  for (const char* name : {"Rotate90ClockwiseAction", "Rotate180Action", "Rotate90AntiClockwiseAction",
                           "PileGroupWizardAction", "OffshorePileWizardAction", "ConversionWizardAction"}) {
    Action(name)->setVisible(false);
  }
  for (const char* name : {"PileGroupWizardAction", "OffshorePileWizardAction", "ConversionWizardAction"}) {
    Action(name)->setEnabled(false);
  }
}

QAction* TMfApplicationUI::Action(const QString& name) const {
  const auto found = actions_.find(name);
  return found == actions_.end() ? nullptr : found->second;
}

std::vector<QAction*> TMfApplicationUI::Actions() const { return action_order_; }

void TMfApplicationUI::BuildRibbon() {
  ribbon_ = new UI::RibbonBar(this);
  ribbon_->setObjectName("Ribbon");
  setMenuWidget(ribbon_);
  int tab_number = 0;
  for (const auto& tab_row : TabRows()) {
    const QColor colour = TabColour(tab_number++);
    auto* tab = ribbon_->AddTab(tab_row.name, tab_row.caption);
    for (const auto& group_row : tab_row.groups) {
      auto* group = tab->AddGroup(group_row.caption);
      for (int i = 0; i <= static_cast<int>(group_row.actions.size()); ++i) {
        if (i == group_row.widget_at) group->AddWidget(MakeGroupWidget(tab_row.name, group));
        if (i == static_cast<int>(group_row.actions.size())) break;
        QAction* action = Action(group_row.actions[i]);
        if (action->icon().isNull()) action->setIcon(UI::GlyphIcon(action->text(), colour));
        group->AddAction(action, group_row.large);
      }
    }
  }

  // Application menu, quick-access bar and the application button's tip.
  auto* menu = ribbon_->Menu();
  menu->setObjectName("ApplicationMenu");
  for (const char* name : {"AppCloseAction", "AppSaveAsDefaultFileAction", "AppImportAction", "AppExportAction",
                           "AppOptionsAction", "AppExitAction", "OpenReportAction"}) {
    Action(name)->setIcon(UI::GlyphIcon(Action(name)->text(), TabColour(0)));
  }
  for (const char* name : {"AppNewAction", "AppOpenAction"}) menu->AddAction(Action(name));
  menu->AddSeparator();
  menu->AddAction(Action("AppSaveAction"));
  auto* save_as = new QMenu(menu);
  save_as->setObjectName("SaveAsMenu");
  save_as->addSection("Save a copy of the project");
  QAction* save_as_cvx = Action("AppSaveAsDefaultFileAction");
  save_as_cvx->setToolTip("<b>Save as Corvale CVX file</b><br>Click to save the project as a Corvale CVX file");
  save_as->addAction(save_as_cvx);
  save_as->setToolTipsVisible(true);
  menu->AddSubmenu("Sa&ve As", save_as);
  // Import and Export have no place on the ribbon; the menu makes them reachable.
  menu->AddAction(Action("AppImportAction"));
  menu->AddAction(Action("AppExportAction"));
  menu->AddSeparator();
  menu->AddAction(Action("AppCloseAction"));
  menu->AddSeparator();
  QAction* about = Action("AppAboutAction");
  about->setIcon(UI::GlyphIcon("A", TabColour(0)));
  menu->AddAction(about);
  QAction* options = Action("AppOptionsAction");
  QAction* exit = Action("AppExitAction");
  menu->AddFooterAction(options);
  menu->AddFooterAction(exit);
  menu->SetExtraPaneHeader("Recent projects");
  connect(menu, &UI::ApplicationMenu::ExtraPaneItemClicked, this,
          [this](int index) { Command([&] { ApplicationMenuExtraPaneItemClick(index); }); });
  for (const char* name : {"AppNewAction", "AppOpenAction", "AppSaveAction"}) {
    ribbon_->QuickAccess()->addAction(Action(name));
  }
  ribbon_->ApplicationButton()->setToolTip(
      "<b>Application Button</b><br>Click to open, save, or print and to see everything you can do with your "
      "project");
}

QWidget* TMfApplicationUI::MakeGroupWidget(const QString& tab, QWidget* parent) {
  if (tab == "WorkbookTab") {
    // The workbook's item selectors.
    const char* selectors[][2] = {{"WorkbookBoreholeSelector", "Borehole"},
                                  {"WorkbookPileGroupSelector", "Pile Group"},
                                  {"WorkbookBoundaryElementAnalysisSelector", "Boundary Element Analysis"},
                                  {"WorkbookFlemingAnalysisSelector", "Fleming Analysis"},
                                  {"WorkbookLongitudinalULSSelector", "Longitudinal ULS"},
                                  {"WorkbookRandolphAnalysisSelector", "Randolph Analysis"}};
    auto* grid = new QWidget(parent);
    auto* grid_layout = new QGridLayout(grid);
    grid_layout->setContentsMargins(0, 0, 0, 0);
    grid_layout->setVerticalSpacing(1);
    int row = 0;
    for (const auto& selector : selectors) {
      auto* combo = new QComboBox(grid);
      combo->setObjectName(selector[0]);
      combo->setAccessibleName(selector[1]);
      combo->setMinimumWidth(140);
      grid_layout->addWidget(new QLabel(selector[1], grid), row % 3, (row / 3) * 2);
      grid_layout->addWidget(combo, row % 3, (row / 3) * 2 + 1);
      connect(combo, &QComboBox::activated, this, [this, combo] { Command([&] { WorkbookSelectorChange(combo); }); });
      selectors_.push_back(combo);
      ++row;
    }
    return grid;
  }
  // The browser's address box, between Forward and Reload.
  auto* address = new QWidget(parent);
  auto* address_layout = new QHBoxLayout(address);
  address_layout->setContentsMargins(0, 0, 0, 0);
  address_layout->addWidget(new QLabel("Address:", address));
  address_box_ = new QComboBox(address);
  address_box_->setObjectName("BrowserAddressBox");
  address_box_->setEditable(true);
  address_box_->setMinimumWidth(300);
  address_layout->addWidget(address_box_);
  return address;
}

void TMfApplicationUI::BuildPanels() {
  setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks | QMainWindow::AllowTabbedDocks);
  dock_site_ = new QWidget(this);
  dock_site_->setObjectName("MainDockSite");
  auto* site_layout = new QVBoxLayout(dock_site_);
  site_layout->setContentsMargins(0, 0, 0, 0);
  dock_site_hint_ = new QLabel("Use the View menu to display panels here", dock_site_);
  dock_site_hint_->setAlignment(Qt::AlignCenter);
  dock_site_hint_->setEnabled(false);
  site_layout->addWidget(dock_site_hint_);
  setCentralWidget(dock_site_);

  drawing_board_ = new TMfDrawingBoard(this);
  project_manager_ = new TMfProjectManager(this);
  stockyard_ = new TMfStockyard(this);
  property_inspector_ = new TMfVerticalGrid(this);
  property_inspector_->setObjectName("PropertyInspector");
  property_inspector_->SetDocumentSource([this] { return app_->GetDocument(); });
  workbook_ = new TMfWorkbook(this);
  graph_paper_ = new TMfGraphPaper(this);
  reporter_ = new TMfReporter(this);
  browser_ = new TMfBrowser(this);
  message_board_ = new TMfMessageBoard(this);

  struct Row {
    DockPanelId id;
    const char* name;
    const char* caption;
    QWidget* frame;
  };
  const Row rows[] = {
      {DockPanelId::drawing_board, "DrawingBoardPanel", "Drawing Board", drawing_board_},
      {DockPanelId::project_manager, "ProjectManagerPanel", "Project Manager", project_manager_},
      {DockPanelId::stockyard, "StockyardPanel", "Stockyard", stockyard_},
      {DockPanelId::property_inspector, "PropertyInspectorPanel", "Property Inspector", property_inspector_},
      {DockPanelId::workbook, "WorkbookPanel", "Workbook", workbook_},
      {DockPanelId::graph_paper, "GraphPaperPanel", "Graph Paper", graph_paper_},
      {DockPanelId::reporter, "ReporterPanel", "Reporter", reporter_},
      {DockPanelId::browser, "BrowserPanel", "Browser", browser_},
      {DockPanelId::message_board, "MessageBoardPanel", "Message Board", message_board_},
  };
  for (const auto& row : rows) {
    auto& panel = PanelOf(row.id);
    panel.id = row.id;
    panel.frame = row.frame;
    panel.dock = new QDockWidget(row.caption, this);
    panel.dock->setObjectName(row.name);
    panel.dock->setWidget(row.frame);
    panel.dock->hide();
    // Closing a panel by its title bar is a change of the layout like any other.
    panel.dock->installEventFilter(this);
  }
  layout_.SetVisibilityListener([this](DockPanelId id, bool visible) { PanelVisibilityChanged(id, visible); });
  layout_.SetRealigner([this] { Realign(); });
}

void TMfApplicationUI::BuildStatusBar() {
  auto* bar = statusBar();
  bar->setObjectName("StatusBar");
  modified_panel_ = new UI::StatusIndicators(1, "Modified", bar);
  document_panel_ = new QLabel("No project open", bar);
  document_panel_->setObjectName("DocumentPanel");
  auto* progress_container = new QWidget(bar);
  progress_container->setFixedWidth(200);
  auto* progress_layout = new QHBoxLayout(progress_container);
  progress_layout->setContentsMargins(0, 0, 0, 0);
  progress_bar_ = new QProgressBar(progress_container);
  progress_bar_->setObjectName("ProgressBar");
  progress_bar_->setTextVisible(false);
  progress_bar_->setMaximumHeight(14);
  progress_layout->addWidget(progress_bar_);
  progress_container->setToolTip("Progress");
  messages_panel_ = new UI::StatusIndicators(4, "Messages", bar);
  item_panel_ = new QLabel("No item selected", bar);
  item_panel_->setObjectName("ItemPanel");
  keyboard_panel_ = new UI::KeyboardStatePanel(bar);
  bar->addWidget(modified_panel_);
  bar->addWidget(document_panel_, 1);
  bar->addWidget(progress_container);
  bar->addWidget(messages_panel_);
  bar->addWidget(item_panel_, 1);
  bar->addPermanentWidget(keyboard_panel_);
}

void TMfApplicationUI::ShowProgress(std::size_t done, std::size_t total) {
  if (total != 0 && done >= total) {
    progress_bar_->setRange(0, 100);
    progress_bar_->setValue(0);
    progress_clock_.invalidate();
    return;
  }
  // The bar moves and the window paints some thirty times a second, not once per report.
  if (progress_clock_.isValid() && progress_clock_.elapsed() < 30) return;
  progress_clock_.start();
  constexpr int steps = 1000;  // the bar counts in int; a project may hold more items
  progress_bar_->setRange(0, total == 0 ? 0 : steps);
  progress_bar_->setValue(total == 0 ? 0 : static_cast<int>(done * steps / total));
  // Painting and timers only: no command may start while the project is half read.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

void TMfApplicationUI::ConnectSignals() {
  auto& hub = SignalManager::Instance();
  // Each handler runs inside the guard: an exception must not cross the signal hub into Qt.
  auto guard = [this](auto handler) {
    return [this, handler](auto... arguments) { Command([&] { (this->*handler)(arguments...); }); };
  };
  connections_[0] = hub.ConnectToDocumentCreated(guard(&TMfApplicationUI::OnDocumentCreated));
  connections_[1] = hub.ConnectToDocumentOpened(guard(&TMfApplicationUI::OnDocumentOpened));
  connections_[2] = hub.ConnectToDocumentSaved(guard(&TMfApplicationUI::OnDocumentSaved));
  connections_[3] = hub.ConnectToDocumentClosed(guard(&TMfApplicationUI::OnDocumentClosed));
  connections_[4] = hub.ConnectToItemCreated(guard(&TMfApplicationUI::OnItemCreated));
  connections_[5] = hub.ConnectToItemSelected(guard(&TMfApplicationUI::OnItemSelected));
  connections_[6] = hub.ConnectToItemDeselected(guard(&TMfApplicationUI::OnItemDeselected));
  connections_[7] = hub.ConnectToItemEditing(guard(&TMfApplicationUI::OnItemEditing));
  connections_[8] = hub.ConnectToItemChanged(guard(&TMfApplicationUI::OnItemChanged));
  connections_[9] = hub.ConnectToItemDestroyed(guard(&TMfApplicationUI::OnItemDestroyed));
  connections_[10] = hub.ConnectToMessage(
      [this](MessageSignalPtr message, bool flag) { UI::CommandGuard::Run([&] { OnMessage(message, flag); }); });
  connections_[11] =
      hub.ConnectToCreateRequested([this](const std::string& name) { Command([&] { OnCreateRequested(name); }); });
  connections_[12] =
      hub.ConnectToVisualAppearanceChanged([this](int style) { Command([&] { ApplyMainWindowStyle(style); }); });
}

void TMfApplicationUI::OnExecute(const QString& name, std::function<void()> handler) {
  QAction* action = Action(name);
  connect(action, &QAction::triggered, this, [this, handler = std::move(handler)] { Command(handler); });
}

void TMfApplicationUI::OnUpdate(const QString& name, std::function<void(QAction&)> handler) {
  updater_->Add(Action(name), std::move(handler));
}

void TMfApplicationUI::Command(const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception& e) {
    Broadcast(e.what(), Message::error);
  } catch (...) {
    UI::CommandGuard::Report("unknown error");
  }
}

void TMfApplicationUI::Broadcast(const std::string& text, int severity) {
  SignalManager::Instance().Broadcast(std::make_shared<LeafMessage>(text, severity), false);
}

std::string TMfApplicationUI::ProductString(int id) const { return Corvale::CorvaleDLL::Instance().LoadString(id); }

}  // namespace Morrowfell
