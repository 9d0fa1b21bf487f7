#pragma once
// The message board: every message announced through the signal hub, kept for the whole run and shown
// in a tree (a composite's children below it), filtered by severity tabs (0 all, 1 information,
// 2 warnings, 3 errors, 4 critical errors).

#include <panes/PaneImages.h>

#include <morrowfell/BaseApplication.h>
#include <morrowfell/Message.h>

#include <boost/signals2/connection.hpp>

#include <QAction>
#include <QMenu>
#include <QTabBar>
#include <QTreeWidget>
#include <QWidget>

#include <filesystem>
#include <memory>
#include <vector>

namespace Morrowfell {

class TMfMessageBoard : public QWidget {
  Q_OBJECT
 public:
  enum Column { TextColumn = 0, ReadColumn = 1, DateColumn = 2, TimeColumn = 3, SeverityColumn = 4 };

  explicit TMfMessageBoard(QWidget* parent = nullptr);
  ~TMfMessageBoard() override;

  // The application whose open project decides whether printing is possible.
  void SetApplication(std::shared_ptr<const BaseApplication> application) { application_ = application; }

  void OnMessage(std::shared_ptr<Message> message, bool flag);
  // Re-adds every held message that the current tab shows, in the current order.
  void RebuildTree();
  // The node of the message under the parent (the root when null); null when the tab filters it out.
  QTreeWidgetItem* AddMessageNode(QTreeWidgetItem* parent, const Message& message);

  void ExpandOrCollapseActionExecute(QObject* sender = nullptr);
  void CollapseAllActionExecute(QObject* sender = nullptr);
  void ExpandAllActionExecute(QObject* sender = nullptr);
  void CopyActionExecute(QObject* sender = nullptr);
  void MarkAllAsReadActionExecute(QObject* sender = nullptr);
  void SelectNoneActionExecute(QObject* sender = nullptr);
  void ClearReadActionUpdate(QAction* sender) const;
  void ClearReadActionExecute(QObject* sender = nullptr);
  void ClearAllActionUpdate(QAction* sender) const;
  void ClearAllActionExecute(QObject* sender = nullptr);
  // Asks for a file and writes the messages to it.
  void SaveAsActionExecute(QObject* sender = nullptr);
  // One line per leaf message, depth first in arrival order, whatever the tab. A file that cannot be
  // written is reported (severity 2, naming it); false then.
  bool SaveMessages(const std::filesystem::path& path);
  void ChronologicalActionExecute(QObject* sender = nullptr);
  void ReverseChronologicalActionExecute(QObject* sender = nullptr);
  void ChronologicalActionUpdate(QAction* sender) const;
  void ReverseChronologicalActionUpdate(QAction* sender) const;
  void PrintActionUpdate(QAction* sender) const;
  void PrintPreviewActionExecute(QObject* sender = nullptr);
  void PrintActionExecute(QObject* sender = nullptr);
  void RefreshActionExecute(QObject* = nullptr) { RebuildTree(); }

  QTabBar* TabControl() const { return tabs_; }
  int TabIndex() const { return tabs_->currentIndex(); }
  void SetTabIndex(int index) { tabs_->setCurrentIndex(index); }
  Qt::SortOrder SortOrder() const { return order_; }

  const std::vector<std::shared_ptr<Message>>& Messages() const { return messages_; }
  QTreeWidget* Tree() const { return tree_; }
  // The message a node shows.
  static const Message* MessageOf(const QTreeWidgetItem* node);
  QMenu* PopupMenu() const { return popup_; }

 private:
  void MakeActions();
  void Sort();
  void Broadcast(const std::string& text, Message::SeverityType severity) const;

  std::weak_ptr<const BaseApplication> application_;
  QTabBar* tabs_;
  QTreeWidget* tree_;
  QMenu* popup_;
  PaneImages images_;
  std::vector<std::shared_ptr<Message>> messages_;
  Qt::SortOrder order_ = Qt::AscendingOrder;
  unsigned long long sequence_ = 0;  // arrival order of the nodes, so equal stamps keep it
  std::vector<boost::signals2::scoped_connection> connections_;
};

}  // namespace Morrowfell
