#pragma once
// The web pane: the shipped welcome page, the HTML reports made from the open project with the
// reports folder's stylesheets, the project as XML, report files the person opens and the drawing of
// a selected rolled section, with a two-panel status bar.

#include <panes/WebView.h>

#include <morrowfell/BaseApplication.h>
#include <morrowfell/SignalManager.h>
#include <ui/ActionUpdater.h>
#include <ui/PaneCommands.h>

#include <boost/signals2/connection.hpp>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QStatusBar>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Morrowfell {

// The web pane's own commands; each names the action made for it ("XMLReportAction", ...).
enum class BrowserCommand {
  AllItemsReportAction,
  ProjectReportAction,
  MaterialsReportAction,
  SectionsReportAction,
  GeotechnicalReportAction,
  StructuralReportAction,
  GeometricalReportAction,
  ActionsReportAction,
  AlgorithmsReportAction,
  DesignReportAction,
  ScenariosReportAction,
  CalculationsReportAction,
  DetailedAllItemsReportAction,
  DetailedProjectReportAction,
  DetailedMaterialsReportAction,
  DetailedSectionsReportAction,
  DetailedGeotechnicalReportAction,
  DetailedStructuralReportAction,
  DetailedGeometricalReportAction,
  DetailedActionsReportAction,
  DetailedAlgorithmsReportAction,
  DetailedDesignReportAction,
  DetailedScenariosReportAction,
  DetailedCalculationsReportAction,
  XMLReportAction,
  OpenReportAction,
  GoBackAction,
  GoForwardAction,
  RefreshAction,
  SaveReportAsAction,
  HelpAction,
  TestAction,
  DisplayWelcomeAction,
  count
};

class TMfBrowser : public QWidget {
  Q_OBJECT
 public:
  // The open-report dialog: the file chosen, or an empty path when the person cancels.
  typedef std::function<std::filesystem::path(QWidget* parent, const QString& title, const QString& folder,
                                              const QString& filter)>
      ReportChooser;

  explicit TMfBrowser(QWidget* parent = nullptr);
  // Over another page view, which must be its own widget: the pane takes it as its child.
  explicit TMfBrowser(std::unique_ptr<WebView> view, QWidget* parent = nullptr);
  ~TMfBrowser() override;

  // The welcome page of the reports folder (the product's text 22564, a path below that folder).
  void ShowHomePage();
  // Another welcome page in place of the shipped one.
  void SetHomePage(const std::filesystem::path& page) { home_page_ = page; }
  // The file when it exists; otherwise a warning naming it, and the page shown stays.
  void ShowFile(const std::filesystem::path& path);
  // Any address; status panel 0 shows it and panel 1 is cleared until the page is loaded.
  void Navigate(const std::string& address);
  void GoBack();
  void GoForward();
  void StopLoading();
  std::string CurrentLocation() const;

  // The report of that name made with the "HTML" or the "Detailed" stylesheets.
  void ShowSummaryReport(const std::string& name);
  void ShowDetailedReport(const std::string& name);
  // The open project transformed by <reports>/<styleFolder>/<name>.xslt and shown; without a project
  // the "report not available" page. A report that cannot be made is reported as an error.
  void GenerateReport(const std::string& styleFolder, const std::string& name);
  // The caption without its first "&".
  static std::string ReportNameFromCaption(const std::string& caption);

  // Stylesheets (".xslt", ".xsl") chosen by the person make a report; every other file is shown.
  void OpenReportActionExecute(QObject* sender);
  // Shows the open project written as XML by the application; a notice page when no project is open.
  void XMLReportActionExecute(QObject* sender);
  // The summary or detailed report named by the sender's caption.
  void ReportActionExecute(QObject* sender);
  void DetailedReportActionExecute(QObject* sender);
  // Enabled while a project is open.
  void ReportActionUpdate(QAction* sender);
  void GoBackActionExecute(QObject*) { GoBack(); }
  void GoForwardActionExecute(QObject*) { GoForward(); }
  void RefreshActionExecute(QObject*) {}

  void OnItemSelected(ItemSignalPtr item);
  void OnVisualAppearanceChanged(int style);
  void OnDocumentComplete(const std::string& url);

  void SetReportChooser(ReportChooser chooser) { chooser_ = std::move(chooser); }
  // The main window's progress bar, which shows that a report is being made; none by default.
  void SetProgressBar(QProgressBar* bar) { progress_bar_ = bar; }

  QAction* Action(BrowserCommand id) const { return actions_[id]; }
  QMenu* PopupMenu() const { return popup_menu_; }
  QMenu* SummaryReportsMenu() const { return summary_menu_; }
  QMenu* DetailedReportsMenu() const { return detailed_menu_; }
  WebView& View() const { return *view_; }
  // Panel 0: the address requested; panel 1: the address loaded or a state text.
  QString StatusText(int panel) const;
  // The file of the last summary or detailed report made; empty before the first.
  std::filesystem::path CurrentReport() const { return current_report_; }
  int VisualStyle() const { return style_; }
  // Runs every update handler of the pane's actions now.
  void UpdateActions() { updater_.UpdateActions(); }

 private:
  void Build();
  QAction* AddAction(BrowserCommand id, const char* name, const char* category, const QString& caption,
                     const QString& hint, std::function<void(QAction*)> execute);
  void BuildMenus();
  void SetStatus(int panel, const QString& text);
  std::shared_ptr<const BaseApplication> Application() const { return application_.lock(); }
  std::filesystem::path ReportFile(const std::string& name) const;
  // Shows the HTML made from the open project with that stylesheet; false when it could not be made,
  // or was cancelled, and then the page shown stays. The stylesheet runs on a thread of its own
  // meanwhile: the windows keep painting, the progress bar is busy, and input waits until the report
  // is done; a report that takes longer than a moment shows a box whose Cancel stops it.
  bool ShowTransformed(const std::filesystem::path& stylesheet, bool keepAsReport);

  WebView* view_ = nullptr;
  QStatusBar* status_bar_ = nullptr;
  QLabel* panels_[2] = {nullptr, nullptr};
  QPointer<QProgressBar> progress_bar_;
  QMenu* popup_menu_ = nullptr;
  QMenu* summary_menu_ = nullptr;
  QMenu* detailed_menu_ = nullptr;
  UI::PaneCommands<BrowserCommand> actions_;
  std::vector<QAction*> summary_actions_;
  std::vector<QAction*> detailed_actions_;
  UI::ActionUpdater updater_;
  ReportChooser chooser_;
  std::weak_ptr<const BaseApplication> application_;
  std::filesystem::path home_page_;
  std::filesystem::path current_report_;
  int style_ = 6;
  std::vector<boost::signals2::scoped_connection> connections_;
};

}  // namespace Morrowfell
