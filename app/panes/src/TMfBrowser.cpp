/*
 * A pane around a web view that shows reports, drawings and pages, with the commands and menus
 * that lead to them. A report command goes through GenerateReport to ShowTransformed, which
 * prepares a job on this thread, runs it on a worker through RunAside and hands the finished file
 * to ShowFile and Navigate. Signals from the hub bring in the application, the selected item and
 * the visual style. Work that needs the project depends on the application having arrived and on a
 * document being open.
 */
#include <panes/TMfBrowser.h>

#include <services/TagReplacement.h>
#include <services/VisualStyles.h>

#include <corvale/CorvaleDLL.h>
#include <morrowfell/HTMLReport.h>
#include <morrowfell/Message.h>
#include <morrowfell/MorrowfellDLL.h>
#include <sections/HotRolledSection.h>
#include <tavui/TavUIDLL.h>
#include <ui/CommandGuard.h>

#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <cctype>
#include <future>
#include <system_error>
#include <thread>

namespace Morrowfell {

namespace {

// One row for each category, filled by position: REPORT_COMMANDS supplies the first four fields,
// so their order must match what the macro expands to.
struct ReportKind {
  BrowserCommand summary;
  const char* summary_name;
  BrowserCommand detailed;
  const char* detailed_name;
  // More than a label: without its "&" the caption is also the file name of the stylesheet.
  // "&Materials" leads to Materials.xslt, so a changed wording here needs a stylesheet of the same
  // name.
  const char* caption;
  const char* summary_hint;
  const char* detailed_hint;
};

// A kind's summary and detailed report commands.
#define REPORT_COMMANDS(kind) \
  PANE_COMMAND(BrowserCommand, kind##ReportAction), PANE_COMMAND(BrowserCommand, Detailed##kind##ReportAction)

// In the order of the report menus.
const ReportKind report_kinds[] = {
    {REPORT_COMMANDS(AllItems), "All &Items", "Generates a report report of the all the items",
     "Show a detailed report of the all the items in this project"},
    {REPORT_COMMANDS(Project), "&Project Information", "Generates a report of the project information",
     "Show a detailed report of the project information"},
    {REPORT_COMMANDS(Materials), "&Materials", "Generates a report of the materials",
     "Show a detailed report of the materials in this project"},
    {REPORT_COMMANDS(Sections), "S&ections", "Generates a report of the sections",
     "Show a detailed report of the sections in this project"},
    {REPORT_COMMANDS(Geotechnical), "&Geotechnical Constituents", "Generates a report of the geotechnical constituents",
     "Show a detailed report of the geotechnical constituents in this project"},
    {REPORT_COMMANDS(Structural), "&Structural Elements", "Generates a report of the structural elements",
     "Show a detailed report of the structural elements in this project"},
    {REPORT_COMMANDS(Geometrical), "Geometrical &Objects", "Generates a report of the geometrical objects",
     "Show a detailed report of the geometrical objects in this project"},
    {REPORT_COMMANDS(Actions), "&Actions", "Generates a report of the actions",
     "Show a detailed report of the actions in this project"},
    {REPORT_COMMANDS(Algorithms), "Algorit&hms", "Generates a report of the algorithms",
     "Show a detailed report of the algorithms in this project"},
    {REPORT_COMMANDS(Design), "&Design Standards", "Generates a report of the design standards",
     "Show a detailed report of the design standards in this project"},
    {REPORT_COMMANDS(Scenarios), "S&cenarios", "Generates a report of the scenarios",
     "Show a detailed report of the scenarios in this project"},
    {REPORT_COMMANDS(Calculations), "&Calculations", "Generates a report of the calculations",
     "Show a detailed report of the calculations in this project"},
};

#undef REPORT_COMMANDS

// Menu positions after which a separator follows: All Items, Sections, Actions.
bool SeparatorAfter(std::size_t index) { return index == 0 || index == 3 || index == 7; }

// The navigation asks the control not to add the page to its history; local and script addresses
// also bypass its cache.
constexpr int no_history_flags = WebView::no_history;
constexpr int no_cache_flags = WebView::no_read_from_cache | WebView::no_write_to_cache;
// These are looked for anywhere in the address, not just at its start.
const char* const uncached_schemes[] = {"res://", "file://", "about://", "javascript://", "mailto://"};

// The text from the last "." of the file name, in lower case; empty without one.
std::string LowerExtension(const std::filesystem::path& path) {
  // "Plan.v2.XSLT" gives ".xslt", since the search runs from the end.
  const std::string name = path.filename().string();
  const auto dot = name.rfind('.');
  std::string extension = dot == std::string::npos ? std::string() : name.substr(dot);
  // tolower is undefined for negative values, which a plain char can hold for letters outside
  // ASCII; hence the cast to unsigned char.
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

// A box that says the work goes on, with a Cancel button: modal, so while it shows the rest of the
// program takes no input. Cancel (or Escape, or closing the box) asks the work to stop once; the box
// stays until the work has ended.
class CancelBox : public QDialog {
 public:
  CancelBox(QWidget* parent, const QString& text, std::function<void()> cancel)
      : QDialog(parent), cancel_(std::move(cancel)) {
    setWindowTitle(QStringLiteral("Corvale 1"));
    setWindowModality(Qt::ApplicationModal);
    label_ = new QLabel(text, this);
    auto* busy = new QProgressBar(this);
    // A range from 0 to 0 makes Qt show a bar that moves without a percentage.
    busy->setRange(0, 0);
    button_ = new QPushButton(QStringLiteral("Cancel"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(busy);
    layout->addWidget(button_, 0, Qt::AlignRight);
    connect(button_, &QPushButton::clicked, this, &CancelBox::reject);
  }
  // Escape, the button and closeEvent all end up here. The disabled button doubles as the mark
  // that cancelling was already asked for, so cancel_ runs once. QDialog::reject is deliberately
  // not called, as it would hide the box while the work still runs.
  void reject() override {
    if (!button_->isEnabled()) return;
    button_->setEnabled(false);
    label_->setText(QStringLiteral("Cancelling..."));
    cancel_();
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    // An accepted close event would hide the box before the work has ended.
    event->ignore();
    reject();
  }

 private:
  std::function<void()> cancel_;
  QLabel* label_ = nullptr;
  QPushButton* button_ = nullptr;
};

// How long work runs before it offers to be cancelled: a quick report shows no box.
constexpr int cancel_box_delay_ms = 500;

// Runs the work on a thread of its own while this thread's event loop goes on: the windows keep
// painting and timers run, but input waits until the work is done, so no command can start meanwhile.
// Work that takes longer than a moment shows a CancelBox, whose Cancel calls `cancel` (the work then
// ends as it sees fit). What the work throws is thrown here.
template <class Result>
Result RunAside(const std::function<Result()>& work, QWidget* parent, const QString& text,
                const std::function<void()>& cancel) {
  // The task stores either the result or the exception of the work, so a throw on the worker does
  // not end the program but waits in the future for get.
  std::packaged_task<Result()> task(work);
  std::future<Result> result = task.get_future();
  std::atomic<bool> done = false;
  QEventLoop loop;
  std::thread worker([&] {
    task();
    // The flag is set before quit is posted, so a loop that wakes up because of that quit finds
    // done to be true. The queued call lets the loop's own thread do the quitting, and it is not
    // lost if it is posted before exec has begun.
    done = true;
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  QTimer later;
  later.setSingleShot(true);
  // The timer ends the same loop as the worker does, and done tells the two apart. Work of 200 ms
  // ends the loop itself and shows no box; work of 3 s is still running when the timer fires at
  // 500 ms, so the box appears.
  QObject::connect(&later, &QTimer::timeout, &loop, &QEventLoop::quit);
  later.start(cancel_box_delay_ms);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  if (!done) {
    // The box is modal: of all input only its own reaches the program.
    CancelBox box(parent, text, cancel);
    // show returns at once. The loop that follows runs without the input filter, or Cancel could
    // not be clicked, and it is entered again if something other than the worker ends it.
    box.show();
    while (!done) loop.exec();
  }
  // The worker uses the locals of this function, so it must have ended before they go. Joining
  // also has to come before get, which may throw: destroying a thread that is still joinable
  // terminates the program.
  worker.join();
  return result.get();
}

// A progress bar that runs as busy for the life of the object, then is empty again.
class BusyIndicator {
 public:
  // A null bar is allowed and makes the object do nothing.
  explicit BusyIndicator(QProgressBar* bar) : bar_(bar) {
    if (bar_) bar_->setRange(0, 0);
  }
  ~BusyIndicator() {
    if (bar_) {
      bar_->setRange(0, 100);
      bar_->reset();
    }
  }
  BusyIndicator(const BusyIndicator&) = delete;
  BusyIndicator& operator=(const BusyIndicator&) = delete;

 private:
  // Events run while the object lives, so the bar may be deleted meanwhile; the pointer then turns
  // null and the destructor leaves it alone.
  QPointer<QProgressBar> bar_;
};

void Broadcast(const std::string& text, Message::SeverityType severity) {
  SignalManager::Instance().Broadcast(new LeafMessage(text, severity), true);
}

std::filesystem::path ChooseWithDialog(QWidget* parent, const QString& title, const QString& folder,
                                       const QString& filter) {
  const QString file = QFileDialog::getOpenFileName(parent, title, folder, filter);
  // An empty path means that the dialog was cancelled.
  return file.isEmpty() ? std::filesystem::path() : std::filesystem::path(file.toStdString());
}

}  // namespace

TMfBrowser::TMfBrowser(QWidget* parent) : TMfBrowser(std::make_unique<TextBrowserView>(), parent) {}

TMfBrowser::TMfBrowser(std::unique_ptr<WebView> view, QWidget* parent)
    : QWidget(parent), view_(view.release()), updater_(nullptr) {
  setObjectName("Browser");
  chooser_ = ChooseWithDialog;
  // Has to come before the handlers are set, since they write to the status panels made there.
  Build();

  // The view reports back through the event loop; nothing may escape into it.
  view_->SetDocumentCompleteHandler(
      [this](const std::string& url) { UI::CommandGuard::Run([&] { OnDocumentComplete(url); }); });
  view_->SetStatusTextHandler(
      [this](const std::string& text) { UI::CommandGuard::Run([&] { SetStatus(1, QString::fromStdString(text)); }); });

  auto& hub = SignalManager::Instance();
  // Here application_ gets its value. Commands used earlier have to cope with a null application.
  connections_.emplace_back(hub.ConnectToAppStarted([this](BaseApplicationSignalPtr app) { application_ = app; }));
  connections_.emplace_back(
      hub.ConnectToItemSelected([this](ItemSignalPtr item) { UI::CommandGuard::Run([&] { OnItemSelected(item); }); }));
  connections_.emplace_back(hub.ConnectToVisualAppearanceChanged(
      [this](int style) { UI::CommandGuard::Run([&] { OnVisualAppearanceChanged(style); }); }));
}

TMfBrowser::~TMfBrowser() = default;

// The order matters: the actions are made first, because BuildMenus takes them from the two lists
// and from actions_.
void TMfBrowser::Build() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  QWidget* page = view_->Widget();
  page->setParent(this);
  layout->addWidget(page, 1);

  status_bar_ = new QStatusBar(this);
  status_bar_->setObjectName("StatusBar");
  status_bar_->setSizeGripEnabled(false);
  status_bar_->setFixedHeight(20);
  const char* const texts[] = {"URL requested", "URL loaded"};
  const int widths[] = {500, 300};
  const int minimums[] = {250, 200};
  for (int i = 0; i < 2; ++i) {
    panels_[i] = new QLabel(texts[i], status_bar_);
    panels_[i]->setMinimumWidth(minimums[i]);
    panels_[i]->resize(widths[i], panels_[i]->height());
    // The stretch factors 5 and 3 keep the proportion of the widths 500 and 300 when the bar
    // grows.
    status_bar_->addWidget(panels_[i], i == 0 ? 5 : 3);
  }
  layout->addWidget(status_bar_);

  for (const auto& kind : report_kinds) {
    QAction* action = AddAction(kind.summary, kind.summary_name, "Reports", kind.caption, kind.summary_hint,
                                [this](QAction* a) { ReportActionExecute(a); });
    // Both lists are filled in the order of report_kinds, so one index means the same category in
    // each. BuildMenus relies on that.
    summary_actions_.push_back(action);
  }
  for (const auto& kind : report_kinds) {
    QAction* action = AddAction(kind.detailed, kind.detailed_name, "Detailed", kind.caption, kind.detailed_hint,
                                [this](QAction* a) { DetailedReportActionExecute(a); });
    detailed_actions_.push_back(action);
  }
  QAction* xml = AddAction(PANE_COMMAND(BrowserCommand, XMLReportAction), "XML", "&XML Report",
                           "Show the project in XML format", [this](QAction* a) { XMLReportActionExecute(a); });
  // Summary, detailed and XML commands share one rule: they are enabled while a document is open.
  for (QAction* action : summary_actions_) updater_.Add(action, [this](QAction& a) { ReportActionUpdate(&a); });
  for (QAction* action : detailed_actions_) updater_.Add(action, [this](QAction& a) { ReportActionUpdate(&a); });
  updater_.Add(xml, [this](QAction& a) { ReportActionUpdate(&a); });

  AddAction(PANE_COMMAND(BrowserCommand, OpenReportAction), "File", "&Open Report...", "Open an existing report",
            [this](QAction* a) { OpenReportActionExecute(a); });
  AddAction(PANE_COMMAND(BrowserCommand, GoBackAction), "Window", "Go &Back", "Go to the previous page",
            [this](QAction* a) { GoBackActionExecute(a); });
  AddAction(PANE_COMMAND(BrowserCommand, GoForwardAction), "Window", "Go &Forward", "Go to the next page",
            [this](QAction* a) { GoForwardActionExecute(a); });
  AddAction(PANE_COMMAND(BrowserCommand, RefreshAction), "Window", "Re&fresh", "Refresh the current view",
            [this](QAction* a) { RefreshActionExecute(a); });
  // Without a handler AddAction disables these four, and as they are not given to updater_ either,
  // nothing here enables them later.
  AddAction(PANE_COMMAND(BrowserCommand, SaveReportAsAction), "", "Sa&ve Report As...", "", nullptr);
  AddAction(PANE_COMMAND(BrowserCommand, HelpAction), "", "&Help", "", nullptr);
  AddAction(PANE_COMMAND(BrowserCommand, TestAction), "", "Test Browser", "", nullptr);
  AddAction(PANE_COMMAND(BrowserCommand, DisplayWelcomeAction), "", "Welcome", "", nullptr);

  BuildMenus();
  // With this policy the page emits a signal instead of showing a menu of its own. The point comes
  // in the page's coordinates, while popup wants those of the screen.
  page->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(page, &QWidget::customContextMenuRequested, this,
          [this, page](const QPoint& at) { popup_menu_->popup(page->mapToGlobal(at)); });
}

// The pane is the parent of the action and so deletes it. Storing it under its id is what lets
// BuildMenus fetch it through Action.
QAction* TMfBrowser::AddAction(BrowserCommand id, const char* name, const char* category, const QString& caption,
                               const QString& hint, std::function<void(QAction*)> execute) {
  auto* action = new QAction(caption, this);
  action->setObjectName(name);
  action->setProperty("category", QString(category));
  // Without a hint the tool tip is the caption minus its "&" marks, while the status tip stays
  // empty.
  action->setToolTip(hint.isEmpty() ? QString(caption).remove('&') : hint);
  action->setStatusTip(hint);
  if (execute) {
    connect(action, &QAction::triggered, this, [action, execute] { UI::CommandGuard::Run([&] { execute(action); }); });
  } else {
    // A command with nothing behind it is shown greyed rather than doing nothing when chosen.
    action->setEnabled(false);
  }
  actions_.Set(id, action);
  return action;
}

void TMfBrowser::BuildMenus() {
  summary_menu_ = new QMenu("&Summary", this);
  summary_menu_->setObjectName("SummaryReportsMenu");
  detailed_menu_ = new QMenu("&Detailed", this);
  detailed_menu_->setObjectName("DetailedReportsMenu");
  // The bound comes from the summary list alone, so the detailed list must be at least as long.
  for (std::size_t i = 0; i < summary_actions_.size(); ++i) {
    summary_menu_->addAction(summary_actions_[i]);
    detailed_menu_->addAction(detailed_actions_[i]);
    if (SeparatorAfter(i)) {
      summary_menu_->addSeparator();
      detailed_menu_->addSeparator();
    }
  }

  popup_menu_ = new QMenu(this);
  popup_menu_->setObjectName("PopupMenu");
  // Every category's summary and detailed report is reached from here: the pane's menu is the only
  // way to them.
  popup_menu_->addMenu(summary_menu_);
  popup_menu_->addMenu(detailed_menu_);
  popup_menu_->addSeparator();
  using enum BrowserCommand;
  popup_menu_->addAction(Action(OpenReportAction));
  popup_menu_->addAction(Action(SaveReportAsAction));
  popup_menu_->addSeparator();
  for (BrowserCommand id : {TestAction, GoBackAction, GoForwardAction, RefreshAction})
    popup_menu_->addAction(Action(id));
}

QString TMfBrowser::StatusText(int panel) const { return panel >= 0 && panel < 2 ? panels_[panel]->text() : QString(); }

// Panel 0 holds the address asked for, panel 1 what was loaded or is going on. The index is not
// checked, unlike in StatusText, so it must be 0 or 1.
void TMfBrowser::SetStatus(int panel, const QString& text) { panels_[panel]->setText(text); }

// Gives an empty path as long as there is no application.
std::filesystem::path TMfBrowser::ReportFile(const std::string& name) const {
  const auto app = Application();
  return app ? app->FindReportFile(name) : std::filesystem::path();
}

void TMfBrowser::ShowHomePage() {
  // A home page that has been set wins; otherwise the application looks for the file named in the
  // string resources. If neither gives a path, the view is left as it is.
  std::filesystem::path page = home_page_;
  if (page.empty()) page = ReportFile(Corvale::CorvaleDLL::Instance().LoadString(22564));
  if (!page.empty()) ShowFile(page);
}

void TMfBrowser::ShowFile(const std::filesystem::path& path) {
  std::error_code ec;
  // With ec the test does not throw: a path that cannot be examined counts as missing, which gives
  // a warning and leaves the page shown in place.
  if (std::filesystem::exists(path, ec)) {
    Navigate("file://" + path.string());
  } else {
    Broadcast(ReplaceFirst(TavUIDLL::Instance().LoadString(10042), "<File/>", path.string()), Message::warning);
  }
}

void TMfBrowser::Navigate(const std::string& address) {
  int flags = no_history_flags;
  for (const char* scheme : uncached_schemes) {
    if (address.find(scheme) != std::string::npos) {
      flags |= no_cache_flags;
      break;
    }
  }
  view_->Navigate(address, flags);
  SetStatus(0, QString::fromStdString(address));
  // Cleared until OnDocumentComplete fills it. That call comes later through the event loop, so
  // clearing after Navigate does not wipe it out.
  SetStatus(1, QString());
}

void TMfBrowser::GoBack() {
  view_->GoBack();
  // Only panel 1 follows; panel 0 keeps the address last passed to Navigate.
  SetStatus(1, QString::fromStdString(CurrentLocation()));
}

void TMfBrowser::GoForward() {
  view_->GoForward();
  SetStatus(1, QString::fromStdString(CurrentLocation()));
}

void TMfBrowser::StopLoading() {
  view_->Stop();
  SetStatus(1, QString::fromStdString(MorrowfellDLL::Instance().LoadString(1660)));
}

std::string TMfBrowser::CurrentLocation() const { return view_->LocationURL(); }

// The first argument is the folder of the stylesheets: the same report name is looked up under
// "HTML" here and under "Detailed" for the longer form.
void TMfBrowser::ShowSummaryReport(const std::string& name) { GenerateReport("HTML", name); }

void TMfBrowser::ShowDetailedReport(const std::string& name) { GenerateReport("Detailed", name); }

// Returns true once the finished report has been handed to ShowFile, and false after a cancel or
// an error. The application is used without a test, so the caller must have made sure that there
// is one.
bool TMfBrowser::ShowTransformed(const std::filesystem::path& stylesheet, bool keepAsReport) {
  const auto app = Application();
  std::filesystem::path report;
  // RunAside lets events run, and one of them may delete this pane. After it no member may be
  // touched before alive has been tested, in the catch blocks too.
  const QPointer<TMfBrowser> alive(this);
  try {
    // The project is written out here, where it lives; the stylesheet runs aside.
    const HTMLReport job = app->PrepareHTMLReport(stylesheet);
    const BusyIndicator busy(progress_bar_);
    // Both lambdas refer to job, which is fine because RunAside returns or throws only after the
    // worker has been joined. Make runs on the worker while Cancel is called from this thread.
    report = RunAside<std::filesystem::path>(
        [&job] { return job.Make(); }, this,
        QStringLiteral("Making the report from %1...").arg(QString::fromStdString(stylesheet.filename().string())),
        [&job] { job.Cancel(); });
  } catch (const ReportCancelled& cancelled) {
    // The person asked for it: said, but not as a fault. The page shown stays.
    if (alive) Broadcast(cancelled.what(), Message::information);
    return false;
  } catch (const std::exception& error) {
    // A stylesheet that fails or is refused leaves the page shown as it is.
    if (alive) Broadcast(error.what(), Message::error);
    return false;
  }
  if (!alive) return false;
  // False for a stylesheet picked by hand, so current_report_ keeps naming the last report made
  // from a category.
  if (keepAsReport) current_report_ = report;
  ShowFile(report);
  return true;
}

void TMfBrowser::GenerateReport(const std::string& styleFolder, const std::string& name) {
  const auto app = Application();
  if (!app) return;
  // Without a document there is nothing to transform, so a notice page is shown instead. Without
  // an application even that page could not be found, and the command does nothing.
  if (!app->GetDocument()) {
    ShowFile(ReportFile("ReportNotAvailable.html"));
    return;
  }
  // The person's own copy of a stylesheet is preferred to the shipped one.
  const std::filesystem::path stylesheet = ReportFile(styleFolder + "/" + name + ".xslt");
  if (ShowTransformed(stylesheet, true)) {
    // Has to follow ShowTransformed, because Navigate empties this panel. The text stays until the
    // view next reports a status or a finished page.
    SetStatus(1, QString::fromStdString(MorrowfellDLL::Instance().LoadString(1659)));
  }
}

// Removes the first "&" only. In "Algorit&hms" it is found at position 7, and erasing that one
// character gives "Algorithms", the name GenerateReport turns into a path.
std::string TMfBrowser::ReportNameFromCaption(const std::string& caption) {
  std::string name = caption;
  const auto at = name.find('&');
  if (at != std::string::npos) name.erase(at, 1);
  return name;
}

void TMfBrowser::ReportActionExecute(QObject* sender) {
  // The text of the action still carries its "&", and a sender that is not an action is ignored.
  if (auto* action = qobject_cast<QAction*>(sender)) {
    ShowSummaryReport(ReportNameFromCaption(action->text().toStdString()));
  }
}

void TMfBrowser::DetailedReportActionExecute(QObject* sender) {
  if (auto* action = qobject_cast<QAction*>(sender)) {
    ShowDetailedReport(ReportNameFromCaption(action->text().toStdString()));
  }
}

void TMfBrowser::ReportActionUpdate(QAction* sender) {
  const auto app = Application();
  if (sender) sender->setEnabled(app && app->GetDocument());
}

void TMfBrowser::OpenReportActionExecute(QObject*) {
  const auto app = Application();
  if (!app || !app->GetDocument()) return;
  const QString folder = QString::fromStdString(app->ReportsPath().string());
  const std::filesystem::path chosen =
      chooser_(this, "Choose a report to show...", folder,
               "XML Stylesheet (*.xslt);;Scalable Vector Graphic (*.svg);;Design Web Format (*.dwf);;"
               "Hyper Text Markup Language (*.html)");
  if (chosen.empty()) return;
  // Only stylesheets can make a report; pages, pictures and drawings are shown as they are.
  const std::string extension = LowerExtension(chosen);
  // Both spellings count as stylesheets, though the dialog's filter lists only .xslt. The result
  // is not kept as the current report.
  if (extension == ".xslt" || extension == ".xsl") {
    ShowTransformed(chosen, false);
  } else {
    ShowFile(chosen);
  }
}

void TMfBrowser::XMLReportActionExecute(QObject*) {
  const auto app = Application();
  if (!app) return;
  if (app->GetDocument()) {
    // Made directly on this thread, with no worker and no cancel box, unlike the reports from a
    // stylesheet.
    ShowFile(app->GenerateXMLReport());
  } else {
    ShowFile(ReportFile("ReportNotAvailable.html"));
  }
}

void TMfBrowser::OnItemSelected(ItemSignalPtr item) {
  // The cast gives null for other kinds of item and for an empty signal alike, and the page shown
  // then stays.
  const auto* section = dynamic_cast<const HotRolledSection*>(item.get());
  if (!section) return;
  const std::filesystem::path drawing = section->DrawingFile();
  // A section without a drawing has nothing to show and nothing is missing.
  if (drawing.empty()) return;
  std::filesystem::path dwf = drawing;
  dwf.replace_extension(".dwf");
  std::error_code ec;
  // A .dwf beside the drawing is preferred: for "beam.svg" the file "beam.dwf" is shown if it
  // exists. Otherwise the original path goes to ShowFile, which warns if that is missing too.
  ShowFile(std::filesystem::exists(dwf, ec) ? dwf : drawing);
}

void TMfBrowser::OnVisualAppearanceChanged(int style) {
  style_ = style;
  ApplyLookAndFeelStyle(*status_bar_, style);
  ApplyStatusBarStyle(*status_bar_, style);
}

// Overwrites whatever panel 1 holds, including the message GenerateReport put there.
void TMfBrowser::OnDocumentComplete(const std::string& url) { SetStatus(1, QString::fromStdString(url)); }

}  // namespace Morrowfell
