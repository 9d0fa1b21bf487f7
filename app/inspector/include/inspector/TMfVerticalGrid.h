#pragma once
// The property inspector pane: shows the properties of the selected item of the open project, one row
// a property, read from and written back to the item through functions that the inspector of the
// item's class binds into the rows. It follows the selection through the core's signals.

#include <inspector/GridRow.h>

#include <morrowfell/Angle.h>
#include <morrowfell/Quantity.h>
#include <morrowfell/SignalManager.h>

#include <boost/signals2/connection.hpp>

#include <QFrame>
#include <QVariant>

#include <functional>
#include <unordered_map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

class QAction;
class QMenu;
class QPainter;
class QPrinter;
class QTreeView;

namespace Morrowfell {

class BaseDocument;
class Inspector;
class Item;
struct PrinterPage;
class PropertyGridModel;

// A row's functions: the getter gives the cell value, the setter stores an edited one, and a quantity
// row's unit-text getter gives the text shown after its number. An empty function means none.
typedef std::function<QVariant(GridRow*)> RowGetter;
typedef std::function<void(GridRow*, const QVariant&)> RowSetter;
typedef std::function<QVariant(GridRow*)> RowUnitTextGetter;

// The value types that have a quantity row.
template <class Q>
inline constexpr bool is_grid_quantity =
    std::is_same_v<Q, Quantity<0, 0, 0>> || std::is_same_v<Q, Quantity<0, 1, 0>> ||
    std::is_same_v<Q, Quantity<0, 2, 0>> || std::is_same_v<Q, Quantity<0, 3, 0>> ||
    std::is_same_v<Q, Quantity<0, 4, 0>> || std::is_same_v<Q, Quantity<1, -3, 0>> ||
    std::is_same_v<Q, Quantity<1, 1, -2>> || std::is_same_v<Q, Quantity<1, 0, -2>> ||
    std::is_same_v<Q, Quantity<1, -1, -2>> || std::is_same_v<Q, Quantity<1, -2, -2>> ||
    std::is_same_v<Q, Quantity<1, 2, -2>> || std::is_same_v<Q, Angle>;

class TMfVerticalGrid : public QFrame {
  Q_OBJECT

 public:
  // The grid's one data record: routes every cell read and write to the function filed under the
  // name of the cell's row.
  class DataSource {
   public:
    explicit DataSource(TMfVerticalGrid* grid) : grid_(grid) {}
    int RecordCount() const { return 1; }
    QVariant GetValue(int record, int item) const;
    QString GetDisplayText(int record, int item) const;
    void SetValue(int record, int item, const QVariant& value);

   private:
    TMfVerticalGrid* grid_;
  };

  // Where the open project comes from; the shell wires in its application object.
  typedef std::function<std::shared_ptr<BaseDocument>()> DocumentSource;

  explicit TMfVerticalGrid(QWidget* owner = nullptr);
  ~TMfVerticalGrid() override;

  void SetDocumentSource(DocumentSource source);

  void BeginUpdate();
  void EndUpdate();
  void RebuildInspector();
  void RefreshValues();
  void ExpandAll();
  void CollapseAll();
  void NotifyItemChanged();
  void ClearInspectorRows();

  void OnDocumentClosed(BaseDocumentSignalPtr document);
  void OnItemSelected(ItemSignalPtr item);
  void OnItemChanged(ItemSignalPtr item);
  void OnItemGone(ItemSignalPtr item);

  // The row interface: the only way rows get into the grid.
  CategoryRow* CreateCategoryRow(GridRow* anchor, const std::string& caption, int image_index);
  CategoryRow* CreateSubCategoryRow(GridRow* parent, const std::string& caption, int image_index);
  EditorRow* CreateTextRow(GridRow* parent, const std::string& caption, int image_index, const RowGetter& getter,
                           const RowSetter& setter);
  EditorRow* CreateMemoRow(GridRow* parent, const std::string& caption, int image_index, const RowGetter& getter,
                           const RowSetter& setter);
  EditorRow* CreateCalcRow(GridRow* parent, const std::string& caption, int image_index, const RowGetter& getter,
                           const RowSetter& setter);
  EditorRow* CreateComboRow(GridRow* parent, const std::string& caption, int image_index,
                            const std::vector<std::string>& names, const RowGetter& getter, const RowSetter& setter);
  EditorRow* CreateRadioGroupRow(GridRow* parent, const std::string& caption, int image_index,
                                 const std::vector<std::string>& names, const RowGetter& getter,
                                 const RowSetter& setter);
  EditorRow* CreateCheckRow(GridRow* parent, const std::string& caption, int image_index, RowGetter getter,
                            RowSetter setter);
  EditorRow* CreateDateRow(GridRow* parent, const std::string& caption, int image_index, const RowGetter& getter,
                           const RowSetter& setter);
  EditorRow* CreateLinkRow(GridRow* parent, const std::string& caption, int image_index, const RowGetter& getter);
  EditorRow* CreateSpinRow(GridRow* parent, const std::string& caption, int image_index, const RowGetter& getter,
                           const RowSetter& setter);
  // Q, one of the twelve quantity value types, only selects the overload: all behave the same.
  template <class Q>
  EditorRow* CreateQuantityRow(GridRow* parent, const std::string& caption, int image_index,
                               const RowUnitTextGetter& unit_text, const RowGetter& getter, const RowSetter& setter) {
    static_assert(is_grid_quantity<Q>, "no quantity row for this value type");
    return CreateQuantityRowCore(parent, caption, image_index, unit_text, getter, setter);
  }
  EditorRow* CreateEditorRow(GridRow* parent, const std::string& caption, EditorKind kind, int image_index,
                             RowGetter getter, RowSetter setter);

  // Shows or hides one row and its children.
  void SetRowVisible(GridRow* row, bool visible);
  void SetRowExpanded(GridRow* row, bool expanded);
  // Collapses the row and every row below it.
  void CollapseRow(GridRow* row);

  // The cell value of an editor row as the grid reads it (through its getter).
  QVariant RowValue(const GridRow* row) const;
  // The editor row of that name; null when there is none.
  EditorRow* RowByName(const std::string& name) const;
  // The text appended to a quantity row's display; unchanged without a unit-text entry.
  QString AppendUnitText(const GridRow* row, const QString& display_text) const;

  // Qt plumbing, also for tests and the shell.
  QTreeView* GridControl() const { return grid_control_; }
  PropertyGridModel* Model() const { return model_; }
  DataSource* GridDataSource() const { return data_source_; }
  const std::shared_ptr<Inspector>& CurrentInspector() const { return inspector_; }
  std::shared_ptr<Item> InspectedItem() const { return inspected_.lock(); }
  QMenu* PopupMenu() const { return popup_menu_; }
  QAction* ExpandAllAction() const { return expand_all_action_; }
  QAction* CollapseAllAction() const { return collapse_all_action_; }
  QAction* PrintPreviewAction() const { return print_preview_action_; }
  QAction* PrintAction() const { return print_action_; }
  QAction* RefreshAction() const { return refresh_action_; }
  int RowHeaderWidth() const;
  // Prints every row on the printer, on the common printed page when the shell gave one.
  void PrintTo(QPrinter& printer);
  // The printed lines: depth, caption, shown value and whether the row is a category.
  struct PrintLine {
    int depth;
    QString caption;
    QString value;
    bool category;
    bool grey;
  };
  std::vector<PrintLine> PrintLines() const;

 public slots:
  void PrintActionUpdate();
  void PrintPreviewActionExecute();
  void PrintActionExecute();
  void RefreshActionExecute();
  void CollapseAllActionExecute();
  void ExpandAllActionExecute();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class DataSource;
  friend class PropertyGridModel;

  void GridControlResize();
  std::shared_ptr<BaseDocument> OpenDocument() const;
  EditorRow* CreateQuantityRowCore(GridRow* parent, const std::string& caption, int image_index,
                                   const RowUnitTextGetter& unit_text, const RowGetter& getter,
                                   const RowSetter& setter);
  std::string MakeRowName();
  void RegisterRowFunctions(const std::string& name, RowGetter getter, RowSetter setter);
  void RegisterGetter(const std::string& name, RowGetter getter);
  void RegisterSetter(const std::string& name, RowSetter setter);
  void RegisterUnitText(const std::string& name, const RowUnitTextGetter& unit_text);
  void ApplyRowStates();
  void ApplyRowState(GridRow* row);
  void PrepareReport(QPrinter& printer, const BaseDocument& document);
  // Runs a rebuild or a clear asked for while a cell was being written, once the write has returned.
  void RunDeferredWork();

  std::shared_ptr<Inspector> inspector_;
  std::weak_ptr<Item> inspected_;
  std::unordered_map<std::string, RowGetter> getters_;
  std::unordered_map<std::string, RowSetter> setters_;
  std::unordered_map<std::string, RowUnitTextGetter> unit_texts_;
  boost::signals2::scoped_connection document_closed_;
  boost::signals2::scoped_connection item_selected_;
  boost::signals2::scoped_connection item_changed_;
  boost::signals2::scoped_connection item_deselected_;
  boost::signals2::scoped_connection item_destroyed_;

  // Shared by every frame: the number of the next editor row.
  static unsigned row_counter_;

  std::unordered_map<std::string, EditorRow*> rows_by_name_;
  DocumentSource document_source_;
  // The program's shared printed page, laid out for the open project before each printout.
  std::unique_ptr<PrinterPage> printed_page_;
  int write_depth_ = 0;
  bool rebuild_pending_ = false;
  bool clear_pending_ = false;

  QTreeView* grid_control_ = nullptr;
  PropertyGridModel* model_ = nullptr;
  DataSource* data_source_ = nullptr;
  QMenu* popup_menu_ = nullptr;
  QAction* expand_all_action_ = nullptr;
  QAction* collapse_all_action_ = nullptr;
  QAction* print_preview_action_ = nullptr;
  QAction* print_action_ = nullptr;
  QAction* refresh_action_ = nullptr;
};

// Brackets the grid's layout: BeginUpdate now, EndUpdate when it goes (a failure there is swallowed).
class VerticalGridUpdater {
 public:
  explicit VerticalGridUpdater(TMfVerticalGrid& grid) : grid_(grid) { grid_.BeginUpdate(); }
  ~VerticalGridUpdater();
  VerticalGridUpdater(const VerticalGridUpdater&) = delete;
  VerticalGridUpdater& operator=(const VerticalGridUpdater&) = delete;

 private:
  TMfVerticalGrid& grid_;
};

}  // namespace Morrowfell
