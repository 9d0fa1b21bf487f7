#include <inspector/TMfVerticalGrid.h>

#include <inspector/GridItemDelegate.h>
#include <inspector/Inspector.h>
#include <inspector/InspectorFactory.h>
#include <inspector/ItemInspector.h>
#include <inspector/PropertyGridModel.h>

#include <services/DesktopOpener.h>
#include <services/PrinterPage.h>

#include <morrowfell/BaseDocument.h>
#include <morrowfell/ClassName.h>
#include <morrowfell/Item.h>
#include <morrowfell/Message.h>
#include <morrowfell/MorrowfellDLL.h>
#include <platform/Error.h>
#include <tavui/TavUIDLL.h>
#include <ui/NumberEdit.h>

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>
#include <exception>
#include <utility>

namespace Morrowfell {

unsigned TMfVerticalGrid::row_counter_ = 0;

namespace {

void BroadcastError(const std::exception& error, int severity) {
  SignalManager::Instance().Broadcast(new LeafMessage(error.what(), severity), false);
}

// No exception may leave a Qt slot: a failure is reported as an error on the message board.
template <class F>
void Guarded(F&& work) {
  try {
    work();
  } catch (const std::exception& error) {
    BroadcastError(error, Message::error);
  }
}

// A typed number cell reaches the row's setter as a number: an emptied cell as the null value (the
// setters store zero), a text that is not a plain number refused with its reason.
QVariant NumberCell(const QVariant& value) {
  if (value.typeId() != QMetaType::QString) return value;
  const QString text = value.toString();
  if (UI::IsBlank(text)) return QVariant();
  const std::optional<double> number = UI::ReadTypedNumber(text);
  if (!number) throw Error(UI::NotANumberText(text));
  return *number;
}

}  // namespace

// ---- data source ----

QVariant TMfVerticalGrid::DataSource::GetValue(int, int item) const {
  try {
    EditorRow* row = grid_->RowByName("Row" + std::to_string(item));
    if (!row) return QVariant(0);
    QVariant value(0);
    auto getter = grid_->getters_.find(row->Name());
    if (getter != grid_->getters_.end()) value = getter->second(row);
    return value;
  } catch (const std::exception&) {
    return QString::fromStdString(MorrowfellDLL::Instance().LoadString(1679));
  }
}

QString TMfVerticalGrid::DataSource::GetDisplayText(int record, int item) const {
  return GetValue(record, item).toString();
}

void TMfVerticalGrid::DataSource::SetValue(int, int item, const QVariant& value) {
  struct WriteScope {
    explicit WriteScope(TMfVerticalGrid* grid) : grid(grid) { ++grid->write_depth_; }
    ~WriteScope() {
      if (--grid->write_depth_ == 0 && (grid->rebuild_pending_ || grid->clear_pending_)) {
        QMetaObject::invokeMethod(
            grid, [g = grid] { g->RunDeferredWork(); }, Qt::QueuedConnection);
      }
    }
    TMfVerticalGrid* grid;
  };
  try {
    EditorRow* row = grid_->RowByName("Row" + std::to_string(item));
    if (!row) return;
    auto found = grid_->setters_.find(row->Name());
    if (found == grid_->setters_.end()) return;
    const QVariant cell = row->Kind() == EditorKind::Calc ? NumberCell(value) : value;
    // A copy: a setter that clears the grid's tables must not pull its own function away mid-call.
    const RowSetter setter = found->second;
    WriteScope scope(grid_);
    setter(row, cell);
    grid_->NotifyItemChanged();
  } catch (const std::exception& error) {
    BroadcastError(error, Message::error);
  }
}

// ---- frame ----

TMfVerticalGrid::TMfVerticalGrid(QWidget* owner) : QFrame(owner) {
  setObjectName(QStringLiteral("PropertyInspector"));
  setToolTip(QStringLiteral("Property Inspector"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  grid_control_ = new QTreeView(this);
  grid_control_->setObjectName(QStringLiteral("GridControl"));
  model_ = new PropertyGridModel(*this, this);
  grid_control_->setModel(model_);
  grid_control_->setItemDelegate(new GridItemDelegate(grid_control_));
  grid_control_->setUniformRowHeights(false);
  grid_control_->setAllColumnsShowFocus(true);
  grid_control_->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                                 QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
  // Captions on the left, values on the right, no column titles.
  grid_control_->setHeaderHidden(true);
  grid_control_->header()->setSectionResizeMode(0, QHeaderView::Interactive);
  grid_control_->header()->setStretchLastSection(true);
  grid_control_->setContextMenuPolicy(Qt::CustomContextMenu);
  layout->addWidget(grid_control_);

  expand_all_action_ = new QAction(QStringLiteral("&Expand All"), this);
  expand_all_action_->setObjectName(QStringLiteral("ExpandAllAction"));
  collapse_all_action_ = new QAction(QStringLiteral("&Collapse All"), this);
  collapse_all_action_->setObjectName(QStringLiteral("CollapseAllAction"));
  print_preview_action_ = new QAction(QStringLiteral("Print Pre&view"), this);
  print_preview_action_->setObjectName(QStringLiteral("PrintPreviewAction"));
  // Ctrl+P and F5 belong to the main window's own commands.
  print_action_ = new QAction(QStringLiteral("&Print..."), this);
  print_action_->setObjectName(QStringLiteral("PrintAction"));
  refresh_action_ = new QAction(QStringLiteral("&Refresh"), this);
  refresh_action_->setObjectName(QStringLiteral("RefreshAction"));
  connect(expand_all_action_, &QAction::triggered, this, &TMfVerticalGrid::ExpandAllActionExecute);
  connect(collapse_all_action_, &QAction::triggered, this, &TMfVerticalGrid::CollapseAllActionExecute);
  connect(print_preview_action_, &QAction::triggered, this, &TMfVerticalGrid::PrintPreviewActionExecute);
  connect(print_action_, &QAction::triggered, this, &TMfVerticalGrid::PrintActionExecute);
  connect(refresh_action_, &QAction::triggered, this, &TMfVerticalGrid::RefreshActionExecute);

  popup_menu_ = new QMenu(this);
  popup_menu_->setObjectName(QStringLiteral("PopupMenu"));
  popup_menu_->addAction(expand_all_action_);
  popup_menu_->addAction(collapse_all_action_);
  popup_menu_->addSeparator();
  popup_menu_->addAction(print_preview_action_);
  popup_menu_->addAction(print_action_);
  popup_menu_->addSeparator();
  popup_menu_->addAction(refresh_action_);
  connect(popup_menu_, &QMenu::aboutToShow, this, &TMfVerticalGrid::PrintActionUpdate);
  connect(grid_control_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { popup_menu_->popup(grid_control_->viewport()->mapToGlobal(at)); });

  // The view's own opening and closing of rows is kept with the rows.
  connect(grid_control_, &QTreeView::expanded, this, [this](const QModelIndex& index) {
    if (index.isValid()) model_->RowOf(index)->expanded_ = true;
  });
  connect(grid_control_, &QTreeView::collapsed, this, [this](const QModelIndex& index) {
    if (index.isValid()) model_->RowOf(index)->expanded_ = false;
  });
  // One click follows a link.
  connect(grid_control_, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
    Guarded([&] {
      if (index.column() != 1 || index.data(PropertyGridModel::IsCategoryRole).toBool()) return;
      if (static_cast<EditorKind>(index.data(PropertyGridModel::EditorKindRole).toInt()) != EditorKind::HyperLink) {
        return;
      }
      const QUrl url = AddressToUrl(index.data(Qt::EditRole).toString().toStdString());
      if (url.isValid()) OpenUrlOnDesktop(url);
    });
  });
  // A row added outside an update bracket gets its state at once.
  connect(model_, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& parent, int first, int last) {
    GridRow* parent_row = model_->RowOf(parent);
    for (int i = first; i <= last; ++i) ApplyRowState(parent_row->Child(i));
    // A row given its first children opens now, as it would have in the bracket.
    if (parent.isValid() && parent_row->ChildCount() == last - first + 1) ApplyRowState(parent_row);
  });

  SignalManager& hub = SignalManager::Instance();
  document_closed_ = hub.ConnectToDocumentClosed([this](BaseDocumentSignalPtr d) { OnDocumentClosed(d); });
  item_selected_ = hub.ConnectToItemSelected([this](ItemSignalPtr i) { OnItemSelected(i); });
  item_changed_ = hub.ConnectToItemChanged([this](ItemSignalPtr i) { OnItemChanged(i); });
  item_deselected_ = hub.ConnectToItemDeselected([this](ItemSignalPtr i) { OnItemGone(i); });
  item_destroyed_ = hub.ConnectToItemDestroyed([this](ItemSignalPtr i) { OnItemGone(i); });

  data_source_ = new DataSource(this);
  PrintActionUpdate();
}

TMfVerticalGrid::~TMfVerticalGrid() {
  item_destroyed_.disconnect();
  item_deselected_.disconnect();
  item_changed_.disconnect();
  item_selected_.disconnect();
  document_closed_.disconnect();
  // The view may still ask for values while it goes: give it no rows first.
  grid_control_->setModel(nullptr);
  getters_.clear();
  setters_.clear();
  unit_texts_.clear();
  delete data_source_;
  data_source_ = nullptr;
}

void TMfVerticalGrid::SetDocumentSource(DocumentSource source) {
  document_source_ = std::move(source);
  PrintActionUpdate();
}

std::shared_ptr<BaseDocument> TMfVerticalGrid::OpenDocument() const {
  return document_source_ ? document_source_() : std::shared_ptr<BaseDocument>();
}

void TMfVerticalGrid::BeginUpdate() { model_->BeginUpdate(); }

void TMfVerticalGrid::EndUpdate() {
  model_->EndUpdate();
  if (!model_->Updating()) ApplyRowStates();
}

VerticalGridUpdater::~VerticalGridUpdater() {
  try {
    grid_.EndUpdate();
  } catch (...) {
  }
}

void TMfVerticalGrid::RebuildInspector() {
  // A rebuild asked for from inside a setter runs once the write has returned.
  if (write_depth_ > 0) {
    rebuild_pending_ = true;
    return;
  }
  rebuild_pending_ = false;
  ClearInspectorRows();
  try {
    std::shared_ptr<BaseDocument> document = OpenDocument();
    if (!document) return;
    std::shared_ptr<Item> item = inspected_.lock();
    const std::string key = item ? ClassName(*item) : std::string();
    inspector_ = InspectorFactory::Instance().Call(key, *this, item, *document);
  } catch (const std::exception& error) {
    BroadcastError(error, Message::critical);
  }
}

void TMfVerticalGrid::RunDeferredWork() {
  if (write_depth_ > 0) return;
  if (clear_pending_) ClearInspectorRows();
  if (rebuild_pending_) RebuildInspector();
}

void TMfVerticalGrid::RefreshValues() { model_->DataChanged(); }

void TMfVerticalGrid::ExpandAll() {
  std::function<void(GridRow*)> open = [&](GridRow* row) {
    row->expanded_ = true;
    for (int i = 0; i < row->ChildCount(); ++i) open(row->Child(i));
  };
  open(model_->Root());
  grid_control_->expandAll();
}

void TMfVerticalGrid::CollapseAll() {
  std::function<void(GridRow*)> close = [&](GridRow* row) {
    row->expanded_ = false;
    for (int i = 0; i < row->ChildCount(); ++i) close(row->Child(i));
  };
  close(model_->Root());
  grid_control_->collapseAll();
}

void TMfVerticalGrid::NotifyItemChanged() { SignalManager::Instance().ItemChanged(inspected_.lock()); }

void TMfVerticalGrid::ClearInspectorRows() {
  getters_.clear();
  setters_.clear();
  unit_texts_.clear();
  // Inside a write the rows stay until it has returned; without their functions they show nothing.
  if (write_depth_ > 0) {
    clear_pending_ = true;
    return;
  }
  clear_pending_ = false;
  {
    VerticalGridUpdater updater(*this);
    rows_by_name_.clear();
    model_->ClearRows();
  }
  row_counter_ = 0;
}

void TMfVerticalGrid::OnDocumentClosed(BaseDocumentSignalPtr) {
  ClearInspectorRows();
  inspected_.reset();
}

void TMfVerticalGrid::OnItemSelected(ItemSignalPtr item) {
  std::shared_ptr<Item> held = inspected_.lock();
  if (held && held.get() == item.get()) return;
  if (!item) return;
  std::shared_ptr<BaseDocument> document = OpenDocument();
  if (!document) return;
  std::shared_ptr<Item> own = document->FindItem(item->Name());
  if (!own) return;
  inspected_ = own;
  RebuildInspector();
}

void TMfVerticalGrid::OnItemChanged(ItemSignalPtr item) {
  std::shared_ptr<Item> held = inspected_.lock();
  if (held && held.get() == item.get()) RefreshValues();
}

void TMfVerticalGrid::OnItemGone(ItemSignalPtr item) {
  std::shared_ptr<Item> held = inspected_.lock();
  if (!held || held.get() != item.get()) return;
  ClearInspectorRows();
  inspected_.reset();
}

// ---- rows ----

std::string TMfVerticalGrid::MakeRowName() { return "Row" + std::to_string(row_counter_++); }

void TMfVerticalGrid::RegisterGetter(const std::string& name, RowGetter getter) {
  getters_.emplace(name, std::move(getter));
}

void TMfVerticalGrid::RegisterSetter(const std::string& name, RowSetter setter) {
  setters_.emplace(name, std::move(setter));
}

void TMfVerticalGrid::RegisterUnitText(const std::string& name, const RowUnitTextGetter& unit_text) {
  unit_texts_.emplace(name, unit_text);
}

void TMfVerticalGrid::RegisterRowFunctions(const std::string& name, RowGetter getter, RowSetter setter) {
  if (getter) RegisterGetter(name, std::move(getter));
  if (setter) RegisterSetter(name, std::move(setter));
}

CategoryRow* TMfVerticalGrid::CreateCategoryRow(GridRow* anchor, const std::string& caption, int image_index) {
  VerticalGridUpdater updater(*this);
  const int position = anchor ? anchor->IndexInParent() + 1 : -1;
  return static_cast<CategoryRow*>(
      model_->AddRow(nullptr, std::make_unique<CategoryRow>(caption, image_index), position));
}

CategoryRow* TMfVerticalGrid::CreateSubCategoryRow(GridRow* parent, const std::string& caption, int image_index) {
  VerticalGridUpdater updater(*this);
  return static_cast<CategoryRow*>(model_->AddRow(parent, std::make_unique<CategoryRow>(caption, image_index)));
}

EditorRow* TMfVerticalGrid::CreateEditorRow(GridRow* parent, const std::string& caption, EditorKind kind,
                                            int image_index, RowGetter getter, RowSetter setter) {
  auto made = std::make_unique<EditorRow>(caption, image_index, kind);
  const int number = static_cast<int>(row_counter_);
  made->name_ = MakeRowName();
  made->data_index_ = number;
  made->read_only_ = !setter;
  const std::string name = made->name_;
  auto* row = static_cast<EditorRow*>(model_->AddRow(parent, std::move(made)));
  rows_by_name_.emplace(name, row);
  RegisterRowFunctions(name, std::move(getter), std::move(setter));
  return row;
}

EditorRow* TMfVerticalGrid::CreateTextRow(GridRow* parent, const std::string& caption, int image_index,
                                          const RowGetter& getter, const RowSetter& setter) {
  VerticalGridUpdater updater(*this);
  return CreateEditorRow(parent, caption, EditorKind::Text, image_index, getter, setter);
}

EditorRow* TMfVerticalGrid::CreateMemoRow(GridRow* parent, const std::string& caption, int image_index,
                                          const RowGetter& getter, const RowSetter& setter) {
  VerticalGridUpdater updater(*this);
  return CreateEditorRow(parent, caption, EditorKind::Blob, image_index, getter, setter);
}

EditorRow* TMfVerticalGrid::CreateCalcRow(GridRow* parent, const std::string& caption, int image_index,
                                          const RowGetter& getter, const RowSetter& setter) {
  VerticalGridUpdater updater(*this);
  return CreateEditorRow(parent, caption, EditorKind::Calc, image_index, getter, setter);
}

EditorRow* TMfVerticalGrid::CreateComboRow(GridRow* parent, const std::string& caption, int image_index,
                                           const std::vector<std::string>& names, const RowGetter& getter,
                                           const RowSetter& setter) {
  VerticalGridUpdater updater(*this);
  EditorRow* row = CreateEditorRow(parent, caption, EditorKind::ComboBox, image_index, getter, setter);
  for (const std::string& name : names) row->items_.append(QString::fromStdString(name));
  return row;
}

EditorRow* TMfVerticalGrid::CreateRadioGroupRow(GridRow* parent, const std::string& caption, int image_index,
                                                const std::vector<std::string>& names, const RowGetter& getter,
                                                const RowSetter& setter) {
  VerticalGridUpdater updater(*this);
  EditorRow* row = CreateEditorRow(parent, caption, EditorKind::RadioGroup, image_index, getter, setter);
  for (const std::string& name : names) row->items_.append(QString::fromStdString(name));
  return row;
}

EditorRow* TMfVerticalGrid::CreateCheckRow(GridRow* parent, const std::string& caption, int image_index,
                                           RowGetter getter, RowSetter setter) {
  VerticalGridUpdater updater(*this);
  return CreateEditorRow(parent, caption, EditorKind::CheckBox, image_index, std::move(getter), std::move(setter));
}

EditorRow* TMfVerticalGrid::CreateDateRow(GridRow* parent, const std::string& caption, int image_index,
                                          const RowGetter& getter, const RowSetter& setter) {
  VerticalGridUpdater updater(*this);
  return CreateEditorRow(parent, caption, EditorKind::Date, image_index, getter, setter);
}

EditorRow* TMfVerticalGrid::CreateLinkRow(GridRow* parent, const std::string& caption, int image_index,
                                          const RowGetter& getter) {
  VerticalGridUpdater updater(*this);
  return CreateEditorRow(parent, caption, EditorKind::HyperLink, image_index, getter, RowSetter());
}

EditorRow* TMfVerticalGrid::CreateSpinRow(GridRow* parent, const std::string& caption, int image_index,
                                          const RowGetter& getter, const RowSetter& setter) {
  VerticalGridUpdater updater(*this);
  return CreateEditorRow(parent, caption, EditorKind::Spin, image_index, getter, setter);
}

EditorRow* TMfVerticalGrid::CreateQuantityRowCore(GridRow* parent, const std::string& caption, int image_index,
                                                  const RowUnitTextGetter& unit_text, const RowGetter& getter,
                                                  const RowSetter& setter) {
  EditorRow* row = CreateCalcRow(parent, caption, image_index, getter, setter);
  row->has_unit_text_ = true;
  RegisterUnitText(row->Name(), unit_text);
  return row;
}

QString TMfVerticalGrid::AppendUnitText(const GridRow* row, const QString& display_text) const {
  auto found = unit_texts_.find(row->Name());
  if (found == unit_texts_.end() || !found->second) return display_text;
  return display_text + found->second(const_cast<GridRow*>(row)).toString();
}

EditorRow* TMfVerticalGrid::RowByName(const std::string& name) const {
  auto found = rows_by_name_.find(name);
  return found == rows_by_name_.end() ? nullptr : found->second;
}

QVariant TMfVerticalGrid::RowValue(const GridRow* row) const {
  if (!row || row->IsCategory()) return QVariant();
  return data_source_->GetValue(0, static_cast<const EditorRow*>(row)->DataIndex());
}

void TMfVerticalGrid::SetRowVisible(GridRow* row, bool visible) {
  if (!row) return;
  row->visible_ = visible;
  if (!model_->Updating()) ApplyRowState(row);
}

void TMfVerticalGrid::SetRowExpanded(GridRow* row, bool expanded) {
  if (!row) return;
  row->expanded_ = expanded;
  if (!model_->Updating()) ApplyRowState(row);
}

void TMfVerticalGrid::CollapseRow(GridRow* row) {
  if (!row) return;
  SetRowExpanded(row, false);
  for (int i = 0; i < row->ChildCount(); ++i) CollapseRow(row->Child(i));
}

void TMfVerticalGrid::ApplyRowState(GridRow* row) {
  const QModelIndex index = model_->IndexOf(row);
  if (!index.isValid()) return;
  grid_control_->setRowHidden(index.row(), index.parent(), !row->visible_);
  if (row->IsCategory()) grid_control_->setFirstColumnSpanned(index.row(), index.parent(), true);
  grid_control_->setExpanded(index, row->expanded_);
}

void TMfVerticalGrid::ApplyRowStates() {
  // Called right after the model's reset, when the view shows every row, spans none and opens none:
  // only what differs from that is applied, and each row is reached from its parent by its place. A
  // row without children has nothing to open (opening it would only make the view keep a persistent
  // index for it).
  std::function<void(GridRow*, const QModelIndex&)> apply = [&](GridRow* parent, const QModelIndex& parent_index) {
    for (int i = 0; i < parent->ChildCount(); ++i) {
      GridRow* row = parent->Child(i);
      if (!row->visible_) grid_control_->setRowHidden(i, parent_index, true);
      if (row->IsCategory()) grid_control_->setFirstColumnSpanned(i, parent_index, true);
      if (row->ChildCount() == 0) continue;
      const QModelIndex index = model_->index(i, 0, parent_index);
      if (row->expanded_) grid_control_->expand(index);
      apply(row, index);
    }
  };
  apply(model_->Root(), QModelIndex());
}

// ---- commands ----

void TMfVerticalGrid::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  GridControlResize();
}

void TMfVerticalGrid::GridControlResize() { grid_control_->header()->resizeSection(0, width() / 2); }

int TMfVerticalGrid::RowHeaderWidth() const { return grid_control_->header()->sectionSize(0); }

void TMfVerticalGrid::PrintActionUpdate() {
  const bool open = static_cast<bool>(OpenDocument());
  print_action_->setEnabled(open);
  print_preview_action_->setEnabled(open);
}

void TMfVerticalGrid::RefreshActionExecute() { RefreshValues(); }

void TMfVerticalGrid::CollapseAllActionExecute() { CollapseAll(); }

void TMfVerticalGrid::ExpandAllActionExecute() {
  // Only rows with more than one child open, one level each: a quantity row and its single units
  // row stay as they are.
  std::function<void(GridRow*)> visit = [&](GridRow* row) {
    for (int i = 0; i < row->ChildCount(); ++i) {
      GridRow* child = row->Child(i);
      if (child->ChildCount() > 1) SetRowExpanded(child, true);
      visit(child);
    }
  };
  visit(model_->Root());
}

void TMfVerticalGrid::PrintPreviewActionExecute() {
  Guarded([&] {
    std::shared_ptr<BaseDocument> document = OpenDocument();
    if (!document) return;
    QPrinter printer(QPrinter::HighResolution);
    PrepareReport(printer, *document);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(QStringLiteral("Property Inspector Print Preview"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* target) { Guarded([&] { PrintTo(*target); }); });
    preview.exec();
  });
}

void TMfVerticalGrid::PrintActionExecute() {
  Guarded([&] {
    std::shared_ptr<BaseDocument> document = OpenDocument();
    if (!document) return;
    QPrinter printer(QPrinter::HighResolution);
    PrepareReport(printer, *document);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted) PrintTo(printer);
  });
}

void TMfVerticalGrid::PrepareReport(QPrinter& printer, const BaseDocument& document) {
  if (!printed_page_) printed_page_ = std::make_unique<PrinterPage>();
  SetUpPrinterPage(document.shared_from_this(), *printed_page_, false, false);
  ApplyPrinterPage(*printed_page_, printer);
  printer.setDocName(QString::fromStdString(TavUIDLL::Instance().LoadString(10029)));
}

std::vector<TMfVerticalGrid::PrintLine> TMfVerticalGrid::PrintLines() const {
  std::vector<PrintLine> lines;
  std::function<void(GridRow*)> visit = [&](GridRow* parent) {
    for (int i = 0; i < parent->ChildCount(); ++i) {
      GridRow* row = parent->Child(i);
      if (!row->Visible()) continue;
      PrintLine line{row->Depth(), QString::fromStdString(row->Caption()), QString(), row->IsCategory(), false};
      if (!row->IsCategory()) {
        auto* editor = static_cast<EditorRow*>(row);
        const QModelIndex index = model_->IndexOf(row, 1);
        if (editor->Kind() == EditorKind::CheckBox) {
          line.value =
              index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStringLiteral("☑") : QStringLiteral("☐");
        } else {
          line.value = index.data(Qt::DisplayRole).toString();
        }
        line.grey = editor->ReadOnly();
      }
      lines.push_back(line);
      visit(row);
    }
  };
  visit(model_->Root());
  return lines;
}

void TMfVerticalGrid::PrintTo(QPrinter& printer) {
  std::shared_ptr<BaseDocument> document = OpenDocument();
  if (!document) return;
  PrepareReport(printer, *document);
  const std::vector<PrintLine> lines = PrintLines();
  const QString title = QString::fromStdString(TavUIDLL::Instance().LoadString(10029));

  QPainter painter;
  if (!painter.begin(&printer)) return;
  QFont font(QStringLiteral("Verdana"));
  font.setPointSizeF(8.0);
  QFont bold = font;
  bold.setBold(true);
  QFont title_font = font;
  title_font.setPointSizeF(12.0);
  title_font.setBold(true);
  painter.setFont(font);

  const QRectF area(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
  const qreal line_height = painter.fontMetrics().height() * 1.4;
  painter.setFont(title_font);
  const qreal title_height = painter.fontMetrics().height() * 2.0;
  const qreal footer_height = line_height * 2.0;
  const int per_page = qMax(1, static_cast<int>((area.height() - title_height - footer_height) / line_height));
  const int page_count = qMax(1, static_cast<int>((lines.size() + per_page - 1) / per_page));
  const qreal indent = line_height;
  const qreal value_left = area.width() / 2.0;

  for (int page = 0; page < page_count; ++page) {
    if (page > 0) printer.newPage();
    painter.setFont(title_font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), title_height), Qt::AlignLeft | Qt::AlignTop, title);
    qreal y = area.top() + title_height;
    const std::size_t first = static_cast<std::size_t>(page) * static_cast<std::size_t>(per_page);
    for (std::size_t i = first; i < lines.size() && i < first + static_cast<std::size_t>(per_page); ++i) {
      const PrintLine& line = lines[i];
      painter.setFont(line.category ? bold : font);
      painter.setPen(line.grey ? QColor(Qt::gray) : QColor(Qt::black));
      const qreal left = area.left() + indent * line.depth;
      painter.drawText(QRectF(left, y, value_left - left, line_height), Qt::AlignLeft | Qt::AlignVCenter, line.caption);
      painter.drawText(QRectF(value_left, y, area.width() - value_left, line_height), Qt::AlignLeft | Qt::AlignVCenter,
                       line.value);
      painter.setPen(QColor(Qt::lightGray));
      painter.drawLine(QPointF(area.left(), y + line_height), QPointF(area.right(), y + line_height));
      y += line_height;
    }
    painter.setPen(Qt::black);
    PaintPageTitles(*printed_page_, painter, area.toRect());
  }
  painter.end();
}

}  // namespace Morrowfell
