#include <inspector/PropertyGridModel.h>

#include <inspector/TMfVerticalGrid.h>

#include <QBrush>
#include <QColor>
#include <QDate>
#include <QFont>

namespace Morrowfell {

namespace {

// The grid's text styles: bold category captions, grey read-only rows, green links.
QFont BoldText() {
  QFont font;
  font.setBold(true);
  return font;
}

const QColor grey_text(Qt::gray);
const QColor link_text(0x00, 0x80, 0x00);

}  // namespace

PropertyGridModel::PropertyGridModel(TMfVerticalGrid& grid, QObject* parent)
    : QAbstractItemModel(parent), grid_(grid), root_(std::make_unique<CategoryRow>(std::string(), -1)) {}

PropertyGridModel::~PropertyGridModel() = default;

GridRow* PropertyGridModel::RowOf(const QModelIndex& index) const {
  return index.isValid() ? static_cast<GridRow*>(index.internalPointer()) : root_.get();
}

QModelIndex PropertyGridModel::IndexOf(const GridRow* row, int column) const {
  if (!row || row == root_.get() || !row->Parent()) return QModelIndex();
  return createIndex(row->IndexInParent(), column, const_cast<GridRow*>(row));
}

QModelIndex PropertyGridModel::index(int row, int column, const QModelIndex& parent) const {
  if (row < 0 || column < 0 || column > 1) return QModelIndex();
  if (parent.isValid() && parent.column() != 0) return QModelIndex();
  GridRow* parent_row = RowOf(parent);
  if (row >= parent_row->ChildCount()) return QModelIndex();
  return createIndex(row, column, parent_row->Child(row));
}

QModelIndex PropertyGridModel::parent(const QModelIndex& child) const {
  if (!child.isValid()) return QModelIndex();
  GridRow* row = RowOf(child);
  return IndexOf(row->Parent());
}

int PropertyGridModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() && parent.column() != 0) return 0;
  return RowOf(parent)->ChildCount();
}

int PropertyGridModel::columnCount(const QModelIndex&) const { return 2; }

QVariant PropertyGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return QVariant();
  GridRow* row = RowOf(index);
  switch (role) {
    case RowNameRole: return QString::fromStdString(row->Name());
    case IsCategoryRole: return row->IsCategory();
    case ImageIndexRole: return row->ImageIndex();
    default: break;
  }
  if (row->IsCategory()) {
    if (index.column() != 0) return QVariant();
    if (role == Qt::DisplayRole) return QString::fromStdString(row->Caption());
    if (role == Qt::FontRole) return BoldText();
    return QVariant();
  }
  auto* editor = static_cast<EditorRow*>(row);
  if (role == EditorKindRole) return static_cast<int>(editor->Kind());
  if (role == ItemsRole) return editor->Items();
  if (role == Qt::ForegroundRole) {
    if (editor->Kind() == EditorKind::HyperLink && index.column() == 1) return QBrush(link_text);
    if (editor->ReadOnly()) return QBrush(grey_text);
    return QVariant();
  }
  if (index.column() == 0) {
    if (role == Qt::DisplayRole) return QString::fromStdString(row->Caption());
    return QVariant();
  }
  TMfVerticalGrid::DataSource& source = *grid_.GridDataSource();
  switch (role) {
    case Qt::DisplayRole: {
      if (editor->Kind() == EditorKind::CheckBox) return QVariant();
      const QVariant value = source.GetValue(0, editor->DataIndex());
      QString text;
      if (editor->Kind() == EditorKind::Calc && value.canConvert<double>() && value.typeId() != QMetaType::QString) {
        text = FormatCalc(value.toDouble());
      } else if (editor->Kind() == EditorKind::Date && value.typeId() == QMetaType::QDate) {
        text = value.toDate().toString(Qt::ISODate);
      } else {
        text = source.GetDisplayText(0, editor->DataIndex());
      }
      if (editor->HasUnitText()) text = grid_.AppendUnitText(editor, text);
      return text;
    }
    case Qt::EditRole: return source.GetValue(0, editor->DataIndex());
    case Qt::CheckStateRole: {
      if (editor->Kind() != EditorKind::CheckBox) return QVariant();
      // Only a boolean ticks the box.
      const QVariant value = source.GetValue(0, editor->DataIndex());
      const bool ticked = value.typeId() == QMetaType::Bool && value.toBool();
      return ticked ? Qt::Checked : Qt::Unchecked;
    }
    case Qt::TextAlignmentRole:
      if (editor->Kind() == EditorKind::Calc || editor->Kind() == EditorKind::Spin) return Qt::AlignCenter;
      return QVariant();
    case Qt::FontRole:
      if (editor->Kind() == EditorKind::HyperLink) {
        QFont font;
        font.setUnderline(true);
        return font;
      }
      return QVariant();
    default: return QVariant();
  }
}

bool PropertyGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || index.column() != 1) return false;
  GridRow* row = RowOf(index);
  if (row->IsCategory()) return false;
  auto* editor = static_cast<EditorRow*>(row);
  QVariant cell = value;
  if (role == Qt::CheckStateRole) {
    if (editor->Kind() != EditorKind::CheckBox) return false;
    cell = QVariant(value.toInt() == Qt::Checked);
  } else if (role != Qt::EditRole) {
    return false;
  }
  grid_.GridDataSource()->SetValue(0, editor->DataIndex(), cell);
  return true;
}

Qt::ItemFlags PropertyGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  GridRow* row = RowOf(index);
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (row->IsCategory() || index.column() == 0) return flags;
  auto* editor = static_cast<EditorRow*>(row);
  if (editor->ReadOnly()) return flags;
  if (editor->Kind() == EditorKind::CheckBox) return flags | Qt::ItemIsUserCheckable;
  return flags | Qt::ItemIsEditable;
}

QVariant PropertyGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QVariant();
  return section == 0 ? QStringLiteral("Property") : QStringLiteral("Value");
}

void PropertyGridModel::DataChanged() {
  if (Updating()) return;
  EmitDataChanged(root_.get());
}

void PropertyGridModel::EmitDataChanged(GridRow* parent) {
  const int count = parent->ChildCount();
  if (count == 0) return;
  const QModelIndex parent_index = IndexOf(parent);
  emit dataChanged(index(0, 0, parent_index), index(count - 1, 1, parent_index));
  for (int i = 0; i < count; ++i) EmitDataChanged(parent->Child(i));
}

void PropertyGridModel::BeginUpdate() {
  if (update_depth_++ == 0) beginResetModel();
}

void PropertyGridModel::EndUpdate() {
  if (update_depth_ == 0) return;
  if (--update_depth_ == 0) endResetModel();
}

GridRow* PropertyGridModel::AddRow(GridRow* parent, std::unique_ptr<GridRow> row, int position) {
  if (!parent) parent = root_.get();
  const int count = parent->ChildCount();
  if (position < 0 || position > count) position = count;
  const bool notify = !Updating();
  if (notify) beginInsertRows(IndexOf(parent), position, position);
  row->parent_ = parent;
  GridRow* added = row.get();
  parent->children_.insert(parent->children_.begin() + position, std::move(row));
  if (notify) endInsertRows();
  return added;
}

void PropertyGridModel::ClearRows() {
  const bool notify = !Updating();
  if (notify) beginResetModel();
  root_->children_.clear();
  if (notify) endResetModel();
}

}  // namespace Morrowfell
