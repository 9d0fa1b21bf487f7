#pragma once
// The item model over the property grid's row tree: column 0 the caption, column 1 the value. Every
// value is read through the grid's data source each time the view asks, and every edit is written
// back through it.

#include <inspector/GridRow.h>

#include <QAbstractItemModel>

namespace Morrowfell {

class TMfVerticalGrid;

class PropertyGridModel : public QAbstractItemModel {
  Q_OBJECT

 public:
  enum Roles {
    RowNameRole = Qt::UserRole + 1,  // the row's name ("Row0", ...; empty for categories)
    EditorKindRole,                  // int of EditorKind; absent for categories
    ItemsRole,                       // QStringList of a drop-down or radio-group row
    IsCategoryRole,                  // bool
    ImageIndexRole                   // int
  };

  explicit PropertyGridModel(TMfVerticalGrid& grid, QObject* parent = nullptr);
  ~PropertyGridModel() override;

  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  GridRow* Root() const { return root_.get(); }
  GridRow* RowOf(const QModelIndex& index) const;
  QModelIndex IndexOf(const GridRow* row, int column = 0) const;

  // The view re-reads every cell.
  void DataChanged();

  // Structure changes happen only inside a bracket; nested brackets reset once.
  void BeginUpdate();
  void EndUpdate();
  bool Updating() const { return update_depth_ > 0; }

  // Appends (position < 0) or inserts the row under the parent (null: the top level).
  GridRow* AddRow(GridRow* parent, std::unique_ptr<GridRow> row, int position = -1);
  void ClearRows();

 private:
  void EmitDataChanged(GridRow* parent);

  TMfVerticalGrid& grid_;
  std::unique_ptr<GridRow> root_;
  int update_depth_ = 0;
};

}  // namespace Morrowfell
