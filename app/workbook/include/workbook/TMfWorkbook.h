#pragma once
// The workbook pane: nine sheets, each a table; the Borehole sheet shows the layers of the borehole
// last selected and the Soils sheet every soil of the open project. Two status panels name the item of
// the active sheet.

#include <workbook/TMfGrid.h>

#include <morrowfell/BaseDocument.h>
#include <morrowfell/SignalManager.h>

#include <boost/signals2/connection.hpp>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Morrowfell {

class Borehole;

class TMfWorkbook : public QWidget {
  Q_OBJECT
 public:
  explicit TMfWorkbook(QWidget* parent = nullptr);
  ~TMfWorkbook() override;

  // Where the open project comes from (none: no project is open).
  void SetDocumentSource(std::function<std::shared_ptr<BaseDocument>()> source);

  // The name of the item remembered under the sheet caption; empty when none or it is gone.
  std::string SheetItemName(const std::string& caption) const;
  // Shows the open project's item of that name as if it had been selected.
  void ShowItemByName(const std::string& name);

  void ExportActionExecute(QAction* sender);
  void ExportActionUpdate(QAction* action);
  void PrintActionUpdate(QAction* action);
  void PrintPreviewActionExecute();
  void PrintActionExecute();

  // The ItemSelected slot.
  void ShowItemOnSheet(const ItemSignalPtr& item);

  QTabWidget* PageControl() const { return page_control_; }
  TMfGrid* Grid(int page) const { return grids_.at(static_cast<std::size_t>(page)); }
  TMfGrid* LayersGrid() const { return Grid(0); }
  TMfGrid* SoilsGrid() const { return Grid(8); }
  QString StatusText(int panel) const { return panels_.at(static_cast<std::size_t>(panel))->text(); }
  QAction* ExportAction() const { return export_action_; }
  QAction* PrintPreviewAction() const { return print_preview_action_; }
  QAction* PrintAction() const { return print_action_; }

 private:
  std::shared_ptr<const Item> SheetItem(const std::string& key) const;
  void ActivateSheet(const std::string& text);
  void LoadItemSheet(const std::shared_ptr<const Item>& item);
  void UpdateWorkbookStatusBar();
  void LoadBoreholeSheet(const std::shared_ptr<const Borehole>& borehole);
  void LoadSoilsSheet(const BaseDocumentSignalPtr& document);
  void OnDocumentOpened(const BaseDocumentSignalPtr& document);
  void OnItemChanged(const ItemSignalPtr& item);
  void OnItemDestroyed(const ItemSignalPtr& item);
  TMfGrid* ActiveGrid() const;
  void Print(bool preview);
  std::string ActiveCaption() const;

  std::map<std::string, std::weak_ptr<const Item>> sheetItems;
  std::function<std::shared_ptr<BaseDocument>()> document_source_;
  QTabWidget* page_control_ = nullptr;
  std::vector<TMfGrid*> grids_;
  QStatusBar* status_bar_ = nullptr;
  std::vector<QLabel*> panels_;
  QAction* export_action_ = nullptr;
  QAction* print_preview_action_ = nullptr;
  QAction* print_action_ = nullptr;
  QMenu* popup_menu_ = nullptr;
  boost::signals2::scoped_connection opened_connection_;
  boost::signals2::scoped_connection selected_connection_;
  boost::signals2::scoped_connection changed_connection_;
  boost::signals2::scoped_connection destroyed_connection_;
};

}  // namespace Morrowfell
