#pragma once
// The reusable table of the workbook: columns made by a data source, cells read from it on demand,
// one edited value written into every selected row of its column, export of the whole table.

#include <workbook/GridDataSource.h>
#include <workbook/Worksheet.h>

#include <morrowfell/SignalManager.h>

#include <boost/signals2/connection.hpp>

#include <QAction>
#include <QTableView>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace Morrowfell {

// Categories are asked for by the data sources but the table has none.
struct GridCategory;

enum class GridColumnKind { text, calc, quantity, check };

struct GridColumn {
  QString caption;    // the header, "\n" where it breaks
  QString alternate;  // the name in the column list of the header menu
  GridColumnKind kind = GridColumnKind::text;
  bool read_only = false;
  bool visible = true;
};

class GridModel;

class TMfGrid : public QWidget {
  Q_OBJECT
 public:
  explicit TMfGrid(QWidget* parent = nullptr);
  ~TMfGrid() override;

  GridCategory* CreateCategory(int number, const std::string& caption);
  // Each returns the new column's index.
  int CreateColumn(GridCategory* category, const std::string& caption, GridColumnKind kind, bool readOnly, bool visible,
                   const std::string& alternate = std::string());
  int CreateTextColumn(GridCategory* category, const std::string& caption, bool readOnly, bool visible);
  int CreateCalcColumn(GridCategory* category, const std::string& caption, bool readOnly, bool visible);
  int CreateQuantityColumn(GridCategory* category, const std::string& caption, const std::string& alternate,
                           bool readOnly, bool visible);
  int CreateCheckColumn(GridCategory* category, const std::string& caption, bool readOnly, bool visible);
  void ClearColumns();
  const std::vector<GridColumn>& Columns() const { return columns_; }

  void BeginUpdate();
  void EndUpdate();
  // Takes ownership; the previous source is destroyed. None leaves the columns and no rows.
  void SetGridDataSource(std::unique_ptr<GridDataSource> source);
  GridDataSource* DataSource() const { return source_.get(); }
  // Every visible cell is read again.
  void RefreshView();
  // The source's rows changed.
  void DataChanged();

  QTableView* View() const { return view_; }
  QAction* ExportAction() const { return export_action_; }
  void ExportActionExecute(QAction* sender);
  void ExportActionUpdate(QAction* action);
  // Writes the table to the file, the format chosen by the extension, and reports the outcome on the
  // message board.
  void ExportToFile(const std::string& path);
  // Visible columns in view order, every row, cells as the source gives them.
  Worksheet Sheet(const std::string& title) const;

  // The edit of one cell: writes the value into every selected row of its column. False when the value
  // was refused before any item saw it.
  bool ViewEditValueChanged(const QModelIndex& index, const QVariant& value);
  // False (and a warning) when cells of two or more columns are selected.
  bool ViewEditing();

 private:
  void OnDocumentClosed();
  void OnItemChanged();
  void ApplyColumnVisibility();
  void ShowHeaderMenu(const QPoint& at);

  std::vector<GridColumn> columns_;
  std::unique_ptr<GridDataSource> source_;
  GridModel* model_ = nullptr;
  QTableView* view_ = nullptr;
  QAction* export_action_ = nullptr;
  boost::signals2::scoped_connection closed_connection_;
  boost::signals2::scoped_connection changed_connection_;
};

}  // namespace Morrowfell
