#pragma once
// The message board: every message announced through the signal hub, filtered by severity tabs
// (0 all, 1 information, 2 warnings, 3 errors, 4 critical errors).

#include <morrowfell/Message.h>

#include <boost/signals2/connection.hpp>

#include <QTabBar>
#include <QTreeWidget>
#include <QWidget>

#include <memory>
#include <vector>

namespace Morrowfell {

class TMfMessageBoard : public QWidget {
  Q_OBJECT
 public:
  explicit TMfMessageBoard(QWidget* parent = nullptr);
  ~TMfMessageBoard() override;

  // Re-adds every held message that the current tab shows.
  void RebuildTree();
  void CollapseAllActionExecute(QObject* sender);
  void ExpandAllActionExecute(QObject* sender);

  QTabBar* TabControl() const { return tabs_; }
  int TabIndex() const { return tabs_->currentIndex(); }
  void SetTabIndex(int index) { tabs_->setCurrentIndex(index); }

  const std::vector<std::shared_ptr<Message>>& Messages() const { return messages_; }
  QTreeWidget* Tree() const { return tree_; }

 private:
  void AddNode(QTreeWidgetItem* parent, const Message& message);
  bool Shows(const Message& message) const;

  QTabBar* tabs_;
  QTreeWidget* tree_;
  std::vector<std::shared_ptr<Message>> messages_;
  boost::signals2::scoped_connection connection_;
};

}  // namespace Morrowfell
