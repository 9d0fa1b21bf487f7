#pragma once
// The result tree: the calculations of the open project's current construction stage, grouped by kind,
// each with the state of its last run, and the item commands on them. It follows the selection made
// elsewhere and announces none of its own.

#include <panes/ItemTree.h>

#include <morrowfell/BaseApplication.h>
#include <morrowfell/SignalManager.h>

#include <boost/signals2/connection.hpp>

#include <QAction>
#include <QMenu>

#include <memory>
#include <vector>

namespace Morrowfell {

class TMfResultManager : public ItemTree {
  Q_OBJECT
 public:
  enum Column { NameColumn = 0, StateColumn = 1 };

  explicit TMfResultManager(QWidget* parent = nullptr);
  ~TMfResultManager() override;

  void SetApplication(std::shared_ptr<const BaseApplication> application) { application_ = application; }

  std::shared_ptr<Item> SelectedItem() const;
  void RefreshResultTree();
  QTreeWidgetItem* AddResultNode(const std::shared_ptr<const Item>& item) { return AddItemNode(item, true); }
  // The text a calculation's state shows ("Idle", "Scheduled", ..., "Failed").
  static QString StateText(const Item& item);

  void EditItemActionUpdate(QAction* sender) const;
  void EditPropertiesActionExecute(QObject* sender = nullptr);
  void CutActionExecute(QObject* sender = nullptr);
  void CopyActionExecute(QObject* sender = nullptr);
  void PasteActionExecute(QObject* sender = nullptr);
  void DeleteActionExecute(QObject* sender = nullptr);
  void DuplicateActionExecute(QObject* sender = nullptr);
  void SortByNameActionExecute(QObject* sender = nullptr);
  void SortByTypeActionExecute(QObject* sender = nullptr);
  void ExpandAllActionExecute(QObject* = nullptr) { expandAll(); }
  void CollapseAllActionExecute(QObject* = nullptr) { collapseAll(); }
  void RefreshActionExecute(QObject* = nullptr) { RefreshResultTree(); }

  QMenu* PopupMenu() const { return popup_; }

 protected:
  void FillNode(QTreeWidgetItem& node, const Item& item) override;

 private:
  void MakeActions();
  std::shared_ptr<BaseDocument> Document() const;
  void Reselect(const std::shared_ptr<Item>& item);

  std::weak_ptr<const BaseApplication> application_;
  QMenu* popup_;
  std::vector<boost::signals2::scoped_connection> connections_;
};

}  // namespace Morrowfell
