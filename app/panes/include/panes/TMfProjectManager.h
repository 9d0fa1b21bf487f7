#pragma once
// The project tree: the open project's items under their categories.

#include <morrowfell/BaseApplication.h>
#include <morrowfell/Item.h>

#include <boost/signals2/connection.hpp>

#include <QAction>
#include <QTreeWidget>

#include <memory>
#include <vector>

namespace Morrowfell {

class TMfProjectManager : public QTreeWidget {
  Q_OBJECT
 public:
  explicit TMfProjectManager(QWidget* parent = nullptr);
  ~TMfProjectManager() override;

  // The item of the selected node; empty when nothing or a group node is selected.
  std::shared_ptr<Item> SelectedItem() const;
  void RefreshTree();
  void ExpandAll() { expandAll(); }
  void CollapseAll() { collapseAll(); }
  // Enabled when the selected node is an item node.
  void EditItemActionUpdate(QAction* sender);

 private:
  std::weak_ptr<const BaseApplication> application_;
  std::vector<std::weak_ptr<Item>> items_;  // indexed by the nodes' data
  std::vector<boost::signals2::scoped_connection> connections_;
};

}  // namespace Morrowfell
