/*
 * Shows a table whose values stay in a GridDataSource and writes edits back to it. GridModel
 * answers the view from the columns kept in TMfGrid and the source's records, caching just the row
 * count, so a changed count must reach it through Reset or Refresh. A typed edit runs from
 * GridView, which may refuse to open the editor, through GridDelegate's editor and
 * GridModel::setData to ViewEditValueChanged, which writes to the selected rows. Columns are
 * expected before the source is installed, as installing sizes their headers. Export reads the
 * same cells and writes the visible columns to a file.
 */
#include <workbook/TMfGrid.h>

#include <workbook/GridData.h>

#include <dialogs/FileBoxes.h>
#include <services/SavedFiles.h>
#include <tavui/TavUIDLL.h>
#include <ui/NumberEdit.h>

#include <morrowfell/Message.h>
#include <platform/Error.h>

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace Morrowfell {

namespace {

bool IsNumber(const QVariant& value) { return value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int; }

// Fifteen significant digits: a value held in other units (an angle in radians shown in degrees) shows as
// typed, and the shown number typed back changes the value by no more than a rounding.
QString NumberText(double value) { return QString::number(value, 'g', 15); }

void Report(const std::string& text, int severity) {
  SignalManager::Instance().Broadcast(new LeafMessage(text, severity), true);
}

}  // namespace

// Reads every cell from the grid's data source when the view asks; holds no values of its own.
class GridModel : public QAbstractTableModel {
 public:
  explicit GridModel(TMfGrid& grid) : QAbstractTableModel(&grid), grid_(grid) {}

  // The table is flat, so a valid parent has no rows. The count is the cached one, which keeps the
  // view's picture steady until a reset announces a new number.
  int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : static_cast<int>(grid_.Columns().size());
  }

  QVariant Cell(int row, int column) const {
    GridDataSource* source = grid_.DataSource();
    // The source may have fewer records than rows_ until the next Refresh; such a row reads as
    // empty instead of asking for a handle that does not exist.
    if (!source || row >= source->RecordCount()) return QVariant();
    try {
      return source->GetValue(source->GetRecordHandle(row), column);
    } catch (const std::exception&) {
      // A getter that fails must not take the view with it.
      return QString("-");
    }
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return QVariant();
    const GridColumn& column = grid_.Columns()[static_cast<std::size_t>(index.column())];
    switch (role) {
      case Qt::DisplayRole:
      case Qt::EditRole: {
        // Without this a check cell would show its value as text beside the box.
        if (column.kind == GridColumnKind::check) return QVariant();
        const QVariant value = Cell(index.row(), index.column());
        // The editor opens with this same text. A stored 0.30000000000000004 shows as 0.3, while a
        // text or an empty value passes unchanged.
        return IsNumber(value) ? QVariant(NumberText(value.toDouble())) : value;
      }
      case Qt::CheckStateRole:
        if (column.kind != GridColumnKind::check) return QVariant();
        return Cell(index.row(), index.column()).toBool() ? Qt::Checked : Qt::Unchecked;
      case Qt::ForegroundRole: return column.read_only ? QVariant(QColor(Qt::gray)) : QVariant();
      case Qt::TextAlignmentRole:
        return column.kind == GridColumnKind::text ? QVariant() : QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
      default: return QVariant();
    }
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation == Qt::Horizontal && section >= 0 && section < columnCount()) {
      if (role == Qt::DisplayRole) return grid_.Columns()[static_cast<std::size_t>(section)].caption;
      if (role == Qt::TextAlignmentRole &&
          grid_.Columns()[static_cast<std::size_t>(section)].kind != GridColumnKind::text) {
        return int(Qt::AlignCenter);
      }
    }
    return QAbstractTableModel::headerData(section, orientation, role);
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (!index.isValid() || !grid_.DataSource()) return flags;
    const GridColumn& column = grid_.Columns()[static_cast<std::size_t>(index.column())];
    if (column.read_only) return flags;
    // A check cell is made checkable and not editable, so toggling it opens no editor and does not
    // go through the several-columns test in GridView::edit.
    return flags | (column.kind == GridColumnKind::check ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
  }

  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (!index.isValid()) return false;
    const GridColumn& column = grid_.Columns()[static_cast<std::size_t>(index.column())];
    if (column.kind == GridColumnKind::check) {
      if (role != Qt::CheckStateRole) return false;
      // Qt hands over a check state, not a bool: Checked is 2 and becomes true, Unchecked is 0 and
      // becomes false.
      return grid_.ViewEditValueChanged(index, value.toInt() == Qt::Checked);
    }
    if (role != Qt::EditRole) return false;
    return grid_.ViewEditValueChanged(index, value);
  }

  // The rows are counted again: a reset when their number changed, otherwise every cell re-read (a
  // reset would drop the selection and an open editor in the middle of a write).
  void Refresh() {
    GridDataSource* source = grid_.DataSource();
    const int rows = source ? source->RecordCount() : 0;
    if (rows != rows_) {
      Reset();
    } else if (rows_ > 0 && columnCount() > 0) {
      emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1));
    }
  }

  void InsertColumn(int column) {
    beginInsertColumns(QModelIndex(), column, column);
    endInsertColumns();
  }

  void ClearColumns(std::vector<GridColumn>& columns) {
    beginResetModel();
    // columnCount reads this vector, so it has to shrink between the begin and end of the reset.
    columns.clear();
    endResetModel();
  }

  void Reset() {
    beginResetModel();
    GridDataSource* source = grid_.DataSource();
    rows_ = source ? source->RecordCount() : 0;
    endResetModel();
  }

 private:
  TMfGrid& grid_;
  int rows_ = 0;
};

namespace {

// Number cells are typed in the program's number editor; the grid reads the text and refuses, by name,
// what is not a number.
class GridDelegate : public QStyledItemDelegate {
 public:
  GridDelegate(TMfGrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const GridColumnKind kind = grid_.Columns()[static_cast<std::size_t>(index.column())].kind;
    if (kind == GridColumnKind::calc || kind == GridColumnKind::quantity) {
      auto* editor = new UI::NumberEdit(parent);
      editor->setFrame(false);
      return editor;
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
  }

 private:
  TMfGrid& grid_;
};

// Refuses to start an edit while cells of several columns are selected.
class GridView : public QTableView {
 public:
  GridView(TMfGrid& grid) : QTableView(&grid), grid_(grid) {}

 protected:
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override {
    // Qt calls edit for events that open no editor as well; testing for an editable cell and an
    // enabled trigger keeps ViewEditing from reporting its message on those.
    const bool starts = index.isValid() && (index.flags() & Qt::ItemIsEditable) &&
                        (trigger == AllEditTriggers || (trigger & editTriggers()));
    if (starts && !grid_.ViewEditing()) return false;
    return QTableView::edit(index, trigger, event);
  }

 private:
  TMfGrid& grid_;
};

}  // namespace

TMfGrid::TMfGrid(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  view_ = new GridView(*this);
  view_->setObjectName("View");
  model_ = new GridModel(*this);
  view_->setModel(model_);
  view_->setItemDelegate(new GridDelegate(*this));
  view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  view_->setSelectionBehavior(QAbstractItemView::SelectItems);
  view_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
  view_->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(view_->horizontalHeader(), &QWidget::customContextMenuRequested, this, &TMfGrid::ShowHeaderMenu);
  layout->addWidget(view_);

  export_action_ = new QAction("&Export Data...", this);
  export_action_->setObjectName("ExportAction");
  connect(export_action_, &QAction::triggered, this, [this] { ExportActionExecute(export_action_); });
  view_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(view_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    QMenu menu(this);
    menu.addAction(export_action_);
    ExportActionUpdate(export_action_);
    menu.exec(view_->viewport()->mapToGlobal(at));
  });

  closed_connection_ =
      SignalManager::Instance().ConnectToDocumentClosed([this](BaseDocumentSignalPtr) { OnDocumentClosed(); });
  changed_connection_ = SignalManager::Instance().ConnectToItemChanged([this](ItemSignalPtr) { OnItemChanged(); });
}

// Signals are cut first so that no handler runs on a half-destroyed grid. The source is dropped
// here, while the view and model still exist; QWidget deletes those children after this body.
TMfGrid::~TMfGrid() {
  closed_connection_.disconnect();
  changed_connection_.disconnect();
  try {
    source_.reset();
  } catch (...) {
  }
}

// Categories have no effect: callers get null and CreateColumn ignores the argument, so null is a
// valid category here.
GridCategory* TMfGrid::CreateCategory(int, const std::string&) { return nullptr; }

// Returns the position in columns_, which is also the model column and the index handed to the
// source: the third column created gets 2. An empty alternate falls back to the caption; the
// header menu lists columns by the alternate.
int TMfGrid::CreateColumn(GridCategory*, const std::string& caption, GridColumnKind kind, bool readOnly, bool visible,
                          const std::string& alternate) {
  const QString text = QString::fromStdString(caption);
  columns_.push_back({text, alternate.empty() ? text : QString::fromStdString(alternate), kind, readOnly, visible});
  const int column = static_cast<int>(columns_.size()) - 1;
  model_->InsertColumn(column);
  view_->setColumnHidden(column, !visible);
  return column;
}

int TMfGrid::CreateTextColumn(GridCategory* category, const std::string& caption, bool readOnly, bool visible) {
  return CreateColumn(category, caption, GridColumnKind::text, readOnly, visible);
}

int TMfGrid::CreateCalcColumn(GridCategory* category, const std::string& caption, bool readOnly, bool visible) {
  return CreateColumn(category, caption, GridColumnKind::calc, readOnly, visible);
}

int TMfGrid::CreateQuantityColumn(GridCategory* category, const std::string& caption, const std::string& alternate,
                                  bool readOnly, bool visible) {
  return CreateColumn(category, caption, GridColumnKind::quantity, readOnly, visible, alternate);
}

int TMfGrid::CreateCheckColumn(GridCategory* category, const std::string& caption, bool readOnly, bool visible) {
  return CreateColumn(category, caption, GridColumnKind::check, readOnly, visible);
}

void TMfGrid::ClearColumns() { model_->ClearColumns(columns_); }

void TMfGrid::BeginUpdate() { view_->setUpdatesEnabled(false); }

void TMfGrid::EndUpdate() { view_->setUpdatesEnabled(true); }

// Takes ownership; null empties the table but keeps its columns. The old source is destroyed only
// after the new one is in place, so whatever its destructor sets off finds the new source. The
// reset comes after the swap because it takes the row count from source_.
void TMfGrid::SetGridDataSource(std::unique_ptr<GridDataSource> source) {
  if (source.get() != source_.get()) {
    std::unique_ptr<GridDataSource> previous = std::move(source_);
    source_ = std::move(source);
    previous.reset();
  }
  model_->Reset();
  ApplyColumnVisibility();
  // Wide enough for each header's longest line; the rows are not measured, so a long table loads as fast.
  QHeaderView* header = view_->horizontalHeader();
  for (int column = 0; column < header->count(); ++column) {
    // With a default width of 100, a hint of 140 gives 140 and a hint of 60 stays at 100.
    header->resizeSection(column, std::max(header->defaultSectionSize(), header->sectionSizeHint(column)));
  }
}

void TMfGrid::RefreshView() { view_->viewport()->update(); }

// Refresh may reset the model, so the hidden columns are set again from columns_ afterwards.
void TMfGrid::DataChanged() {
  model_->Refresh();
  ApplyColumnVisibility();
}

void TMfGrid::ApplyColumnVisibility() {
  for (std::size_t i = 0; i < columns_.size(); ++i) view_->setColumnHidden(static_cast<int>(i), !columns_[i].visible);
}

void TMfGrid::ShowHeaderMenu(const QPoint& at) {
  QMenu menu(this);
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    QAction* action = menu.addAction(columns_[i].alternate);
    action->setCheckable(true);
    action->setChecked(columns_[i].visible);
    // Connected after setChecked, so setting up the menu does not count as a toggle. The index is
    // captured rather than a reference to the column.
    connect(action, &QAction::toggled, this, [this, i](bool on) {
      columns_[i].visible = on;
      view_->setColumnHidden(static_cast<int>(i), !on);
    });
  }
  menu.exec(view_->horizontalHeader()->mapToGlobal(at));
}

void TMfGrid::OnDocumentClosed() { SetGridDataSource(nullptr); }

void TMfGrid::OnItemChanged() {
  // The cells are read again; a source whose rows changed has said so itself.
  if (source_ && model_->rowCount() > 0 && model_->columnCount() > 0) {
    emit model_->dataChanged(model_->index(0, 0), model_->index(model_->rowCount() - 1, model_->columnCount() - 1));
  }
  RefreshView();
}

// Cells picked in one column, or none at all, let the edit start; cells in two or more columns
// refuse it with a message, as the typed value goes to one column.
bool TMfGrid::ViewEditing() {
  std::set<int> columns;
  for (const QModelIndex& index : view_->selectionModel()->selectedIndexes()) columns.insert(index.column());
  if (columns.size() < 2) return true;
  Report(TavUIDLL::Instance().LoadString(10045), 1);
  return false;
}

// The value is checked once and then written to each selected row of the edited column: typing 18
// in row 2 with rows 2, 5 and 7 of that column selected writes 18 three times. False means that
// nothing was tried; true is returned even if single rows were refused, since each refusal has
// been reported.
bool TMfGrid::ViewEditValueChanged(const QModelIndex& edited, const QVariant& typed) {
  if (!source_) return false;
  const GridColumn& column = columns_[static_cast<std::size_t>(edited.column())];
  QVariant value = typed;
  if (column.kind == GridColumnKind::quantity || column.kind == GridColumnKind::calc) {
    // A text that is no number never reaches an item.
    try {
      value = CellNumber(typed);
    } catch (const Error& e) {
      Report(e.what(), 2);
      return false;
    }
  }
  // Every selected row of the edited column, in selection order, the edited row among them; the list is
  // taken before the first write, which may make the source reload its rows.
  std::vector<int> rows;
  std::set<int> seen;
  for (const QModelIndex& index : view_->selectionModel()->selectedIndexes()) {
    if (index.column() == edited.column() && seen.insert(index.row()).second) rows.push_back(index.row());
  }
  // An edited cell outside the selection, such as a check box toggled in row 6 while rows 1 and 2
  // are selected, is written alone.
  if (!seen.count(edited.row())) rows.assign(1, edited.row());
  for (const int row : rows) {
    try {
      // Tested anew for each row: a write can set off signals that remove the source or shorten
      // its list, and the handle is fetched fresh for the same reason.
      if (!source_ || row >= source_->RecordCount()) break;
      source_->SetValue(source_->GetRecordHandle(row), edited.column(), value);
    } catch (const std::exception& e) {
      Report(e.what(), 2);
    }
  }
  RefreshView();
  return true;
}

void TMfGrid::ExportActionUpdate(QAction* action) { action->setEnabled(source_ && source_->RecordCount() != 0); }

void TMfGrid::ExportActionExecute(QAction*) {
  ExportWorksheetBox box;
  // Any result but 1 ends here with nothing written.
  if (box.Execute() != 1) return;
  ExportToFile(box.FileName());
}

void TMfGrid::ExportToFile(const std::string& path) {
  // A name without a known format leaves the reason empty and still ends in the not-saved message.
  const std::optional<WorksheetFormat> format = WorksheetFormatOf(path);
  std::string error;
  if (format) {
    error = WriteWorksheet(Sheet(windowTitle().toStdString()), path, *format);
    if (error.empty()) {
      Report(SavedText(path), 0);
      return;
    }
  }
  Report(NotSavedText(path, error), 2);
}

// Columns come in the order seen on screen and hidden ones are left out: of columns 0 to 4 with 2
// hidden, 0, 1, 3 and 4 remain. The cells are the source's values, not the display text, so
// numbers stay numbers.
Worksheet TMfGrid::Sheet(const std::string& title) const {
  Worksheet sheet;
  sheet.title = title;
  std::vector<int> shown;
  const QHeaderView* header = view_->horizontalHeader();
  for (int visual = 0; visual < header->count(); ++visual) {
    const int logical = header->logicalIndex(visual);
    if (logical < 0 || view_->isColumnHidden(logical)) continue;
    shown.push_back(logical);
    sheet.headers.push_back(columns_[static_cast<std::size_t>(logical)].caption.toStdString());
  }
  const int rows = source_ ? source_->RecordCount() : 0;
  sheet.rows.reserve(static_cast<std::size_t>(rows));
  for (int row = 0; row < rows; ++row) {
    std::vector<QVariant> cells;
    cells.reserve(shown.size());
    for (const int column : shown) {
      QVariant value = model_->Cell(row, column);
      // An empty value from a check column becomes false, so the writers get booleans there.
      if (columns_[static_cast<std::size_t>(column)].kind == GridColumnKind::check) value = value.toBool();
      cells.push_back(value);
    }
    sheet.rows.push_back(std::move(cells));
  }
  return sheet;
}

}  // namespace Morrowfell
