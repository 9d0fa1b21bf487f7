#pragma once
// The project tree: the open project's items, grouped by kind or not, with the item commands of its
// popup menu (the main window drives the same handlers from its ribbon), and beside it on a second page
// the result tree.

#include <services/ItemDragData.h>
#include <panes/ItemTree.h>

#include <morrowfell/BaseApplication.h>
#include <morrowfell/SignalManager.h>
#include <morrowfell/Item.h>

#include <boost/signals2/connection.hpp>

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QToolBox>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace Morrowfell {

class TMfResultManager;

class TMfProjectManager : public QWidget {
  Q_OBJECT
 public:
  // The private event that rebuilds the tree once the command that posted it has returned.
  static const QEvent::Type RefreshTreeEvent;

  explicit TMfProjectManager(QWidget* parent = nullptr);
  ~TMfProjectManager() override;

  void SetApplication(std::shared_ptr<const BaseApplication> application) { application_ = application; }

  // The item of the selected node; empty when nothing or a group node is selected.
  std::shared_ptr<Item> SelectedItem() const;
  std::shared_ptr<Item> ItemOfNode(const QTreeWidgetItem* node) const;
  QTreeWidgetItem* FindNode(const Item* item) const { return tree_->FindNode(item); }
  QTreeWidgetItem* AddItemNode(const std::shared_ptr<const Item>& item) { return tree_->AddItemNode(item, groupItems); }
  QTreeWidgetItem* AddGroupNode(const Item& item) { return tree_->AddGroupNode(item); }
  void RefreshTree();
  // Rebuilds once, after the current command has returned to the event loop.
  void PostRefreshTree();
  void ClearTree() { tree_->ClearTree(); }
  void ExpandAll() { tree_->expandAll(); }
  void CollapseAll() { tree_->collapseAll(); }

  // Signal handlers.
  void OnDocumentOpened(BaseDocumentSignalPtr document);
  void OnItemCreated(ItemSignalPtr item);
  void OnItemSelected(ItemSignalPtr item);
  void OnItemChanged(ItemSignalPtr item);
  void OnItemDestroyed(ItemSignalPtr item);

  // Commands; the update handlers set the state of whichever action they are given.
  void EditItemActionUpdate(QAction* sender) const;
  void NewActionUpdate(QAction* sender) const;
  void PasteActionUpdate(QAction* sender) const;
  void PrintActionUpdate(QAction* sender) const;
  void SortByGroupUpdate(QAction* sender) const;
  void NewActionExecute(QObject* sender = nullptr);
  void EditPropertiesActionExecute(QObject* sender = nullptr);
  // Renames the selected item through the name editor and announces a new name with ItemChanged.
  void RenameActionExecute(QObject* sender = nullptr);
  void CutActionExecute(QObject* sender = nullptr);
  void CopyActionExecute(QObject* sender = nullptr);
  void PasteActionExecute(QObject* sender = nullptr);
  void DeleteActionExecute(QObject* sender = nullptr);
  void DuplicateActionExecute(QObject* sender = nullptr);
  void ExpandAllActionExecute(QObject* = nullptr) { ExpandAll(); }
  void CollapseAllActionExecute(QObject* = nullptr) { CollapseAll(); }
  void SortByNameActionExecute(QObject* sender = nullptr);
  void SortByTypeActionExecute(QObject* sender = nullptr);
  void SortByGroupExecute(QObject* sender = nullptr);
  void RefreshActionExecute(QObject* = nullptr) { RefreshTree(); }
  void PrintPreviewActionExecute(QObject* sender = nullptr);
  void PrintActionExecute(QObject* sender = nullptr);

  // Drag and drop. The executor runs a drag to its end (the program's runs the system's drag loop).
  typedef std::function<Qt::DropAction(QMimeData* data, const Item& item)> DragExecutor;
  void SetDragExecutor(DragExecutor executor) { drag_executor_ = std::move(executor); }
  void TreeControlMouseDown(Qt::MouseButton button, const QPoint& at);
  void TreeControlMouseMove(Qt::MouseButtons buttons, const QPoint& at);
  void TreeControlMouseUp() { dragArmed = false; }
  // The dragged item as a one-item project in its memory form, one blank after it.
  QByteArray DragSourceRenderCustomFormat(const QString& format) const;
  std::unique_ptr<ItemDragData> DragData(const std::shared_ptr<Item>& item) const;
  void DragSourceAfterDrop(bool dropped) const;
  // Drags from another instance and from the palette are accepted; the tree's own and the drawing
  // board's are not.
  bool DropTargetDragOver(const QMimeData& data) const;
  void DropTargetDrop(const QMimeData& data);

  ItemTree* TreeControl() const { return tree_; }
  TMfResultManager* ResultManager() const { return results_; }
  QToolBox* NavBar() const { return nav_bar_; }
  QMenu* PopupMenu() const { return popup_; }

  bool groupItems = true;
  bool dragArmed = false;
  int dragStartX = 0;
  int dragStartY = 0;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MakeActions();
  std::shared_ptr<BaseDocument> Document() const;
  void Select(QTreeWidgetItem* node);
  void Reselect(const std::shared_ptr<Item>& item);

  std::weak_ptr<const BaseApplication> application_;
  QToolBox* nav_bar_;
  ItemTree* tree_;
  TMfResultManager* results_;
  QMenu* popup_;
  DragExecutor drag_executor_;
  bool refresh_posted_ = false;
  bool echo_ = true;  // off while the tree follows a selection announced elsewhere
  std::vector<boost::signals2::scoped_connection> connections_;
};

}  // namespace Morrowfell
