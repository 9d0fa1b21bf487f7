#include <shell/TMfApplicationUI.h>

#include <shell/BrowserAddress.h>
#include <shell/RecentProjects.h>
#include <shell/RibbonTable.h>
#include <shell/TMfSplashScreen.h>
#include <shell/WorkbookSelectors.h>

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
#include <services/ResourcePictures.h>
#include <morrowfell/Progress.h>
#include <morrowfell/SignalManager.h>

#include <QCoreApplication>
#include <QStatusBar>
#include <QVBoxLayout>

namespace Morrowfell {

TMfApplicationUI::TMfApplicationUI(std::shared_ptr<BaseApplication> application, QWidget* parent)
    : QMainWindow(parent), app_(std::move(application)), arguments_(QCoreApplication::arguments().mid(1)) {
  setObjectName("TMfApplicationUI");
  setWindowIcon(ThemePicture(program_icon));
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

void TMfApplicationUI::SetCaption(QAction& action, const QString& caption) {
  // The ribbon's buttons show the icon text, which keeps its mnemonic and dots only when it is
  // set with the text; otherwise a changed caption would never reach the buttons.
  action.setText(caption);
  action.setIconText(caption);
}

void TMfApplicationUI::BuildActions() {
  for (int i = 0; i < command_count; ++i) {
    const CommandRow& row = CommandRowOf(static_cast<CommandId>(i));
    auto* action = new QAction(this);
    action->setObjectName(row.name);
    SetCaption(*action, QString::fromUtf8(row.caption));
    if (*row.hint) {
      action->setStatusTip(row.hint);
      action->setToolTip(row.hint);
    }
    if (*row.shortcut) action->setShortcut(QKeySequence(row.shortcut));
    action->setCheckable(row.flags & CommandRow::checkable);
    if (row.flags & CommandRow::hidden) action->setVisible(false);
    if (row.flags & CommandRow::disabled) action->setEnabled(false);
    action->setIcon(ThemePicture(CommandPictureName(row.id)));
    if (row.data >= 0) action->setData(row.data);
    if (row.tag) action->setProperty("Tag", row.tag);
    addAction(action);  // keys work whichever tab is shown
    actions_[i] = action;
  }
}

std::vector<QAction*> TMfApplicationUI::Actions() const { return {actions_.begin(), actions_.end()}; }

void TMfApplicationUI::BuildRibbon() {
  ribbon_ = new UI::RibbonBar(this);
  ribbon_->setObjectName("Ribbon");
  setMenuWidget(ribbon_);
  recent_ =
      std::make_unique<Morrowfell::RecentProjects>(*ribbon_->Menu()->ExtraPane(), [this] { return app_->MRUFile(); });
  address_ = std::make_unique<BrowserAddress>(*browser_);
  selectors_ = std::make_unique<Morrowfell::WorkbookSelectors>(*workbook_);
  for (const auto& tab_row : RibbonTabRows()) {
    auto* tab = ribbon_->AddTab(tab_row.name, tab_row.caption);
    for (const auto& group_row : tab_row.groups) {
      auto* group = tab->AddGroup(group_row.caption);
      for (int i = 0; i <= static_cast<int>(group_row.commands.size()); ++i) {
        if (i == group_row.widget_at) group->AddWidget(MakeGroupWidget(tab_row.name, group));
        if (i == static_cast<int>(group_row.commands.size())) break;
        QAction* action = Action(group_row.commands[i]);
        group->AddAction(action, group_row.large);
      }
    }
  }

  // Application menu, quick-access bar and the application button's tip.
  auto* menu = ribbon_->Menu();
  menu->setObjectName("ApplicationMenu");
  for (CommandId name : {CommandId::AppNewAction, CommandId::AppOpenAction}) menu->AddAction(Action(name));
  menu->AddSeparator();
  menu->AddAction(Action(CommandId::AppSaveAction));
  auto* save_as = new QMenu(menu);
  save_as->setObjectName("SaveAsMenu");
  UI::AddMenuHeading(*save_as, "Save a copy of the project");
  QAction* save_as_cvx = Action(CommandId::AppSaveAsDefaultFileAction);
  save_as_cvx->setToolTip("<b>Save as Corvale CVX file</b><br>Click to save the project as a Corvale CVX file");
  save_as->addAction(save_as_cvx);
  save_as->setToolTipsVisible(true);
  menu->AddSubmenu("Sa&ve As", save_as, ThemePicture("document-save-as"));
  // Import and Export have no place on the ribbon; the menu makes them reachable.
  menu->AddAction(Action(CommandId::AppImportAction));
  menu->AddAction(Action(CommandId::AppExportAction));
  menu->AddSeparator();
  menu->AddAction(Action(CommandId::AppCloseAction));
  menu->AddSeparator();
  QAction* about = Action(CommandId::AppAboutAction);
  menu->AddAction(about);
  QAction* options = Action(CommandId::AppOptionsAction);
  QAction* exit = Action(CommandId::AppExitAction);
  menu->AddFooterAction(options);
  menu->AddFooterAction(exit);
  menu->SetExtraPaneHeader("Recent projects");
  connect(menu, &UI::ApplicationMenu::ExtraPaneItemClicked, this,
          [this](int index) { Command([&] { ApplicationMenuExtraPaneItemClick(index); }); });
  for (CommandId name : {CommandId::AppNewAction, CommandId::AppOpenAction, CommandId::AppSaveAction}) {
    ribbon_->QuickAccess()->addAction(Action(name));
  }
  ribbon_->ApplicationButton()->setIcon(ThemePicture(program_icon));
  ribbon_->ApplicationButton()->setToolTip(
      "<b>Application Button</b><br>Click to open, save, or print and to see everything you can do with your "
      "project");
}

QWidget* TMfApplicationUI::MakeGroupWidget(const QString& tab, QWidget* parent) {
  if (tab == "WorkbookTab") {
    return selectors_->MakeWidget(parent,
                                  [this](QComboBox* combo) { Command([&] { WorkbookSelectorChange(combo); }); });
  }
  return address_->MakeWidget(parent);  // between Forward and Reload
}

std::vector<QComboBox*> TMfApplicationUI::WorkbookSelectors() const { return selectors_->Combos(); }

QComboBox* TMfApplicationUI::AddressBox() const { return address_->Box(); }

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
  workbook_->SetDocumentSource([this] { return app_->GetDocument(); });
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
  document_panel_ = new UI::StatusTextPanel("No project open", bar);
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
  browser_->SetProgressBar(progress_bar_);
  messages_panel_ = new UI::StatusIndicators(4, "Messages", bar);
  item_panel_ = new UI::StatusTextPanel("No item selected", bar);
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
  // Whatever the hub announces may change a command's state: the handlers run at the next idle moment.
  auto guard = [this](auto handler) {
    return [this, handler](auto... arguments) {
      updater_->Invalidate();
      Command([&] { (this->*handler)(arguments...); });
    };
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
      [this](MessageSignalPtr message, bool flag) {
        updater_->Invalidate();
        UI::CommandGuard::Run([&] { OnMessage(message, flag); });
      });
  connections_[11] =
      hub.ConnectToCreateRequested([this](const std::string& name) { Command([&] { OnCreateRequested(name); }); });
  connections_[12] =
      hub.ConnectToVisualAppearanceChanged([this](int style) { Command([&] { ApplyMainWindowStyle(style); }); });
}

void TMfApplicationUI::OnExecute(CommandId id, std::function<void()> handler) {
  QAction* action = Action(id);
  connect(action, &QAction::triggered, this, [this, handler = std::move(handler)] { Command(handler); });
}

void TMfApplicationUI::OnUpdate(CommandId id, std::function<void(QAction&)> handler) {
  updater_->Add(Action(id), std::move(handler));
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
