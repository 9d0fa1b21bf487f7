/*
 * Collects broadcast messages in messages_, in order of arrival, and shows them in a tree filtered
 * by severity tab and sorted by time. messages_ owns the messages, while the nodes hold raw
 * pointers into it, so removing messages has to be followed by clearing or rebuilding the tree.
 * Arrivals come through OnMessage, which adds a node or rebuilds; tab changes and document signals
 * rebuild as well. Nodes are appended unsorted, so each path that adds them ends with Sort. Saving
 * reads messages_, while printing and copying read the tree.
 */
#include <panes/TMfMessageBoard.h>

#include <panes/PaneAction.h>
#include <panes/TreePrinting.h>

#include <dialogs/FileBoxes.h>
#include <services/CursorLookup.h>
#include <services/ResourcePictures.h>
#include <services/SavedFiles.h>
#include <services/VisualStyles.h>

#include <morrowfell/MorrowfellDLL.h>
#include <morrowfell/SignalManager.h>
#include <morrowfell/SoundBlaster.h>
#include <tavui/TavUIDLL.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QVBoxLayout>

#include <algorithm>
#include <sstream>
#include <iostream>
#include <functional>

namespace Morrowfell {

namespace {

// The three roles keep data in column 0 of each node: the pointer to its message and the two sort
// keys that MessageNode compares.
constexpr int message_role = Qt::UserRole;
constexpr int stamp_role = Qt::UserRole + 1;
constexpr int sequence_role = Qt::UserRole + 2;

// Orders nodes on the message's full time stamp (date and time), so a run that crosses midnight keeps
// its order; equal stamps keep the order of arrival.
class MessageNode : public QTreeWidgetItem {
 public:
  using QTreeWidgetItem::QTreeWidgetItem;

  // The column being sorted is ignored, because the date and time cells hold only parts of the
  // stamp. With equal stamps and sequence numbers 4 and 7, ascending order puts 4 first;
  // descending order swaps the operands and puts 7 first.
  bool operator<(const QTreeWidgetItem& other) const override {
    const auto mine = data(0, stamp_role).toLongLong(), theirs = other.data(0, stamp_role).toLongLong();
    if (mine != theirs) return mine < theirs;
    return data(0, sequence_role).toULongLong() < other.data(0, sequence_role).toULongLong();
  }
};

// The pictures of the five tabs: all messages (the composite's), then one per severity.
std::vector<QIcon> SeverityImages() {
  std::vector<QIcon> icons;
  // The order matters: the position in this list is the tab index, and AddMessageNode uses the
  // same index for the node's picture.
  for (int id : {1505, 1501, 1502, 1503, 1504}) {
    QIcon icon;
    try {
      icon = ResourceIcon(BitmapResource(id, MorrowfellDLL::Instance()));
    } catch (const std::exception&) {
      // The tab goes without its picture.
    }
    // An empty icon is stored after a failure too. Skipping it would move the later pictures one
    // tab to the left.
    icons.push_back(icon);
  }
  return icons;
}

void MarkMessageRead(Message& message) {
  if (auto* composite = dynamic_cast<CompositeMessage*>(&message)) {
    for (const auto& child : composite->children) {
      if (child) MarkMessageRead(*child);
    }
    return;
  }
  message.read = true;
}

// A composite writes no line of its own, only those of its children, however deeply nested; each
// leaf gives one line. Null children are passed over.
void WriteMessage(const Message& message, std::ostream& stream) {
  if (const auto* composite = dynamic_cast<const CompositeMessage*>(&message)) {
    for (const auto& child : composite->children) {
      if (child) WriteMessage(*child, stream);
    }
    return;
  }
  stream << message.TimestampedText() << std::endl;
}

// Visits children as well as top-level nodes, whether or not their parents are expanded.
void ForEachNode(QTreeWidget& tree, const std::function<void(QTreeWidgetItem&)>& visit) {
  for (QTreeWidgetItemIterator it(&tree); *it; ++it) visit(**it);
}

}  // namespace

// The pictures are loaded before the body runs, since the tabs are given theirs as they are added.
TMfMessageBoard::TMfMessageBoard(QWidget* parent) : QWidget(parent), images_(SeverityImages()) {
  setObjectName("MessageBoard");
  setToolTip("Message Board");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  tabs_ = new QTabBar(this);
  tabs_->setObjectName("TabControl");
  const char* captions[] = {"All", "Information", "Warnings", "Errors", "Critical"};
  for (int tab = 0; tab < 5; ++tab) tabs_->addTab(images_.Icon(tab), captions[tab]);
  layout->addWidget(tabs_);
  tree_ = new QTreeWidget(this);
  tree_->setObjectName("TreeList");
  tree_->setColumnCount(5);
  tree_->setHeaderLabels({"Message", "Read?", "Date", "Time", "Severity"});
  tree_->setExpandsOnDoubleClick(false);
  tree_->header()->setStretchLastSection(false);
  // The message text takes the width left over by the other four columns, which fit their
  // contents.
  tree_->header()->setSectionResizeMode(TextColumn, QHeaderView::Stretch);
  for (int column : {ReadColumn, DateColumn, TimeColumn, SeverityColumn}) {
    tree_->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
  tree_->header()->setSortIndicatorShown(true);
  // The tree's own sorting is never switched on, so the arrow only displays the order; Sort does
  // the ordering.
  tree_->header()->setSortIndicator(TimeColumn, order_);
  tree_->setContextMenuPolicy(Qt::CustomContextMenu);
  layout->addWidget(tree_);
  MakeActions();
  connect(tree_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { popup_->popup(tree_->viewport()->mapToGlobal(at)); });
  // Connected only now because adding the first tab already emits currentChanged, and RebuildTree
  // needs the tree to exist.
  connect(tabs_, &QTabBar::currentChanged, this, [this] { RebuildTree(); });

  auto& hub = SignalManager::Instance();
  connections_.emplace_back(
      hub.ConnectToMessage([this](MessageSignalPtr message, bool flag) { OnMessage(message, flag); }));
  connections_.emplace_back(hub.ConnectToDocumentCreated([this](BaseDocumentSignalPtr) { RebuildTree(); }));
  connections_.emplace_back(hub.ConnectToDocumentOpened([this](BaseDocumentSignalPtr) { RebuildTree(); }));
  connections_.emplace_back(hub.ConnectToDocumentClosed([this](BaseDocumentSignalPtr) { SetTabIndex(0); }));
  connections_.emplace_back(
      hub.ConnectToVisualAppearanceChanged([this](int style) { ApplyTabControlStyle(*tabs_, style); }));
  // Until this signal arrives application_ is empty, and the print entries stay disabled when the
  // menu opens.
  connections_.emplace_back(hub.ConnectToAppStarted([this](BaseApplicationSignalPtr app) { application_ = app; }));
}

TMfMessageBoard::~TMfMessageBoard() = default;

// Creates the actions and the context menu. Each action calls its Execute method, and the Update
// methods run when the menu opens.
void TMfMessageBoard::MakeActions() {
  popup_ = new QMenu(this);
  popup_->setObjectName("PopupMenu");
  auto make = [this](const char* name, const char* caption, const char* hint, QKeySequence shortcut,
                     std::function<void()> execute) {
    QAction* action = MakePaneAction(this, name, caption, hint, shortcut, std::move(execute));
    // Keys the main window also owns (copy, delete, refresh, print) reach the board through its commands;
    // a second shortcut on the same key would leave both dead.
    static const QKeySequence own_keys[] = {QKeySequence("Ctrl+A"), QKeySequence("Shift+Del")};
    // Only actions added to the board get a live shortcut here. For the others the key is the one
    // given to MakePaneAction, and they are reached through the menu or the main window.
    if (std::find(std::begin(own_keys), std::end(own_keys), shortcut) != std::end(own_keys)) addAction(action);
    return action;
  };
  auto* expand_or_collapse = make("ExpandOrCollapseAction", "Expand/Collapse", "Expands or collapses the selected node",
                                  {}, [this] { ExpandOrCollapseActionExecute(); });
  auto* expand = make("ExpandAllAction", "Expand All", "Collapse all the nodes in the tree view", {},
                      [this] { ExpandAllActionExecute(); });
  auto* collapse = make("CollapseAllAction", "Collapse All", "Collapse all the nodes in the tree view", {},
                        [this] { CollapseAllActionExecute(); });
  auto* copy = make("CopyAction", "&Copy", "Copy the selected message to the clipboard", QKeySequence("Ctrl+C"),
                    [this] { CopyActionExecute(); });
  auto* preview = make("PrintPreviewAction", "Print Pre&view", "Preview the contents of the Message Board", {},
                       [this] { PrintPreviewActionExecute(); });
  auto* print = make("PrintAction", "&Print...", "Print the contents of the Message Board", QKeySequence("Ctrl+P"),
                     [this] { PrintActionExecute(); });
  auto* mark = make("MarkAllAsReadAction", "Mark &All As Read", "Mark all the messages as read", QKeySequence("Ctrl+A"),
                    [this] { MarkAllAsReadActionExecute(); });
  auto* clear_read = make("ClearReadAction", "Clear Read", "Clear the read messages", QKeySequence("Ctrl+Del"),
                          [this] { ClearReadActionExecute(); });
  auto* clear_all = make("ClearAllAction", "Clear All", "Clear all messages", QKeySequence("Shift+Del"),
                         [this] { ClearAllActionExecute(); });
  auto* save = make("SaveAsAction", "&Save As...", "Save the messages", {}, [this] { SaveAsActionExecute(); });
  auto* chronological = make("ChronologicalAction", "&Chronological", "Arrange the messages chronologically", {},
                             [this] { ChronologicalActionExecute(); });
  auto* reverse =
      make("ReverseChronologicalAction", "&Reverse Chronological", "Arrange the messages reverse-chronologically", {},
           [this] { ReverseChronologicalActionExecute(); });
  chronological->setCheckable(true);
  reverse->setCheckable(true);
  auto* refresh = make("RefreshAction", "Re&fresh", "Refresh the Message Board", QKeySequence("F5"),
                       [this] { RefreshActionExecute(); });

  popup_->addAction(expand_or_collapse);
  popup_->addAction(expand);
  popup_->addAction(collapse);
  auto* order = popup_->addMenu("Sort &Order");
  order->addAction(reverse);
  order->addAction(chronological);
  popup_->addSeparator();
  popup_->addAction(save);
  popup_->addSeparator();
  for (auto* action : {copy, mark, clear_read, clear_all}) popup_->addAction(action);
  popup_->addSeparator();
  popup_->addAction(preview);
  popup_->addAction(print);
  popup_->addSeparator();
  popup_->addAction(refresh);
  // The enabled and ticked states follow the board each time the menu opens.
  connect(popup_, &QMenu::aboutToShow, this, [=, this] {
    ClearReadActionUpdate(clear_read);
    ClearAllActionUpdate(clear_all);
    ChronologicalActionUpdate(chronological);
    ReverseChronologicalActionUpdate(reverse);
    PrintActionUpdate(preview);
    PrintActionUpdate(print);
  });
}

// Gives back the pointer that AddMessageNode stored, or null for a null node. The pointer is valid
// only while messages_ still holds the message, directly or inside a composite.
const Message* TMfMessageBoard::MessageOf(const QTreeWidgetItem* node) {
  return node ? static_cast<const Message*>(node->data(0, message_role).value<void*>()) : nullptr;
}

void TMfMessageBoard::Broadcast(const std::string& text, Message::SeverityType severity) const {
  SignalManager::Instance().Broadcast(new LeafMessage(text, severity), true);
}

// Files an arriving message. A flagged leaf joins the last entry if that is a composite, which
// groups the messages of one operation; a composite, an unflagged leaf or the first message of an
// empty board becomes a top-level entry.
void TMfMessageBoard::OnMessage(std::shared_ptr<Message> message, bool flag) {
  if (!message) return;
  if (!message->IsComposite() && flag && !messages_.empty() && messages_.back()->IsComposite()) {
    messages_.back()->AddChild(message);
    // The composite's node may be absent under the present tab and appear only with this child, so
    // the whole tree is rebuilt instead of adding one node.
    RebuildTree();
  } else {
    messages_.push_back(message);
    // The result is null when the tab filters the message out; it is kept in messages_ all the
    // same and shows up after a change of tab.
    if (auto* node = AddMessageNode(nullptr, *message)) {
      Sort();
      tree_->scrollToItem(node);
    }
  }
  // The sound depends on the severity alone, so it plays even when the tab hides the message.
  if (message->Severity() >= Message::warning) SoundBlaster::Instance().Play(message->Severity());
}

// Builds the node for a message and, for a composite, the nodes of its children by recursion.
// Returns null when the current tab does not show the message; the caller must sort afterwards.
QTreeWidgetItem* TMfMessageBoard::AddMessageNode(QTreeWidgetItem* parent, const Message& message) {
  const int tab = TabIndex();
  const auto* composite = dynamic_cast<const CompositeMessage*>(&message);
  if (tab >= 1) {
    // Tab 0 shows everything, and the others stand one above their severity, so tab 3 selects
    // severity value 2. A composite passes if a child has that severity, and its other children
    // are then filtered out one by one in the recursion.
    const auto severity = static_cast<Message::SeverityType>(tab - 1);
    if (composite ? !composite->HasChildWithSeverity(severity) : message.Severity() != severity) return nullptr;
  }
  const int icon = images_.IndexOf(message.Bitmap());
  auto* node = parent ? new MessageNode(parent) : new MessageNode(tree_);
  // The first tab mixes severities, so each node shows its message's own picture; on the other
  // tabs every node carries the tab's picture.
  node->setIcon(TextColumn, images_.Icon(tab == 0 ? icon : tab));
  node->setText(TextColumn, QString::fromStdString(message.Text()));
  node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
  node->setCheckState(ReadColumn, message.read ? Qt::Checked : Qt::Unchecked);
  const std::string stamp = FormatTimestamp(message.timestamp);
  // The text before the first blank is the date and the rest is the time. Without a blank the
  // whole text goes to the date column and the time stays empty.
  const auto blank = stamp.find(' ');
  node->setText(DateColumn, QString::fromStdString(stamp.substr(0, blank)));
  node->setText(TimeColumn, QString::fromStdString(blank == std::string::npos ? "" : stamp.substr(blank + 1)));
  node->setText(SeverityColumn, QString::number(static_cast<int>(message.Severity())));
  for (int column : {ReadColumn, DateColumn, TimeColumn, SeverityColumn}) {
    node->setTextAlignment(column, Qt::AlignCenter);
  }
  const auto since = std::chrono::duration_cast<std::chrono::microseconds>(message.timestamp.time_since_epoch());
  // The stamp is kept in microseconds, apart from the displayed text, so ordering does not depend
  // on how FormatTimestamp writes it.
  node->setData(0, stamp_role, QVariant::fromValue<qlonglong>(since.count()));
  // The counter is never reset here. A rebuild numbers the nodes anew, but in the order of
  // messages_, so ties still fall in order of arrival.
  node->setData(0, sequence_role, QVariant::fromValue<qulonglong>(sequence_++));
  // QVariant takes an untyped, non-const pointer, so the const is cast away for storage only;
  // MessageOf restores it.
  node->setData(0, message_role, QVariant::fromValue<void*>(const_cast<Message*>(&message)));
  if (composite) {
    for (const auto& child : composite->children) {
      if (child) AddMessageNode(node, *child);
    }
  }
  return node;
}

void TMfMessageBoard::Sort() { tree_->sortItems(TimeColumn, order_); }

// Recreates all nodes from messages_ under the current tab. The old nodes are deleted, so the
// selection and the expanded state are lost, and node pointers held across this call are invalid.
void TMfMessageBoard::RebuildTree() {
  tree_->setUpdatesEnabled(false);
  tree_->clear();
  // The copy shares ownership of the messages, so the loop keeps valid iterators and live messages
  // even if messages_ is changed while it runs.
  const auto held = messages_;
  for (const auto& message : held) AddMessageNode(nullptr, *message);
  Sort();
  tree_->setUpdatesEnabled(true);
}

void TMfMessageBoard::ExpandOrCollapseActionExecute(QObject*) {
  QTreeWidgetItem* node = tree_->currentItem();
  if (!node || node->childCount() == 0) return;
  // The clicked node alone decides the direction, and its whole subtree follows, whatever state
  // the nodes below were in.
  const bool expand = !node->isExpanded();
  // A std::function is used because the lambda has to call itself by name; it captures itself by
  // reference and is used only within this method.
  std::function<void(QTreeWidgetItem*)> apply = [&](QTreeWidgetItem* n) {
    n->setExpanded(expand);
    for (int i = 0; i < n->childCount(); ++i) apply(n->child(i));
  };
  apply(node);
}

void TMfMessageBoard::CollapseAllActionExecute(QObject*) { tree_->collapseAll(); }
void TMfMessageBoard::ExpandAllActionExecute(QObject*) { tree_->expandAll(); }

void TMfMessageBoard::CopyActionExecute(QObject*) {
  const QTreeWidgetItem* node = tree_->currentItem();
  if (!node) return;
  const QString text = node->text(TextColumn);
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard) clipboard->setText(text);
  // The text is read back because setText reports no failure; a missing clipboard or a different
  // text gives the warning.
  if (!clipboard || clipboard->text() != text) {
    Broadcast(TavUIDLL::Instance().LoadString(10041), Message::warning);
  }
}

void TMfMessageBoard::MarkAllAsReadActionExecute(QObject*) {
  // The ticks are changed in place, without a rebuild, so the selection and the expanded nodes
  // stay as they are. Only nodes under the current tab exist here, while the loop below covers
  // messages the tab hides.
  ForEachNode(*tree_, [](QTreeWidgetItem& node) { node.setCheckState(ReadColumn, Qt::Checked); });
  const auto held = messages_;
  for (const auto& message : held) MarkMessageRead(*message);
}

void TMfMessageBoard::SelectNoneActionExecute(QObject*) {
  ForEachNode(*tree_, [](QTreeWidgetItem& node) { node.setCheckState(ReadColumn, Qt::Unchecked); });
}

void TMfMessageBoard::ClearReadActionUpdate(QAction* sender) const {
  bool any = false;
  for (QTreeWidgetItemIterator it(tree_); *it && !any; ++it) any = (*it)->checkState(ReadColumn) == Qt::Checked;
  sender->setEnabled(any);
}

void TMfMessageBoard::ClearReadActionExecute(QObject*) {
  std::clog << "No messages before partition = " << messages_.size() << std::endl;
  // The partition moves the read entries to the end and keeps the order of the rest: unread A,
  // read B, unread C becomes A, C, B, and then B is erased. Order matters because OnMessage looks
  // at the last entry and ties in time sort by arrival.
  const auto unread_end = std::stable_partition(messages_.begin(), messages_.end(),
                                                [](const std::shared_ptr<Message>& m) { return !m->read; });
  std::clog << "No messages after partition = " << messages_.size() << std::endl;
  messages_.erase(unread_end, messages_.end());
  std::clog << "No messages after erase = " << messages_.size() << std::endl;
  // Nodes of the erased messages still point at them, so the rebuild must follow before any node's
  // message is used.
  RebuildTree();
}

void TMfMessageBoard::ClearAllActionUpdate(QAction* sender) const {
  sender->setEnabled(tree_->topLevelItemCount() > 0);
}

// Empties the list on every tab, not just the messages the current one shows. The tree is cleared
// with it because its nodes point into messages_.
void TMfMessageBoard::ClearAllActionExecute(QObject*) {
  messages_.clear();
  tree_->clear();
}

// Writes every message in order of arrival, regardless of the current tab and sort order. A
// failure is broadcast here, so a caller need not report it again.
bool TMfMessageBoard::SaveMessages(const std::filesystem::path& path) {
  std::ostringstream stream;
  const auto held = messages_;
  // The text is gathered in memory first, so SaveFile receives it complete in one call.
  for (const auto& message : held) WriteMessage(*message, stream);
  // A file that cannot be written must not pass for saved messages; the old one stays whole.
  const std::string reason = SaveFile(path, stream.str());
  if (reason.empty()) return true;
  Broadcast(NotSavedText(path.string(), reason), Message::error);
  return false;
}

void TMfMessageBoard::SaveAsActionExecute(QObject*) {
  const auto& texts = TavUIDLL::Instance();
  SaveProjectAsBox box(texts.LoadString(10013), texts.LoadString(10014), texts.LoadString(10015), "");
  // A result other than 1 means nothing is saved.
  if (box.Execute() == 1) SaveMessages(box.FileName());
}

void TMfMessageBoard::ChronologicalActionExecute(QObject*) {
  // order_ is what Sort reads, now and after later arrivals and rebuilds, so the choice lasts
  // until the other order is picked.
  order_ = Qt::AscendingOrder;
  tree_->header()->setSortIndicator(TimeColumn, order_);
  Sort();
}

void TMfMessageBoard::ReverseChronologicalActionExecute(QObject*) {
  order_ = Qt::DescendingOrder;
  tree_->header()->setSortIndicator(TimeColumn, order_);
  Sort();
}

void TMfMessageBoard::ChronologicalActionUpdate(QAction* sender) const {
  sender->setCheckable(true);
  // Both order entries are ticked from order_ alone, so exactly one of them shows a tick after
  // their updates.
  sender->setChecked(order_ == Qt::AscendingOrder);
}

void TMfMessageBoard::ReverseChronologicalActionUpdate(QAction* sender) const {
  sender->setCheckable(true);
  sender->setChecked(order_ == Qt::DescendingOrder);
}

void TMfMessageBoard::PrintActionUpdate(QAction* sender) const {
  const auto app = application_.lock();
  // Printing needs a document because PrintTree takes one; the two print methods test for it
  // again, as they can be reached without the menu having opened.
  sender->setEnabled(app && app->GetDocument());
}

void TMfMessageBoard::PrintPreviewActionExecute(QObject*) {
  const auto app = application_.lock();
  if (app && app->GetDocument()) {
    // PrintTree is given the tree, so the output follows the current tab and sort order. The last
    // argument alone separates preview from printing.
    PrintTree(*tree_, app->GetDocument(), TavUIDLL::Instance().LoadString(10027), "Message Board Print Preview", true);
  }
}

void TMfMessageBoard::PrintActionExecute(QObject*) {
  const auto app = application_.lock();
  if (app && app->GetDocument()) {
    PrintTree(*tree_, app->GetDocument(), TavUIDLL::Instance().LoadString(10027), "Message Board Print Preview", false);
  }
}

}  // namespace Morrowfell
