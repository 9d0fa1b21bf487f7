/*
 * Shows a template-driven report of the open project in a pane with a toolbar, a preview and a
 * status bar. A refresh visits the document, loads the template and binds named data sources to
 * its bands; the sources then answer requests for records through callbacks that start a pass,
 * test for its end, fetch a value and step on. These callbacks share one record number and a cache
 * of item positions per kind. The document is reached through a weakly held application, which
 * must have been supplied before a refresh has any project data to show.
 */
#include <panes/TMfReporter.h>

#include <panes/ReportTemplateEditor.h>

#include <ui/ActionUpdater.h>
#include <ui/CommandGuard.h>

#include <corvale/Document.h>
#include <corvale/DocumentReport.h>

#include <actions/CombinationOfActions.h>
#include <actions/ConcentratedAction.h>
#include <algorithms/Algorithm.h>
#include <boreholes/Borehole.h>
#include <engineering/Classification.h>
#include <materials/ManMadeMaterial.h>
#include <morrowfell/SignalManager.h>
#include <pelmuir/WaterTable.h>
#include <project/ProjectInfo.h>
#include <quorvane/BearingCapacityFactors.h>
#include <scenarios/Scenario.h>
#include <scenarios/ScenarioCommand.h>
#include <sections/HotRolledSection.h>
#include <sections/MouldedSection.h>
#include <soils/Soil.h>
#include <standards/DesignStandard.h>
#include <surcharges/Surcharge.h>
#include <tilvern/LimitingCoefficients.h>
#include <vizerive/SpreadFoundation.h>

#include <QContextMenuEvent>
#include <QMessageBox>
#include <QPrintDialog>
#include <QVBoxLayout>

#include <optional>

namespace Morrowfell {

const char* const TMfReporter::template_name = "Items.fr3";

namespace {

// One report for every frame, visited again at each refresh.
Corvale::DocumentReport& ModuleReport() {
  static Corvale::DocumentReport report;
  return report;
}

// The user's calculations are scenario commands: the validation, the only calculation a user can
// make, is one without being a Calculation.
typedef ScenarioCommand CalculationKind;

// The cast also accepts types derived from T, so an item may belong to more than one kind. A null
// item belongs to none.
template <class T>
bool IsOfKind(const std::shared_ptr<Item>& item) {
  return dynamic_cast<const T*>(item.get()) != nullptr;
}

template <class T>
std::uint32_t CountOfKind(const BaseDocument& document) {
  std::uint32_t count = 0;
  for (const auto& item : document.Items()) {
    if (IsOfKind<T>(item)) ++count;
  }
  return count;
}

typedef std::uint32_t (*Counter)(const BaseDocument&);

// Maps a field of the "Document" source to its counter. OnGetDocValue compares the names exactly,
// takes the first match and leaves the value as it came when there is none.
const std::pair<const char*, Counter> document_counts[] = {
    {"no_of_concentrated_actions", &CountOfKind<ConcentratedAction>},
    {"no_of_surcharges", &CountOfKind<Surcharge>},
    {"no_of_combinations_of_actions", &CountOfKind<CombinationOfActions>},
    {"no_of_algorithms", &CountOfKind<Algorithm>},
    {"no_of_bearing_capacity_factors", &CountOfKind<BearingCapacityFactors>},
    {"no_of_boreholes", &CountOfKind<Borehole>},
    {"no_of_calculations", &CountOfKind<CalculationKind>},
    {"no_of_standards", &CountOfKind<DesignStandard>},
    {"no_of_geometrical_objects", &CountOfKind<GeometricalObject>},
    {"no_of_limiting_coefficients", &CountOfKind<LimitingCoefficients>},
    {"no_of_materials", &CountOfKind<ManMadeMaterial>},
    {"no_of_project_info", &CountOfKind<ProjectInfo>},
    {"no_of_scenarios", &CountOfKind<Scenario>},
    {"no_of_soils", &CountOfKind<Soil>},
    {"no_of_hot_rolled_sections", &CountOfKind<HotRolledSection>},
    {"no_of_moulded_sections", &CountOfKind<MouldedSection>},
    {"no_of_water_tables", &CountOfKind<WaterTable>},
};

// The template's bands that show a count of the "Document" data source.
const char* const count_bands[] = {"no_of_concentrated_actions",
                                   "no_of_surcharges",
                                   "no_of_combinations_of_actions",
                                   "no_of_algorithms",
                                   "no_of_bearing_factors",
                                   "no_of_boreholes",
                                   "no_of_calculations",
                                   "no_of_earth_coefficients",
                                   "no_of_geometrical_objects",
                                   "no_of_materials",
                                   "no_of_projectinfo",
                                   "no_of_vizerive",
                                   "no_of_scenarios",
                                   "no_of_hot_rolled_sections",
                                   "no_of_moulded_sections",
                                   "no_of_soils",
                                   "no_of_standards",
                                   "no_of_water_tables"};

// A sender that is null or has no "Tag" property gives 0, since an invalid QVariant converts to 0.
// Such an action therefore works on print flag 0.
int TagOf(const QObject* sender) { return sender ? sender->property("Tag").toInt() : 0; }

}  // namespace

TMfReporter::TMfReporter(QWidget* parent) : QWidget(parent) {
  setObjectName("Reporter");
  setMinimumSize(120, 100);
  prompt_ = [this](const QString& text, const QString& detail) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok, this);
    box.setDetailedText(detail);
    box.exec();
  };
  print_dialog_ = [this](QPrinter& printer) {
    QPrintDialog dialog(&printer, this);
    return dialog.exec() == QDialog::Accepted;
  };
  designer_ = [this](const std::filesystem::path& source, const std::filesystem::path& target) {
    ReportTemplateEditor editor(source, target, this);
    editor.exec();
  };

  MakeDataSources();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  toolbar_ = new QToolBar("Tool Bar", this);
  toolbar_->setObjectName("ToolBar");
  preview_ = new ReportPreview(report_, this);
  preview_->setObjectName("Preview");
  status_bar_ = new QStatusBar(this);
  status_bar_->setObjectName("StatusBar");
  status_bar_->setSizeGripEnabled(false);
  // The preferred width doubles as the stretch factor, so the room is shared 500 to 300: in about
  // 800 pixels the panels get roughly 500 and 300, and the layout keeps them from shrinking below
  // 250 and 200.
  for (const auto& [text, width, minimum] :
       {std::tuple{"URL requested", 500, 250}, std::tuple{"URL loaded", 300, 200}}) {
    auto* panel = new QLabel(text, status_bar_);
    panel->setMinimumWidth(minimum);
    panel->resize(width, panel->height());
    status_bar_->addWidget(panel, width);
  }
  layout->addWidget(toolbar_);
  layout->addWidget(preview_, 1);
  layout->addWidget(status_bar_);
  // Comes after the toolbar and the preview, because MakeActions fills the one and the update
  // handlers read the other.
  MakeActions();

  auto& hub = SignalManager::Instance();
  app_started_ = hub.ConnectToAppStarted([this](BaseApplicationSignalPtr application) { application_ = application; });
  // The last report stays shown when the project is closed.
  document_closed_ = hub.ConnectToDocumentClosed([](BaseDocumentSignalPtr) {});
}

TMfReporter::~TMfReporter() {
  // The hub is a singleton that can outlive the pane, and the started handler captures this, so it
  // must not be called once the pane is gone.
  document_closed_.disconnect();
  app_started_.disconnect();
}

void TMfReporter::SetApplication(std::shared_ptr<const BaseApplication> application) { application_ = application; }

// Asks the application anew at each call, so no caller works on a remembered document. The result
// is null when the application is gone or has no document; otherwise the caller's shared pointer
// keeps the document alive while it is used.
std::shared_ptr<BaseDocument> TMfReporter::CurrentDocument() const {
  const auto application = application_.lock();
  return application ? application->GetDocument() : nullptr;
}

void TMfReporter::MakeDataSources() {
  using std::placeholders::_1;
  using std::placeholders::_2;
  // The tag is the index of the print flag that RefreshActionExecute copies into the source.
  // Sources may share one: flag 7 switches Algorithm, BearingCapacityFactors and
  // LimitingCoefficients together. A null check means the source gets no end test from this class.
  struct Entry {
    const char* name;
    int tag;
    void (TMfReporter::*check)(ReportDataSource*, bool&);
    void (TMfReporter::*value)(const QString&, QVariant&);
  };
  const Entry entries[] = {
      {"Document", 0, nullptr, &TMfReporter::OnGetDocValue},
      {"Soil", 2, &TMfReporter::OnCheckEOSoils, &TMfReporter::OnGetSoilValue},
      {"ConcentratedAction", 6, &TMfReporter::ConcentratedActionDataCheckEOF,
       &TMfReporter::ConcentratedActionDataGetValue},
      {"Pile", 4, &TMfReporter::FootingDataCheckEOF, &TMfReporter::FootingDataGetValue},
      {"GeometricalObject", 3, &TMfReporter::GeometricalObjectDataCheckEOF,
       &TMfReporter::GeometricalObjectDataGetValue},
      {"Material", 5, &TMfReporter::OnCheckEOMaterials, &TMfReporter::OnGetMaterialValue},
      {"Algorithm", 7, &TMfReporter::OnCheckEndOfAlgorithms, &TMfReporter::OnGetAlgorithmValue},
      {"BearingCapacityFactors", 7, &TMfReporter::OnCheckEndOfBearingFactors, &TMfReporter::OnGetBearingFactorsValue},
      {"Borehole", 2, &TMfReporter::BoreholeDataCheckEOF, &TMfReporter::BoreholeDataGetValue},
      {"DesignStandard", 9, &TMfReporter::OnCheckEndOfDesignStandards, &TMfReporter::OnGetDesignStandardValue},
      {"LimitingCoefficients", 7, &TMfReporter::OnCheckEndOfTilvern, &TMfReporter::OnGetTilvernValue},
      {"ProjectInfo", 1, &TMfReporter::OnCheckEndOfProjectInfo, &TMfReporter::OnGetProjectInfoValue},
      {"MouldedSection", 8, &TMfReporter::MouldedSectionDataCheckEOF, &TMfReporter::MouldedSectionDataGetValue},
      {"WaterTable", 2, &TMfReporter::OnCheckEndOfPelmuir, &TMfReporter::OnGetWaterTableValue},
      {"Surcharge", 6, &TMfReporter::SurchargeDataCheckEOF, &TMfReporter::SurchargeDataGetValue},
      {"Scenario", 10, &TMfReporter::ScenarioDataCheckEOF, &TMfReporter::ScenarioDataGetValue},
      {"HotRolledSection", 8, &TMfReporter::HotRolledSectionDataCheckEOF, &TMfReporter::HotRolledSectionDataGetValue},
      {"CombinationOfActions", 6, &TMfReporter::CombinationOfActionsDataCheckEOF,
       &TMfReporter::CombinationOfActionsDataGetValue},
      {"Header", 0, nullptr, &TMfReporter::HeaderDataGetValue},
      {"Calculation", 11, &TMfReporter::CalculationDataCheckEOF, &TMfReporter::CalculationDataGetValue},
  };
  for (const Entry& entry : entries) {
    // owned_sources_ holds the objects and data_sources_ keeps plain pointers in table order. The
    // objects live on the heap, so those pointers, and the ones handed to report bands, stay valid
    // while the vectors grow.
    auto data = std::make_unique<ReportDataSource>(entry.name, entry.tag);
    data->on_first = std::bind(&TMfReporter::GetFirst, this, _1);
    data->on_next = std::bind(&TMfReporter::GetNext, this, _1);
    // Document and Header have no check. Binding a null member pointer would leave a callback that
    // looks set but cannot be called.
    if (entry.check) data->on_check_eof = std::bind(entry.check, this, _1, _2);
    data->on_get_value = std::bind(entry.value, this, _1, _2);
    data_sources_.push_back(data.get());
    owned_sources_.push_back(std::move(data));
  }
}

ReportDataSource* TMfReporter::DataSource(const QString& userName) const {
  for (ReportDataSource* data : data_sources_) {
    if (data->UserName() == userName) return data;
  }
  return nullptr;
}

void TMfReporter::MakeActions() {
  // A null update leaves the action out of the updater, so nothing here disables it. First shares
  // its test with Previous and Last with Next, as each pair is possible under the same condition.
  struct Entry {
    ReporterCommand id;
    const char* name;
    const char* category;
    const char* caption;
    const char* hint;
    const char* shortcut;
    void (TMfReporter::*execute)(QObject*);
    void (TMfReporter::*update)(QAction*);
  };
  const Entry entries[] = {
      {PANE_COMMAND(ReporterCommand, FirstPageAction), "Page", "First", "", "", &TMfReporter::FirstPageActionExecute,
       &TMfReporter::PreviousPageActionUpdate},
      {PANE_COMMAND(ReporterCommand, PreviousPageAction), "Page", "Previous", "", "",
       &TMfReporter::PreviousPageActionExecute, &TMfReporter::PreviousPageActionUpdate},
      {PANE_COMMAND(ReporterCommand, RefreshAction), "Page", "&Refresh Report", "Re-generates the report", "",
       &TMfReporter::RefreshActionExecute, &TMfReporter::RefreshActionUpdate},
      {PANE_COMMAND(ReporterCommand, NextPageAction), "Page", "Next", "", "", &TMfReporter::NextPageActionExecute,
       &TMfReporter::NextPageActionUpdate},
      {PANE_COMMAND(ReporterCommand, LastPageAction), "Page", "Last", "", "", &TMfReporter::LastPageActionExecute,
       &TMfReporter::NextPageActionUpdate},
      {PANE_COMMAND(ReporterCommand, ShowThumbnailsAction), "View", "Show &Thumbnails", "Show/hide the thumbnails", "",
       &TMfReporter::ShowThumbnailsActionExecute, &TMfReporter::ShowThumbnailsActionUpdate},
      {PANE_COMMAND(ReporterCommand, PortraitAction), "Orientation", "Portrait", "", "",
       &TMfReporter::PortraitActionExecute, &TMfReporter::PortraitActionUpdate},
      {PANE_COMMAND(ReporterCommand, LandscapeAction), "Orientation", "Landscape", "", "",
       &TMfReporter::LandscapeActionExecute, &TMfReporter::LandscapeActionUpdate},
      {PANE_COMMAND(ReporterCommand, FitHeightAction), "View", "Fit Height", "", "",
       &TMfReporter::FitHeightActionExecute, &TMfReporter::FitHeightActionUpdate},
      {PANE_COMMAND(ReporterCommand, FitWidthAction), "View", "Fit Width", "", "", &TMfReporter::FitWidthActionExecute,
       &TMfReporter::FitWidthActionUpdate},
      {PANE_COMMAND(ReporterCommand, ZoomInAction), "View", "Zoom In", "", "", &TMfReporter::ZoomInActionExecute,
       &TMfReporter::ZoomInActionUpdate},
      {PANE_COMMAND(ReporterCommand, ZoomOutAction), "View", "Zoom Out", "", "", &TMfReporter::ZoomOutActionExecute,
       &TMfReporter::ZoomOutActionUpdate},
      {PANE_COMMAND(ReporterCommand, ModifyAction), "File", "&Modify Report", "Modify this report", "",
       &TMfReporter::ModifyActionExecute, &TMfReporter::ModifyActionUpdate},
      {PANE_COMMAND(ReporterCommand, PrintAction), "File", "Print", "Print the displayed report", "Ctrl+P",
       &TMfReporter::PrintActionExecute, &TMfReporter::PrintActionUpdate},
      {PANE_COMMAND(ReporterCommand, ReportFlagsAction), "Elements", "", "", "", &TMfReporter::ReportFlagsActionExecute,
       &TMfReporter::ReportFlagsActionUpdate},
      {PANE_COMMAND(ReporterCommand, ReportAllAction), "Elements", "All", "", "", &TMfReporter::ReportAllActionExecute,
       nullptr},
      {PANE_COMMAND(ReporterCommand, ReportNoneAction), "Elements", "None", "", "",
       &TMfReporter::ReportNoneActionExecute, nullptr},
  };
  updater_ = new UI::ActionUpdater(this);
  for (const Entry& entry : entries) {
    auto* action = new QAction(entry.caption, this);
    action->setObjectName(entry.name);
    action->setProperty("Category", entry.category);
    action->setToolTip(entry.hint);
    action->setStatusTip(entry.hint);
    // With this context Ctrl+P works while the focus is in the pane or one of its children. It
    // needs the addAction call below, which ties the action to the pane.
    if (*entry.shortcut) {
      action->setShortcut(QKeySequence(entry.shortcut));
      action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    // Copied so that the lambda holds the pointer itself, because the table is gone by the time
    // the action is triggered. The action passes itself as sender, which lets
    // ReportFlagsActionExecute read its "Tag".
    const auto execute = entry.execute;
    connect(action, &QAction::triggered, this,
            [this, action, execute] { UI::CommandGuard::Run([&] { (this->*execute)(action); }); });
    if (const auto update = entry.update) updater_->Add(action, [this, update](QAction& a) { (this->*update)(&a); });
    addAction(action);
    actions_.Set(entry.id, action);
  }
  using enum ReporterCommand;
  // Toolbar buttons show the icon text, so they read "Refresh" while the menu keeps the longer
  // caption.
  Action(RefreshAction)->setIconText("Refresh");
  for (ReporterCommand id : {ShowThumbnailsAction, PortraitAction, LandscapeAction, FitHeightAction, FitWidthAction}) {
    Action(id)->setCheckable(true);
  }
  Action(PortraitAction)->setChecked(true);
  Action(ShowThumbnailsAction)->setChecked(true);

  // An empty entry is a separator.
  const std::nullopt_t separator = std::nullopt;
  // QToolBar and QMenu each declare addSeparator themselves while QWidget does not, hence the
  // casts. Any other widget would get the actions without separators.
  auto add = [](QWidget* to, std::initializer_list<std::optional<ReporterCommand>> ids, TMfReporter* self) {
    for (const auto& id : ids) {
      if (id) {
        to->addAction(self->Action(*id));
      } else if (auto* bar = qobject_cast<QToolBar*>(to)) {
        bar->addSeparator();
      } else if (auto* menu = qobject_cast<QMenu*>(to)) {
        menu->addSeparator();
      }
    }
  };
  add(toolbar_,
      {FirstPageAction, PreviousPageAction, RefreshAction, NextPageAction, LastPageAction, ShowThumbnailsAction,
       separator, PortraitAction, LandscapeAction, separator, FitWidthAction, FitHeightAction, ZoomInAction,
       ZoomOutAction, separator, ModifyAction, PrintAction},
      this);
  toolbar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  menu_ = new QMenu(this);
  menu_->setObjectName("ReportsMenu");
  QMenu* show = menu_->addMenu("Show");
  show->addAction(QString());
  menu_->addSeparator();
  add(menu_,
      {FirstPageAction, PreviousPageAction, RefreshAction, NextPageAction, LastPageAction, separator, PortraitAction,
       LandscapeAction, separator, FitWidthAction, FitHeightAction, ZoomInAction, ZoomOutAction, separator,
       ModifyAction, PrintAction},
      this);
}

void TMfReporter::contextMenuEvent(QContextMenuEvent* event) { menu_->popup(event->globalPos()); }

// ---------------------------------------------------------------- refresh and binding

void TMfReporter::RefreshActionExecute(QObject*) {
  const auto application = application_.lock();
  // Without a document the visit and the flags are skipped, but the template is still loaded and
  // bound.
  if (const auto document = CurrentDocument()) {
    // Any other kind of document is a programming error that reaches the command guard.
    ModuleReport().Visit(dynamic_cast<const Corvale::Document&>(*document));
    // The flags reach the sources only here, so a change made through the print flag actions shows
    // at the next refresh. A kind that is switched off reports its end at once, as CheckEndOfKind
    // tests Enabled() first.
    for (ReportDataSource* data : data_sources_) {
      data->SetEnabled(document->PrintFlag(static_cast<std::size_t>(data->Tag())));
    }
  }
  std::filesystem::path path =
      application ? application->FindReportFile(template_name) : std::filesystem::path(template_name);
  path.make_preferred();
  // On failure the method leaves before it touches the data set lists or refreshes the preview,
  // and the load error goes into the details of the message.
  if (!report_.LoadFromFile(path, true)) {
    prompt_("Failed to load specified report", report_.LoadError());
    return;
  }
  // Loading comes first, since the bands are looked up in the loaded template. The lists are
  // emptied because BindMasterDataBand appends to them; otherwise each refresh would add the
  // sources once more.
  report_.DataSets().clear();
  report_.EnabledDataSets().clear();
  ReportDataSource* document_data = DataSource("Document");
  // The count bands share the "Document" source, so they bind without registering it. The last
  // loop registers each source once, "Document" included.
  for (const char* name : count_bands) BindMasterDataBand(document_data, name, false);
  BindMemoView(DataSource("Header"), "client_name");
  for (ReportDataSource* data : data_sources_) BindMasterDataBand(data, data->UserName(), true);
  // Refreshed only after the bindings are made, since the bands get their values through them. The
  // thumbnails come back at each refresh, even if the user had hidden them.
  preview_->Refresh();
  preview_->SetThumbnailsVisible(true);
}

void TMfReporter::RefreshActionUpdate(QAction* action) { action->setEnabled(CurrentDocument() != nullptr); }

// With registerData set, the source is registered even if the template has no band of that name. A
// missing object, one of another type or a band that is not master data is passed over in silence,
// so a template may leave out any kind.
void TMfReporter::BindMasterDataBand(ReportDataSource* data, const QString& name, bool registerData) {
  if (registerData) {
    report_.DataSets().push_back(data);
    report_.EnabledDataSets().push_back(data);
  }
  auto* band = dynamic_cast<ReportBand*>(report_.FindObject(name));
  if (band && band->BandKind() == ReportBand::master_data) band->data_set = data;
}

void TMfReporter::BindMemoView(ReportDataSource* data, const QString& name) {
  if (auto* memo = dynamic_cast<ReportMemo*>(report_.FindObject(name))) memo->data_set = data;
}

// ---------------------------------------------------------------- preview

void TMfReporter::FirstPageActionExecute(QObject*) { preview_->First(); }

void TMfReporter::PreviousPageActionExecute(QObject*) { preview_->Prior(); }

// Pages count from 1: on page 1 of 5 First and Previous are off, on page 5 Next and Last are, and
// a report of one page disables all four.
void TMfReporter::PreviousPageActionUpdate(QAction* action) { action->setEnabled(preview_->PageNo() > 1); }

void TMfReporter::NextPageActionExecute(QObject*) { preview_->Next(); }

void TMfReporter::LastPageActionExecute(QObject*) { preview_->Last(); }

void TMfReporter::NextPageActionUpdate(QAction* action) {
  action->setEnabled(preview_->PageNo() < preview_->PageCount());
}

void TMfReporter::ShowThumbnailsActionExecute(QObject*) {
  preview_->SetThumbnailsVisible(!preview_->ThumbnailsVisible());
}

// The tick is read back from the preview rather than kept in the action, because a refresh shows
// the thumbnails without triggering it.
void TMfReporter::ShowThumbnailsActionUpdate(QAction* action) {
  action->setCheckable(true);
  action->setChecked(preview_->ThumbnailsVisible());
}

void TMfReporter::SetOrientation(QPageLayout::Orientation orientation) {
  // Page 0 holds the data and is never printed.
  for (std::size_t i = 1; i < report_.TemplatePageCount(); ++i) {
    // A page marked as a data page is skipped wherever it stands, and a null page is tolerated.
    // The preview is refreshed once, after the last page has been changed.
    if (ReportPage* page = report_.TemplatePage(i); page && !page->IsDataPage()) page->orientation = orientation;
  }
  preview_->Refresh();
}

void TMfReporter::PortraitActionExecute(QObject*) { SetOrientation(QPageLayout::Portrait); }

void TMfReporter::PortraitActionUpdate(QAction*) {}

void TMfReporter::LandscapeActionExecute(QObject*) { SetOrientation(QPageLayout::Landscape); }

void TMfReporter::LandscapeActionUpdate(QAction*) {}

void TMfReporter::FitHeightActionExecute(QObject*) { preview_->SetMode(ReportPreview::whole_page); }

void TMfReporter::FitHeightActionUpdate(QAction* action) {
  action->setCheckable(true);
  action->setChecked(preview_->Mode() == ReportPreview::whole_page);
}

void TMfReporter::FitWidthActionExecute(QObject*) { preview_->SetMode(ReportPreview::page_width); }

void TMfReporter::FitWidthActionUpdate(QAction* action) {
  action->setCheckable(true);
  action->setChecked(preview_->Mode() == ReportPreview::page_width);
}

// The bound is tested before a step, so the last step may pass it.
void TMfReporter::ZoomInActionExecute(QObject*) { preview_->SetZoom(preview_->Zoom() * 1.25); }

// From 1.0, six steps ask for about 3.81, which is still below 4.0, so a seventh is allowed and
// asks for about 4.77.
void TMfReporter::ZoomInActionUpdate(QAction* action) { action->setEnabled(preview_->Zoom() < 4.0); }

void TMfReporter::ZoomOutActionExecute(QObject*) { preview_->SetZoom(preview_->Zoom() / 1.25); }

void TMfReporter::ZoomOutActionUpdate(QAction* action) { action->setEnabled(preview_->Zoom() > 0.25); }

void TMfReporter::ModifyActionExecute(QObject*) {
  const auto application = application_.lock();
  if (!application) return;
  // Editing starts from the template now loaded, or from the one the application finds if nothing
  // has been loaded yet. The target handed to the designer is the user's reports folder in either
  // case.
  const auto source = report_.HasTemplate() ? report_.FileName() : application->FindReportFile(template_name);
  designer_(source, application->UserReportsPath() / template_name);
}

void TMfReporter::ModifyActionUpdate(QAction* action) { action->setEnabled(CurrentDocument() != nullptr); }

void TMfReporter::PrintActionExecute(QObject*) {
  QPrinter printer(QPrinter::HighResolution);
  if (!print_dialog_(printer)) return;
  report_.Print(printer);
  preview_->Refresh();
}

// The last report stays visible after its project is closed, but the test is on the document, so
// it can no longer be printed from here.
void TMfReporter::PrintActionUpdate(QAction* action) { action->setEnabled(CurrentDocument() != nullptr); }

// ---------------------------------------------------------------- print flags

void TMfReporter::ReportFlagsActionExecute(QObject* sender) {
  const auto document = CurrentDocument();
  const int tag = TagOf(sender);
  // The sign is tested before the cast, since -1 would turn into a huge index.
  if (document && tag >= 0) document->FlipPrintFlag(static_cast<std::size_t>(tag));
}

void TMfReporter::ReportFlagsActionUpdate(QAction* action) {
  const auto document = CurrentDocument();
  if (!document) {
    action->setEnabled(false);
    return;
  }
  const int tag = TagOf(action);
  action->setCheckable(true);
  action->setChecked(tag >= 0 && document->PrintFlag(static_cast<std::size_t>(tag)));
  action->setEnabled(true);
}

void TMfReporter::ReportAllActionExecute(QObject*) {
  if (const auto document = CurrentDocument()) document->SetAllPrintFlags();
}

void TMfReporter::ReportNoneActionExecute(QObject*) {
  if (const auto document = CurrentDocument()) document->ClearAllPrintFlags();
}

// ---------------------------------------------------------------- data sources

void TMfReporter::GetFirst(ReportDataSource*) {
  // Records count from 1, and this one counter serves all the sources, so a pass must be finished
  // before another source is started.
  record_no_ = 1;
  // A new pass over a data source: the project may have changed since the last one. Comparing the
  // list with the one the positions were gathered from touches no item, so the passes of one report
  // over the kinds of a large project gather them once.
  const auto document = CurrentDocument();
  // Cheap tests come first: same document, same number of items. The loop then compares addresses
  // and stops at the first difference, which catches an item swapped for another when the count is
  // unchanged. PositionsOfKind tests only document and count, so this call must open each pass.
  bool same = document && positions_document_.lock() == document && positions_items_.size() == document->Items().size();
  for (std::size_t i = 0; same && i < positions_items_.size(); ++i) {
    same = positions_items_[i] == document->Items()[i].get();
  }
  if (!same) positions_.clear();
}

void TMfReporter::GetNext(ReportDataSource*) { ++record_no_; }

// Gathers, once per kind, the indices in the document's list of the items of kind T. With a list
// of soil, borehole, soil, the kind Soil gives 0 and 2. The returned reference must not be used
// after positions_ is cleared, so callers fetch it anew for each question.
template <class T>
const std::vector<std::size_t>& TMfReporter::PositionsOfKind(const std::shared_ptr<BaseDocument>& document) {
  const auto& items = document->Items();
  if (positions_document_.lock() != document || positions_items_.size() != items.size()) positions_.clear();
  // An empty map means no kind has been gathered yet, so the document and the item addresses are
  // noted here for GetFirst to compare with. The document is held weakly, so this cache does not
  // keep a closed project alive.
  if (positions_.empty()) {
    positions_document_ = document;
    positions_items_.clear();
    for (const auto& item : items) positions_items_.push_back(item.get());
  }
  // A kind without items keeps its empty list in the map, so it is not searched for again while
  // the positions hold.
  const auto [found, made] = positions_.try_emplace(std::type_index(typeid(T)));
  if (made) {
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (IsOfKind<T>(items[i])) found->second.push_back(i);
    }
  }
  return found->second;
}

// Ends the pass as soon as the record number exceeds the number of items. With two soils, records
// 1 and 2 are valid and 3 is the end; with none, record 1 is already the end. A missing sender, a
// disabled source or no document also reads as the end.
template <class T>
void TMfReporter::CheckEndOfKind(ReportDataSource* sender, bool& eof) {
  eof = true;
  if (!sender || !sender->Enabled()) return;
  const auto document = CurrentDocument();
  if (!document) return;
  eof = PositionsOfKind<T>(document).size() < record_no_;
}

// Turns the record number into an item through the gathered positions: for soil, borehole, soil,
// record 2 takes positions[1], which is 2, and so the third item. The text is then looked up in
// the shared report by item name and field. Without a document the value is left as it came.
template <class T>
void TMfReporter::ItemValueOfKind(const QString& field, QVariant& value) {
  const auto document = CurrentDocument();
  if (!document) return;
  const auto& positions = PositionsOfKind<T>(document);
  // Guards the index below, which subtracts 1: record 0, and any number past the last item, shows
  // a dash.
  if (record_no_ == 0 || record_no_ > positions.size()) {
    value = QString("-");
    return;
  }
  const auto& item = document->Items()[positions[record_no_ - 1]];
  value = QString::fromStdString(ModuleReport().GetDisplayText(item->Name(), field.toStdString()));
}

void TMfReporter::OnGetDocValue(const QString& field, QVariant& value) {
  const auto document = CurrentDocument();
  if (!document) {
    value = 0;
    return;
  }
  for (const auto& [name, count] : document_counts) {
    if (field == QLatin1String(name)) {
      value = static_cast<quint32>(count(*document));
      return;
    }
  }
}

void TMfReporter::HeaderDataGetValue(const QString& field, QVariant& value) {
  const auto document = CurrentDocument();
  if (!document) {
    value = 0;
    return;
  }
  const Corvale::DocumentReport& report = ModuleReport();
  auto text = [](const std::string& s) { return QString::fromStdString(s); };
  if (field == "client") {
    value = text(report.Client(*document));
  } else if (field == "engineer") {
    value = text(report.Engineer(*document));
  } else if (field == "site") {
    value = text(report.Site(*document));
  } else if (field == "project_id") {
    value = text(report.ProjectID(*document));
  } else if (field == "made_by") {
    value = text(report.MadeBy(*document));
  } else if (field == "revision") {
    // The revision is a single character. As an array of length one it reaches the report as text
    // and not as a number.
    value = QByteArray(1, report.Revision(*document));
  } else if (field == "filename") {
    value = text(std::filesystem::path(document->Path()).make_preferred().string());
  }
}

// Generates the end test and the value lookup of a kind as ordinary members, whose addresses
// MakeDataSources can store. Both must use one Kind, or the record number would be tested against
// one list of positions and applied to another.
#define MF_REPORT_KIND(check, get, Kind)                                                              \
  void TMfReporter::check(ReportDataSource* sender, bool& eof) { CheckEndOfKind<Kind>(sender, eof); } \
  void TMfReporter::get(const QString& field, QVariant& value) { ItemValueOfKind<Kind>(field, value); }

// Each pair belongs to an entry in MakeDataSources, and a new kind needs both. The names do not
// always match the kind: the FootingData pair feeds the source named "Pile" and lists
// SpreadFoundation items.
MF_REPORT_KIND(OnCheckEOSoils, OnGetSoilValue, Soil)
MF_REPORT_KIND(ConcentratedActionDataCheckEOF, ConcentratedActionDataGetValue, ConcentratedAction)
MF_REPORT_KIND(FootingDataCheckEOF, FootingDataGetValue, SpreadFoundation)
MF_REPORT_KIND(GeometricalObjectDataCheckEOF, GeometricalObjectDataGetValue, GeometricalObject)
MF_REPORT_KIND(OnCheckEOMaterials, OnGetMaterialValue, ManMadeMaterial)
MF_REPORT_KIND(OnCheckEndOfAlgorithms, OnGetAlgorithmValue, Algorithm)
MF_REPORT_KIND(OnCheckEndOfBearingFactors, OnGetBearingFactorsValue, BearingCapacityFactors)
MF_REPORT_KIND(BoreholeDataCheckEOF, BoreholeDataGetValue, Borehole)
MF_REPORT_KIND(OnCheckEndOfDesignStandards, OnGetDesignStandardValue, DesignStandard)
MF_REPORT_KIND(OnCheckEndOfTilvern, OnGetTilvernValue, LimitingCoefficients)
MF_REPORT_KIND(OnCheckEndOfProjectInfo, OnGetProjectInfoValue, ProjectInfo)
MF_REPORT_KIND(MouldedSectionDataCheckEOF, MouldedSectionDataGetValue, MouldedSection)
MF_REPORT_KIND(OnCheckEndOfPelmuir, OnGetWaterTableValue, WaterTable)
MF_REPORT_KIND(SurchargeDataCheckEOF, SurchargeDataGetValue, Surcharge)
MF_REPORT_KIND(ScenarioDataCheckEOF, ScenarioDataGetValue, Scenario)
MF_REPORT_KIND(HotRolledSectionDataCheckEOF, HotRolledSectionDataGetValue, HotRolledSection)
MF_REPORT_KIND(CombinationOfActionsDataCheckEOF, CombinationOfActionsDataGetValue, CombinationOfActions)
MF_REPORT_KIND(CalculationDataCheckEOF, CalculationDataGetValue, CalculationKind)

#undef MF_REPORT_KIND

}  // namespace Morrowfell
