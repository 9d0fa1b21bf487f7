#pragma once
// The item palette: the registered prototypes as links in fixed groups (a prototype is listed in every
// group whose caption its own name contains). Ctrl+click or Create adds a copy to the open project;
// dragging a link hands its name to the project tree.

#include <services/ItemDragData.h>
#include <panes/PaneImages.h>

#include <morrowfell/BaseApplication.h>
#include <morrowfell/SignalManager.h>
#include <morrowfell/Item.h>

#include <boost/signals2/connection.hpp>

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QToolBox>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Morrowfell {

class TMfStockyard : public QToolBox {
  Q_OBJECT
 public:
  // The group captions in their order; the last nine are removed when the program has started.
  static const std::vector<const char*>& GroupCaptionsAtStart();
  static const std::vector<const char*>& RemovedGroups();
  static constexpr int caption_role = Qt::UserRole;

  explicit TMfStockyard(QWidget* parent = nullptr);
  ~TMfStockyard() override;

  void SetApplication(std::shared_ptr<const BaseApplication> application) { application_ = application; }

  void OnAppStarted(BaseApplicationSignalPtr application);
  void OnCreateRequested(const std::string& name);
  void OnProgramOptionsChanged();
  // Fills the active group the first time it is shown (and after its links were cleared).
  void NavBarActiveGroupChanged(QObject* sender = nullptr);
  void FillActiveGroup();
  void EnableLinks(bool enabled);
  // Activates the group whose caption contains the action's caption without its "&" and "."; the
  // last such group wins.
  void OpenPanelActionExecute(QAction* sender);
  void OpenPanelActionUpdate(QAction* sender) const { sender->setEnabled(true); }
  // Adds a copy of the prototype to the open project and selects it; failures become messages.
  void CreateItem(const std::string& name);
  void CreateActionUpdate(QAction* sender) const;
  void CreateActionExecute(QObject* sender = nullptr);
  void IconViewActionUpdate(QAction* sender) const;
  void IconViewActionExecute(QObject* sender = nullptr);
  void PrintActionUpdate(QAction* sender) const;
  void PrintPreviewActionExecute(QObject* sender = nullptr);
  void PrintActionExecute(QObject* sender = nullptr);
  // A click on a link: with Ctrl held it makes the item, otherwise it only selects the link.
  void NavBarLinkClick(QListWidgetItem* link, Qt::KeyboardModifiers modifiers);

  // Dragging a link: armed on a left press over a link with a project open, started past 2 pixels.
  typedef std::function<Qt::DropAction(QMimeData* data, const Item& item)> DragExecutor;
  void SetDragExecutor(DragExecutor executor) { drag_executor_ = std::move(executor); }
  void NavBarMouseDown(QListWidget& group, Qt::MouseButton button, const QPoint& at);
  void NavBarMouseMove(const QPoint& at);
  void NavBarMouseUp() { drag_pending_ = false; }
  std::shared_ptr<Item> DragItem() const { return drag_item_; }
  std::unique_ptr<ItemDragData> DragData() const;

  QStringList GroupCaptions() const;
  QListWidget* Group(int index) const;
  QListWidget* ActiveGroup() const { return Group(currentIndex()); }
  // The captions of a group's links.
  QStringList LinkCaptions(int index) const;
  // Every group with its links, as printed.
  QStringList PrintedLinks() const;
  QMenu* PopupMenu() const { return popup_; }

 private:
  void MakeActions();
  void AddPrototypeLink(QListWidget& group, const std::string& name, const Item& prototype, bool enabled);
  std::shared_ptr<BaseDocument> Document() const;

  bool eventFilter(QObject* watched, QEvent* event) override;

  std::weak_ptr<const BaseApplication> application_;
  std::shared_ptr<Item> drag_item_;
  bool drag_pending_ = false;
  QPoint drag_start_;
  DragExecutor drag_executor_;
  PaneImages images_;
  QMenu* popup_;
  std::vector<boost::signals2::scoped_connection> connections_;
};

}  // namespace Morrowfell
