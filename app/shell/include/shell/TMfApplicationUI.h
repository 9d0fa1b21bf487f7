#pragma once
// The main window: the ribbon with every command, the nine panes in dock panels around the dock
// site, the desktops, the status bar and the caption, following the open project through the
// signal hub.

#include <shell/CommandId.h>
#include <shell/DesktopLayouts.h>

#include <ui/ActionUpdater.h>
#include <ui/Ribbon.h>
#include <ui/StatusPanels.h>

#include <morrowfell/BaseApplication.h>
#include <morrowfell/Item.h>
#include <morrowfell/Message.h>

#include <boost/signals2/connection.hpp>

#include <QComboBox>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Morrowfell {

class TMfDrawingBoard;
class TMfProjectManager;
class TMfStockyard;
class TMfVerticalGrid;
class TMfWorkbook;
class TMfGraphPaper;
class TMfReporter;
class TMfBrowser;
class TMfMessageBoard;
class TMfSplashScreen;
class RecentProjects;
class BrowserAddress;
class WorkbookSelectors;
class ScenariosDocument;
class ScenarioCommand;

class TMfApplicationUI : public QMainWindow {
  Q_OBJECT
 public:
  enum Desktop : std::uint32_t { welcome = 0, normal, construct, specify, check, review, news, custom };

  // Builds the window and connects its thirteen handlers to the signal hub; FormCreate then brings
  // it to life.
  explicit TMfApplicationUI(std::shared_ptr<BaseApplication> application, QWidget* parent = nullptr);
  ~TMfApplicationUI() override;

  // --- start-up and shut-down
  // The command-line arguments after the program's name (the process's own by default).
  void SetArguments(const QStringList& arguments) { arguments_ = arguments; }
  void FormCreate();
  void FormShow();
  // True when the window may close (no project remains open).
  bool FormCloseQuery();
  void FormClose();
  void RunStartupSteps();
  void OpenCommandLineDocuments();
  void ShowSplashScreen();
  // The splash screen once shown; it stays until the window goes, also after it has closed.
  TMfSplashScreen* SplashScreen() const { return splash_.get(); }

  // --- document commands
  void AppNewActionExecute();
  void AppOpenActionExecute();
  void AppSaveActionExecute();
  void AppSaveAsDefaultFileActionExecute();
  void AppCloseActionExecute();
  void AppExitActionExecute();
  void ImportExecute();
  void ExportExecute();
  void AppOptionsActionExecute();
  void AppAboutActionExecute();

  // --- recent projects
  void AddRecentProject(const std::string& path);
  void RemoveRecentProject(const std::string& path);
  void SaveRecentProjects();
  QStringList RecentProjects() const;
  void ApplicationMenuExtraPaneItemClick(int index);

  // --- desktops and panels
  std::uint32_t CurrentDesktop() const { return current_desktop_; }
  void ArrangeDesktop(std::uint32_t desktop);
  // A desktop the person chose: arranged, and every shown panel given its starting size.
  void ChooseDesktop(std::uint32_t desktop);
  void DockAllPanels(DockPanelId main);
  void SetAllPanelsVisible(bool visible);
  void OpenAllPanels();
  void CloseAllPanels();
  void ShowDockPanel(DockPanelId panel);
  void HideDockPanel(DockPanelId panel);
  void ToggleDockPanel(DockPanelId panel, UI::RibbonTab* tab);
  DockLayout& Layout() { return layout_; }
  QDockWidget* DockPanel(DockPanelId panel) const;
  QWidget* DockSite() const { return dock_site_; }

  // --- styles
  void ApplyMainWindowStyle(int style);
  int AppliedStyle() const { return applied_style_; }

  // --- caption and status bar
  void UpdateCaption(const std::string& text);
  void SetModifiedIndicator(bool modified);
  void SetSeverityIndicator(int severity);
  void ShowDocumentFileName(const std::string& path);
  void SetDocumentStatusText(const std::string& text);
  void ShowSelectedItemName(const std::string& name);
  UI::StatusIndicators* ModifiedPanel() const { return modified_panel_; }
  UI::StatusIndicators* MessagesPanel() const { return messages_panel_; }
  QString DocumentStatusText() const { return document_panel_->text(); }
  QString SelectedItemText() const { return item_panel_->text(); }

  // --- workbook selectors
  void RefreshWorkbookSelectors();
  void SyncWorkbookSelectors(QComboBox* skip);
  void SyncWorkbookSelector(QComboBox* combo);
  void WorkbookSelectorChange(QComboBox* combo);
  std::vector<QComboBox*> WorkbookSelectors() const;

  // --- browser
  // True when the text holds the http, file or ftp prefix anywhere.
  static bool IsURL(const std::string& text);
  void BrowserReloadActionExecute();
  void GoToAddressActionExecute();
  QComboBox* AddressBox() const;

  // --- scenarios and calculations
  // The open document as a scenarios document; empty when there is none.
  std::shared_ptr<ScenariosDocument> ScenarioDocument() const;
  // The scenario command selected in the project tree; empty when none is.
  std::shared_ptr<ScenarioCommand> SelectedCalculation() const;
  void UpdateCalculationAction(QAction& action, int text);
  void UpdateScenarioAction(QAction& action, int text);

  // --- signal handlers
  void OnDocumentCreated(std::shared_ptr<const BaseDocument> document);
  void OnDocumentOpened(std::shared_ptr<const BaseDocument> document);
  void OnDocumentSaved(std::shared_ptr<const BaseDocument> document);
  void OnDocumentClosed(std::shared_ptr<const BaseDocument> document);
  void OnItemCreated(std::shared_ptr<const Item> item);
  void OnItemSelected(std::shared_ptr<const Item> item);
  void OnItemDeselected(std::shared_ptr<const Item> item);
  void OnItemEditing(std::shared_ptr<const Item> item);
  void OnItemChanged(std::shared_ptr<const Item> item);
  void OnItemDestroyed(std::shared_ptr<const Item> item);
  void OnMessage(std::shared_ptr<Message> message, bool flag);
  void OnCreateRequested(const std::string& name);

  // --- the parts, for the panes' later wiring and for tests
  QAction* Action(CommandId id) const { return actions_[static_cast<std::size_t>(id)]; }
  std::vector<QAction*> Actions() const;
  UI::RibbonBar* Ribbon() const { return ribbon_; }
  UI::ActionUpdater& Updater() { return *updater_; }
  TMfDrawingBoard* DrawingBoard() const { return drawing_board_; }
  TMfProjectManager* ProjectManager() const { return project_manager_; }
  TMfStockyard* Stockyard() const { return stockyard_; }
  TMfVerticalGrid* PropertyInspector() const { return property_inspector_; }
  TMfWorkbook* Workbook() const { return workbook_; }
  TMfGraphPaper* GraphPaper() const { return graph_paper_; }
  TMfReporter* Reporter() const { return reporter_; }
  TMfBrowser* Browser() const { return browser_; }
  TMfMessageBoard* MessageBoard() const { return message_board_; }
  std::shared_ptr<BaseApplication> Application() const { return app_; }
  std::shared_ptr<BaseDocument> Document() const { return app_->GetDocument(); }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Panel {
    DockPanelId id;
    QDockWidget* dock = nullptr;
    QWidget* frame = nullptr;
    UI::RibbonTab* tab = nullptr;  // the tab that follows the panel's visibility
  };

  void BuildActions();
  void BuildRibbon();
  // The widget a ribbon group holds among its buttons: the workbook selectors or the address box.
  QWidget* MakeGroupWidget(const QString& tab, QWidget* parent);
  void BuildPanels();
  void BuildStatusBar();
  // Moves the status bar's progress bar while a long read runs and lets the window paint.
  void ShowProgress(std::size_t done, std::size_t total);
  void ConnectSignals();
  void WireCommands();
  void WireScenarioCommands();
  void WireEditCommands();
  void WireForwardedCommands();
  void WireWizardCommands();
  void WireReporterCommands();
  void ShowBrowser();
  // Runs a build of the scenario document, selects the first finished calculation and shows the results.
  void BuildScenarios(void (ScenariosDocument::*build)());
  static void SetCaption(QAction& action, const QString& caption);
  void OnExecute(CommandId id, std::function<void()> handler);
  void OnUpdate(CommandId id, std::function<void(QAction&)> handler);
  // Runs a command; an exception becomes one error message on the message board.
  void Command(const std::function<void()>& command);
  void Broadcast(const std::string& text, int severity);
  // Lays the panels out as the layout model says.
  void Realign();
  // Shows and hides the panels where they are, sizes untouched.
  void ShowPanels();
  void PanelVisibilityChanged(DockPanelId panel, bool visible);
  Panel& PanelOf(DockPanelId id) { return panels_[static_cast<std::size_t>(id)]; }
  std::string ProductString(int id) const;
  void RunSaveAsLoop(const std::function<void()>& step);
  // A failure while starting: on the message board and in a box, where the person sees it.
  void ReportAtStartup(const std::string& text);
  void FormKeyDown(int key, Qt::KeyboardModifiers shift, std::uint16_t code);
  void FormKeyPress(char character);

  std::shared_ptr<BaseApplication> app_;
  std::unique_ptr<TMfSplashScreen> splash_;
  std::array<boost::signals2::scoped_connection, 13> connections_;
  std::uint32_t current_desktop_ = 1;
  QStringList arguments_;
  bool shown_ = false;
  bool closing_allowed_ = false;
  bool realigning_ = false;
  // The placement the panels were last docked in, and whether the next realignment gives every
  // panel its starting size whatever moved.
  std::optional<DockLayout::Placement> placed_;
  bool size_docks_ = false;
  int applied_style_ = -1;

  UI::RibbonBar* ribbon_ = nullptr;
  UI::ActionUpdater* updater_ = nullptr;
  std::array<QAction*, command_count> actions_{};

  DesktopLayouts desktops_;
  DockLayout& layout_ = desktops_.Layout();
  std::array<Panel, dock_panel_count> panels_;
  QWidget* dock_site_ = nullptr;
  QLabel* dock_site_hint_ = nullptr;
  TMfDrawingBoard* drawing_board_ = nullptr;
  TMfProjectManager* project_manager_ = nullptr;
  TMfStockyard* stockyard_ = nullptr;
  TMfVerticalGrid* property_inspector_ = nullptr;
  TMfWorkbook* workbook_ = nullptr;
  TMfGraphPaper* graph_paper_ = nullptr;
  TMfReporter* reporter_ = nullptr;
  TMfBrowser* browser_ = nullptr;
  TMfMessageBoard* message_board_ = nullptr;

  UI::StatusIndicators* modified_panel_ = nullptr;
  QLabel* document_panel_ = nullptr;
  QProgressBar* progress_bar_ = nullptr;
  QElapsedTimer progress_clock_;
  UI::StatusIndicators* messages_panel_ = nullptr;
  QLabel* item_panel_ = nullptr;
  // The item panel 4 names, so that a rename of it shows there at once.
  std::weak_ptr<const Item> selected_item_;
  UI::KeyboardStatePanel* keyboard_panel_ = nullptr;
  std::unique_ptr<Morrowfell::RecentProjects> recent_;
  std::unique_ptr<BrowserAddress> address_;
  std::unique_ptr<Morrowfell::WorkbookSelectors> selectors_;
};

}  // namespace Morrowfell
