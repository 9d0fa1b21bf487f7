/*
 * Builds the nine-sheet pane and updates its tables on the program's signals. Opening a document
 * loads the Soils sheet. Selecting an item brings the sheet captioned with its type to the front,
 * remembers the item under that type and, for a borehole, loads its layers. The memory is a map of
 * weak pointers, so the map does not keep items alive, and a lookup gives null once an item is
 * gone. Export and print act on the active sheet, print only with an open document.
 */
#include <workbook/TMfWorkbook.h>

#include <workbook/LayerGridData.h>
#include <workbook/SoilGridData.h>

#include <panes/TreePrinting.h>
#include <tavui/TavUIDLL.h>

#include <boreholes/Borehole.h>

#include <QVBoxLayout>

namespace Morrowfell {

namespace {

const char* const no_item = "<No item selected>";

struct Sheet {
  const char* name;
  const char* caption;
  const char* grid;
};

// Order and captions both matter. The position is the page and grid index, and the header takes
// grid 0 for layers and 8 for soils; the caption is the tab text, the key in sheetItems and what
// an item's Type is compared with.
const Sheet sheets[] = {
    {"BoreholeSheet", "Borehole", "LayersGrid"},
    {"PileGroupSheet", "Pile Group", "PilesGrid"},
    {"BoundaryIncrementsSheet", "Boundary Increments", "BoundaryIncrementsGrid"},
    {"BoundaryElementsSheet", "Boundary Elements", "BoundaryElementsGrid"},
    {"FlemingSheet", "Fleming's Analysis", "FlemingGrid"},
    {"LimitStateSheet", "Longitudinal ULS", "HorizonsGrid"},
    {"RandolphSheet", "Randolph's Analysis", "RandolphGrid"},
    {"LoadDisplacementSheet", "Load vs displacement", "LoadDisplacementGrid"},
    {"SoilsSheet", "Soils", "SoilsGrid"},
};

}  // namespace

TMfWorkbook::TMfWorkbook(QWidget* parent) : QWidget(parent) {
  setObjectName("Workbook");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  page_control_ = new QTabWidget(this);
  page_control_->setObjectName("PageControl");
  page_control_->setTabPosition(QTabWidget::South);
  for (const Sheet& sheet : sheets) {
    auto* page = new QWidget(page_control_);
    page->setObjectName(sheet.name);
    auto* page_layout = new QVBoxLayout(page);
    page_layout->setContentsMargins(0, 0, 0, 0);
    auto* grid = new TMfGrid(page);
    grid->setObjectName(sheet.grid);
    grid->setWindowTitle(sheet.caption);
    page_layout->addWidget(grid);
    page_control_->addTab(page, sheet.caption);
    grids_.push_back(grid);
    // Indexing alone creates the entry, with an empty pointer: nothing remembered yet.
    sheetItems[sheet.caption];
  }
  // Counted from 0, page 4 is Fleming's Analysis.
  page_control_->setCurrentIndex(4);
  layout->addWidget(page_control_);

  status_bar_ = new QStatusBar(this);
  status_bar_->setObjectName("StatusBar");
  status_bar_->setSizeGripEnabled(false);
  for (int i = 0; i < 3; ++i) {
    // The first two panels have a fixed width and take the item's name and type; the third is
    // blank and stretches over the rest.
    auto* panel = new QLabel(i < 2 ? no_item : "", status_bar_);
    if (i < 2) panel->setFixedWidth(200);
    status_bar_->addWidget(panel, i < 2 ? 0 : 1);
    panels_.push_back(panel);
  }
  layout->addWidget(status_bar_);

  export_action_ = new QAction("Export...", this);
  export_action_->setObjectName("ExportAction");
  connect(export_action_, &QAction::triggered, this, [this] { ExportActionExecute(export_action_); });
  print_preview_action_ = new QAction("Print Pre&view", this);
  print_preview_action_->setObjectName("PrintPreviewAction");
  connect(print_preview_action_, &QAction::triggered, this, [this] { PrintPreviewActionExecute(); });
  print_action_ = new QAction("&Print...", this);
  print_action_->setObjectName("PrintAction");
  print_action_->setShortcut(QKeySequence("Ctrl+P"));
  print_action_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  // The shortcut works while the workbook or a child has the focus, which needs the action added
  // to this widget and not just to the menu.
  addAction(print_action_);
  connect(print_action_, &QAction::triggered, this, [this] { PrintActionExecute(); });
  popup_menu_ = new QMenu(this);
  popup_menu_->addAction(export_action_);
  popup_menu_->addSeparator();
  popup_menu_->addAction(print_preview_action_);
  popup_menu_->addAction(print_action_);
  connect(popup_menu_, &QMenu::aboutToShow, this, [this] {
    ExportActionUpdate(export_action_);
    PrintActionUpdate(print_preview_action_);
    PrintActionUpdate(print_action_);
  });
  page_control_->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(page_control_->tabBar(), &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { popup_menu_->exec(page_control_->tabBar()->mapToGlobal(at)); });
  ExportActionUpdate(export_action_);
  PrintActionUpdate(print_preview_action_);
  PrintActionUpdate(print_action_);

  SignalManager& hub = SignalManager::Instance();
  opened_connection_ = hub.ConnectToDocumentOpened([this](BaseDocumentSignalPtr d) { OnDocumentOpened(d); });
  selected_connection_ = hub.ConnectToItemSelected([this](ItemSignalPtr item) { ShowItemOnSheet(item); });
  changed_connection_ = hub.ConnectToItemChanged([this](ItemSignalPtr item) { OnItemChanged(item); });
  destroyed_connection_ = hub.ConnectToItemDestroyed([this](ItemSignalPtr item) { OnItemDestroyed(item); });
}

TMfWorkbook::~TMfWorkbook() {
  sheetItems.clear();
  opened_connection_.disconnect();
  selected_connection_.disconnect();
  changed_connection_.disconnect();
  destroyed_connection_.disconnect();
}

void TMfWorkbook::SetDocumentSource(std::function<std::shared_ptr<BaseDocument>()> source) {
  document_source_ = std::move(source);
}

std::shared_ptr<const Item> TMfWorkbook::SheetItem(const std::string& key) const {
  // find, unlike the index operator, adds no entry for an unknown key; that and an item that is
  // gone both give null.
  const auto found = sheetItems.find(key);
  return found == sheetItems.end() ? nullptr : found->second.lock();
}

std::string TMfWorkbook::SheetItemName(const std::string& caption) const {
  const std::shared_ptr<const Item> item = SheetItem(caption);
  return item ? item->Name() : std::string();
}

void TMfWorkbook::ShowItemByName(const std::string& name) {
  const std::shared_ptr<BaseDocument> document = document_source_ ? document_source_() : nullptr;
  if (!document) return;
  if (const std::shared_ptr<Item> item = document->FindItem(name)) ShowItemOnSheet(item);
}

std::string TMfWorkbook::ActiveCaption() const {
  return page_control_->tabText(page_control_->currentIndex()).toStdString();
}

// Selecting the remembered item again just brings its sheet forward and keeps the table as it is.
// The item is stored before loading because the status panels are filled from sheetItems.
void TMfWorkbook::ShowItemOnSheet(const ItemSignalPtr& item) {
  if (!item) return;
  const std::string type = item->Type();
  ActivateSheet(type);
  if (SheetItem(type) == item) return;
  sheetItems[type] = item;
  LoadItemSheet(item);
}

void TMfWorkbook::ActivateSheet(const std::string& text) {
  for (int page = 0; page < page_control_->count(); ++page) {
    if (page_control_->tabText(page).toStdString() == text) {
      page_control_->setCurrentIndex(page);
      return;
    }
  }
}

// Boreholes have a table to load; for other items the remembered name and type reach just the
// status panels.
void TMfWorkbook::LoadItemSheet(const std::shared_ptr<const Item>& item) {
  if (auto borehole = std::dynamic_pointer_cast<const Borehole>(item)) {
    LoadBoreholeSheet(borehole);
    page_control_->setCurrentIndex(0);
  }
  UpdateWorkbookStatusBar();
}

void TMfWorkbook::UpdateWorkbookStatusBar() {
  const std::shared_ptr<const Item> item = SheetItem(ActiveCaption());
  panels_[0]->setText(item ? QString::fromStdString(item->Name()) : no_item);
  panels_[1]->setText(item ? QString::fromStdString(item->Type()) : no_item);
}

// The old columns must go first, because the LayerGridData constructor adds its own to the grid
// before the source is installed. Until then the new columns stand beside the old source, and
// BeginUpdate keeps the view from painting that state. With no open project the source gets an
// empty document pointer.
void TMfWorkbook::LoadBoreholeSheet(const std::shared_ptr<const Borehole>& borehole) {
  TMfGrid* grid = LayersGrid();
  grid->BeginUpdate();
  grid->ClearColumns();
  std::shared_ptr<const BaseDocument> document = document_source_ ? document_source_() : nullptr;
  grid->SetGridDataSource(std::make_unique<LayerGridData>(grid, borehole, document));
  grid->EndUpdate();
  UpdateWorkbookStatusBar();
}

void TMfWorkbook::LoadSoilsSheet(const BaseDocumentSignalPtr& document) {
  TMfGrid* grid = SoilsGrid();
  grid->BeginUpdate();
  grid->ClearColumns();
  grid->SetGridDataSource(std::make_unique<SoilGridData>(grid, document));
  grid->EndUpdate();
  UpdateWorkbookStatusBar();
}

void TMfWorkbook::OnDocumentOpened(const BaseDocumentSignalPtr& document) { LoadSoilsSheet(document); }

// Items are matched by identity with what each sheet remembers, so a change to another borehole
// reloads nothing here.
void TMfWorkbook::OnItemChanged(const ItemSignalPtr& item) {
  for (int page = 0; page < page_control_->count(); ++page) {
    if (SheetItem(page_control_->tabText(page).toStdString()) == item) LoadItemSheet(item);
  }
}

void TMfWorkbook::OnItemDestroyed(const ItemSignalPtr& item) {
  const auto found = sheetItems.find(item->Type());
  // Forgets the item only if it is still the remembered one: when borehole A is destroyed after B
  // was selected, B stays.
  if (found != sheetItems.end() && found->second.lock() == item) found->second.reset();
}

TMfGrid* TMfWorkbook::ActiveGrid() const {
  const int page = page_control_->currentIndex();
  return page < 0 ? nullptr : Grid(page);
}

void TMfWorkbook::ExportActionExecute(QAction* sender) {
  if (TMfGrid* grid = ActiveGrid()) grid->ExportActionExecute(sender);
}

void TMfWorkbook::ExportActionUpdate(QAction* action) {
  // Off unless the active grid, if there is one, turns it on.
  action->setEnabled(false);
  if (TMfGrid* grid = ActiveGrid()) grid->ExportActionUpdate(action);
}

void TMfWorkbook::PrintActionUpdate(QAction* action) {
  action->setEnabled(document_source_ && document_source_() != nullptr);
}

void TMfWorkbook::PrintPreviewActionExecute() { Print(true); }

void TMfWorkbook::PrintActionExecute() { Print(false); }

// The active sheet's table, every row, on the program's printed page.
void TMfWorkbook::Print(bool preview) {
  const std::shared_ptr<BaseDocument> document = document_source_ ? document_source_() : nullptr;
  TMfGrid* grid = ActiveGrid();
  if (!document || !grid) return;
  const Worksheet sheet = grid->Sheet(ActiveCaption());
  QStringList rows;
  // The header goes in as one entry, without its final line break. The rows are rendered apart
  // from it and split into one entry per line, dropping empty pieces such as the one a final line
  // break leaves.
  rows << QString::fromStdString(WorksheetText(Worksheet{sheet.title, sheet.headers, {}})).trimmed();
  const std::string body = WorksheetText(Worksheet{sheet.title, {}, sheet.rows});
  for (const QString& line : QString::fromStdString(body).split('\n', Qt::SkipEmptyParts)) rows << line;
  PrintRows(this, rows, document, TavUIDLL::Instance().LoadString(10031), "Workbook Print Preview", preview);
}

}  // namespace Morrowfell
