/*
 * Shows the open document's items in a tree, beside a results page, and turns menu commands into
 * document calls or signals. The document is the source: commands do not edit nodes directly, and
 * the tree follows the signals for items created, changed, selected and destroyed, or is refilled
 * by RefreshTree. Two flags keep this in order: echo_ stops a selection that came from a signal
 * from being announced again, and refresh_posted_ folds several refresh requests into one posted
 * event. Commands find their target through SelectedItem.
 */
#include <panes/TMfProjectManager.h>

#include <panes/PaneAction.h>

#include <panes/TMfResultManager.h>
#include <panes/TreePrinting.h>

#include <dialogs/NameEditor.h>
#include <services/ClipboardHandler.h>
#include <services/VisualStyles.h>
#include <services/VisualStyles.h>

#include <morrowfell/SignalManager.h>
#include <morrowfell/SoundBlaster.h>
#include <scenarios/Scenario.h>
#include <scenarios/ScenariosDocument.h>
#include <tavui/TavUIDLL.h>

#include <QCoreApplication>
#include <QVBoxLayout>

namespace Morrowfell {

// Registered once when the program starts, which gives a number that does not clash with other
// events registered this way.
const QEvent::Type TMfProjectManager::RefreshTreeEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

TMfProjectManager::TMfProjectManager(QWidget* parent) : QWidget(parent) {
  setObjectName("ProjectManager");
  setToolTip("Project Manager");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  nav_bar_ = new QToolBox(this);
  nav_bar_->setObjectName("NavBar");
  tree_ = new ItemTree(nav_bar_);
  tree_->setObjectName("TreeControl");
  tree_->setToolTip("Right-click on an item for options relating to that item");
  tree_->setContextMenuPolicy(Qt::CustomContextMenu);
  results_ = new TMfResultManager(nav_bar_);
  nav_bar_->addItem(tree_, "Items");
  nav_bar_->addItem(results_, "Results");
  layout->addWidget(nav_bar_);
  // Drops on an item view arrive at its viewport, so it is the viewport that has to accept them
  // and carry the event filter.
  tree_->viewport()->setAcceptDrops(true);
  tree_->viewport()->installEventFilter(this);
  MakeActions();

  connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) {
    // Silent while OnItemSelected is following a signal, and when the tree has lost its current
    // node. A node without an item announces nothing either.
    if (!echo_ || !node) return;
    if (const auto item = ItemOfNode(node)) SignalManager::Instance().ItemSelected(item);
  });
  connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this] { EditPropertiesActionExecute(); });
  connect(tree_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (QTreeWidgetItem* node = tree_->itemAt(at)) {
      tree_->setCurrentItem(node);
      // setCurrentItem emits nothing when the node is already current, so the item is announced
      // here as well; the other panes then follow a right click in that case too.
      if (const auto item = ItemOfNode(node)) SignalManager::Instance().ItemSelected(item);
    }
    popup_->popup(tree_->viewport()->mapToGlobal(at));
  });

  auto& hub = SignalManager::Instance();
  connections_.emplace_back(hub.ConnectToAppStarted([this](BaseApplicationSignalPtr app) {
    // The results page has no application until this hands it on, so both receive it from the same
    // signal.
    application_ = app;
    results_->SetApplication(app);
  }));
  connections_.emplace_back(hub.ConnectToDocumentOpened([this](BaseDocumentSignalPtr d) { OnDocumentOpened(d); }));
  connections_.emplace_back(hub.ConnectToDocumentClosed([this](BaseDocumentSignalPtr) { ClearTree(); }));
  connections_.emplace_back(hub.ConnectToItemCreated([this](ItemSignalPtr item) { OnItemCreated(item); }));
  connections_.emplace_back(hub.ConnectToItemSelected([this](ItemSignalPtr item) { OnItemSelected(item); }));
  connections_.emplace_back(hub.ConnectToItemChanged([this](ItemSignalPtr item) { OnItemChanged(item); }));
  connections_.emplace_back(hub.ConnectToItemDestroyed([this](ItemSignalPtr item) { OnItemDestroyed(item); }));
  connections_.emplace_back(
      hub.ConnectToVisualAppearanceChanged([this](int style) { ApplyNavBarStyle(*nav_bar_, style); }));
  connections_.emplace_back(
      hub.ConnectToInitialiseDisplay([this](WindowHandle) { tree_->viewport()->setAcceptDrops(true); }));
  // The refresh is posted, not run at once, so the tree is not torn down while the signal is still
  // being delivered.
  connections_.emplace_back(hub.ConnectToPasteItem([this] { PostRefreshTree(); }));
}

TMfProjectManager::~TMfProjectManager() = default;

// Creates the actions and the context menu with its Edit and Sort submenus. Entries whose state
// depends on the selection, the document or the clipboard are updated each time the menu opens.
void TMfProjectManager::MakeActions() {
  popup_ = new QMenu(this);
  popup_->setObjectName("PopupMenu");
  // The keys are shown in the menu; pressed, they reach the pane through the main window's edit commands,
  // which go to the pane with the focus (one key on two live shortcuts would leave both dead).
  auto make = [this](const char* name, const char* caption, const char* hint, QKeySequence shortcut,
                     std::function<void()> execute) {
    return MakePaneAction(this, name, caption, hint, shortcut, std::move(execute));
  };
  auto* properties = make("EditPropertiesAction", "Prop&erties...", "Edit the properties of the selected item",
                          QKeySequence(Qt::Key_F12), [this] { EditPropertiesActionExecute(); });
  auto* rename = make("RenameAction", "&Rename...", "Rename the selected item", QKeySequence(Qt::Key_F2),
                      [this] { RenameActionExecute(); });
  auto* create =
      make("NewAction", "&Create", "Create a new item of the selected type", {}, [this] { NewActionExecute(); });
  auto* cut =
      make("CutAction", "Cu&t", "Cut the selected item", QKeySequence("Ctrl+X"), [this] { CutActionExecute(); });
  auto* copy =
      make("CopyAction", "&Copy", "Copy the selected item", QKeySequence("Ctrl+C"), [this] { CopyActionExecute(); });
  auto* paste = make("PasteAction", "&Paste", "Paste the selected item", QKeySequence("Ctrl+V"),
                     [this] { PasteActionExecute(); });
  auto* remove = make("DeleteAction", "Delete", "Delete the selected item", QKeySequence("Ctrl+Del"),
                      [this] { DeleteActionExecute(); });
  auto* duplicate = make("DuplicateAction", "&Duplicate", "Duplicate the selected item", QKeySequence("Ctrl+D"),
                         [this] { DuplicateActionExecute(); });
  auto* expand =
      make("ExpandAllAction", "E&xpand All", "Expand all the items in the tree view", {}, [this] { ExpandAll(); });
  auto* collapse = make("CollapseAllAction", "C&ollapse All", "Collapse all the items in the tree view", {},
                        [this] { CollapseAll(); });
  auto* by_name =
      make("SortByNameAction", "By &Name", "Arrange the items by name", {}, [this] { SortByNameActionExecute(); });
  auto* by_type =
      make("SortByTypeAction", "By &Type", "Arrange the items by type", {}, [this] { SortByTypeActionExecute(); });
  auto* by_group =
      make("SortByGroup", "Into &Groups", "Arrange the items by group", {}, [this] { SortByGroupExecute(); });
  by_group->setCheckable(true);
  auto* preview = make("PrintPreviewAction", "Print Pre&view",
                       "Preview how the contents of the Project Manager will appear when printed", {},
                       [this] { PrintPreviewActionExecute(); });
  auto* print = make("PrintAction", "&Print...", "Print the contents of the Project Manager", QKeySequence("Ctrl+P"),
                     [this] { PrintActionExecute(); });
  auto* refresh = make("RefreshAction", "Re&fresh", "", QKeySequence(Qt::Key_F5), [this] { RefreshTree(); });

  popup_->addAction(properties);
  popup_->setDefaultAction(properties);
  popup_->addAction(rename);
  popup_->addAction(create);
  auto* edit = popup_->addMenu("&Edit");
  edit->addAction(cut);
  edit->addAction(copy);
  edit->addAction(paste);
  edit->addSeparator();
  edit->addAction(remove);
  edit->addAction(duplicate);
  popup_->addSeparator();
  popup_->addAction(expand);
  popup_->addAction(collapse);
  auto* sort = popup_->addMenu("&Sort");
  sort->addAction(by_name);
  sort->addAction(by_type);
  sort->addSeparator();
  sort->addAction(by_group);
  popup_->addSeparator();
  popup_->addAction(preview);
  popup_->addAction(print);
  popup_->addSeparator();
  popup_->addAction(refresh);
  // The actions are captured by value because the local pointers are gone when the menu opens. Six
  // of the entries need the same thing, a selected item, and share one update.
  connect(popup_, &QMenu::aboutToShow, this, [=, this] {
    for (auto* action : {properties, rename, cut, copy, remove, duplicate}) EditItemActionUpdate(action);
    NewActionUpdate(create);
    PasteActionUpdate(paste);
    SortByGroupUpdate(by_group);
    PrintActionUpdate(preview);
    PrintActionUpdate(print);
  });
}

// Null when the application has gone or has no document; callers test for it. The returned pointer
// keeps the document alive for as long as the caller holds it.
std::shared_ptr<BaseDocument> TMfProjectManager::Document() const {
  const auto app = application_.lock();
  return app ? app->GetDocument() : nullptr;
}

std::shared_ptr<Item> TMfProjectManager::ItemOfNode(const QTreeWidgetItem* node) const {
  // The shared pointer is held in a local so that the document outlives the call that receives it
  // as a raw pointer.
  const auto document = Document();
  return ItemTree::ItemOfNode(node, document.get());
}

// The item that commands act on. It is empty unless the current node is also selected, since a
// tree can have a current node that is not highlighted, and empty for a node with children, which
// is a group heading.
std::shared_ptr<Item> TMfProjectManager::SelectedItem() const {
  const QTreeWidgetItem* node = tree_->currentItem();
  if (!node || !node->isSelected() || node->childCount() > 0) return {};
  return ItemOfNode(node);
}

// Making a node current announces its item through currentItemChanged, unless echo_ is off or the
// tree's signals are blocked. A null node clears the current one.
void TMfProjectManager::Select(QTreeWidgetItem* node) {
  tree_->setCurrentItem(node);
  // Scrolling lays the whole tree out: worth it only where it is seen.
  if (node && tree_->isVisible()) tree_->scrollToItem(node);
}

// Does nothing when the item is null or has no node in the tree, so a caller may pass an item that
// has since been removed.
void TMfProjectManager::Reselect(const std::shared_ptr<Item>& item) {
  if (!item) return;
  if (QTreeWidgetItem* node = FindNode(item.get())) Select(node);
}

// Refills the tree from the document and restores the selection. Node pointers from before the
// call are invalid afterwards; items stay valid because they are held by shared pointers.
void TMfProjectManager::RefreshTree() {
  // Cleared before the work starts, so a request that arrives during the refill posts a new event
  // and is not lost.
  refresh_posted_ = false;
  // Has to be read before the tree is cleared, as it comes from the current node.
  const auto selected = SelectedItem();
  tree_->setUpdatesEnabled(false);
  {
    // Clearing and filling move the current node about; with the signals blocked none of that is
    // announced as a selection. Without a document the tree simply stays empty.
    const QSignalBlocker blocker(tree_);
    ClearTree();
    if (const auto document = Document()) tree_->AddItemNodes(document->Items(), groupItems, {});
  }
  tree_->setUpdatesEnabled(true);
  // Runs after the blocker has gone, so selecting the item again is announced to the other panes.
  Reselect(selected);
}

void TMfProjectManager::PostRefreshTree() {
  // Three requests before the event loop runs lead to one event and one refill; the flag stays set
  // until RefreshTree starts.
  if (refresh_posted_) return;
  refresh_posted_ = true;
  // The event queue takes ownership of the event and deletes it, so it must be created with new.
  QCoreApplication::postEvent(this, new QEvent(RefreshTreeEvent));
}

// Receives the event from PostRefreshTree once control is back in the event loop; all others go on
// to QWidget.
bool TMfProjectManager::event(QEvent* event) {
  if (event->type() == RefreshTreeEvent) {
    RefreshTree();
    return true;
  }
  return QWidget::event(event);
}

// Fills the tree first, because the node of the last scenario can be found only after that.
// Selecting it announces it to the other panes.
void TMfProjectManager::OnDocumentOpened(BaseDocumentSignalPtr) {
  RefreshTree();
  const auto document = std::dynamic_pointer_cast<const ScenariosDocument>(Document());
  // A document of another kind has no last scenario to select, so the filled tree is left as it
  // is.
  if (!document) return;
  if (const auto last = document->LastScenario()) {
    if (QTreeWidgetItem* node = FindNode(last.get())) Select(node);
  }
  tree_->viewport()->setAcceptDrops(true);
}

// Adds a node for the new item and selects it, which also announces it. The sound plays only if a
// node was really added.
void TMfProjectManager::OnItemCreated(ItemSignalPtr item) {
  if (!item) return;
  if (QTreeWidgetItem* node = AddItemNode(item)) {
    Select(node);
    SoundBlaster::Instance().Play(0);
  }
}

void TMfProjectManager::OnItemSelected(ItemSignalPtr item) {
  QTreeWidgetItem* node = item ? FindNode(item.get()) : nullptr;
  // When the selection began in this tree, the signal comes back here with its node already
  // current, and the handler ends. An unknown or null item leaves the present selection alone.
  if (!node || node == tree_->currentItem()) return;
  // The item has been announced already: following it must not announce it again.
  echo_ = false;
  Select(node);
  // Must be restored straight after Select; left off, clicks in the tree would no longer be
  // announced.
  echo_ = true;
}

// Only the caption is replaced. The node keeps its place, so a renamed item moves to its sorted
// position only when the document is sorted again.
void TMfProjectManager::OnItemChanged(ItemSignalPtr item) {
  if (QTreeWidgetItem* node = item ? FindNode(item.get()) : nullptr) {
    node->setText(0, QString::fromStdString(item->Name()));
  }
}

void TMfProjectManager::OnItemDestroyed(ItemSignalPtr item) {
  if (item) tree_->RemoveNode(item.get());
}

void TMfProjectManager::EditItemActionUpdate(QAction* sender) const {
  // Any item node, grouped or not: with grouping off the items are top-level nodes and still items.
  const QTreeWidgetItem* node = tree_->currentItem();
  // NodeItem is asked instead of SelectedItem, so the test depends on the node carrying an item
  // and not on its having no children.
  sender->setEnabled(node && node->isSelected() && ItemTree::NodeItem(node) && Document());
}

void TMfProjectManager::NewActionUpdate(QAction* sender) const {
  const QTreeWidgetItem* node = tree_->currentItem();
  // The entry is offered only on a selected top-level node with a document open, since
  // NewActionExecute takes the type from that node's caption.
  sender->setEnabled(Document() && node && node->isSelected() && !node->parent());
}

void TMfProjectManager::NewActionExecute(QObject*) {
  const QTreeWidgetItem* node = tree_->currentItem();
  // The caption goes out as the name of the type to create, so changing the text of a heading also
  // changes what is requested.
  if (Document() && node) SignalManager::Instance().CreateRequested(node->text(0).toStdString());
}

void TMfProjectManager::EditPropertiesActionExecute(QObject*) {
  // Only asks for editing; whoever listens to the signal opens the editor. A double click on a
  // heading gives no item and does nothing here.
  if (const auto item = SelectedItem()) SignalManager::Instance().ItemEditing(item);
}

void TMfProjectManager::RenameActionExecute(QObject*) {
  const auto item = SelectedItem();
  const auto document = Document();
  if (!item || !document) return;
  // The signal is sent only when the rename returned 1. It also comes back to OnItemChanged, which
  // puts the new name in the tree.
  if (RenameItem(item, document) == 1) SignalManager::Instance().ItemChanged(item);
}

void TMfProjectManager::DeleteActionExecute(QObject*) {
  const auto document = Document();
  const auto item = SelectedItem();
  // The local pointer keeps the item alive through the call. Its node is not touched here:
  // OnItemDestroyed removes it when the signal arrives.
  if (document && item) document->RemoveItem(item);
}

void TMfProjectManager::DuplicateActionExecute(QObject*) {
  const auto document = Document();
  const auto item = SelectedItem();
  if (!document || !item) return;
  const auto copy = document->Duplicate(item);
  // This relies on the copy having its node by the time Duplicate returns. If there is no copy or
  // no node, the selection stays on the original.
  if (QTreeWidgetItem* node = copy ? FindNode(copy.get()) : nullptr) {
    Select(node);
    // Selecting the node has announced the copy unless it was selected already.
  }
}

void TMfProjectManager::SortByNameActionExecute(QObject*) {
  // The temporary from Document lives until the end of the statement, so the raw pointer holds for
  // the whole call; it is null without a document. The method pointer picks the order, and the
  // callback refills the tree.
  tree_->SortDocument(Document().get(), &BaseDocument::SortItemsByName, SelectedItem(), [this] { RefreshTree(); });
}

void TMfProjectManager::SortByTypeActionExecute(QObject*) {
  tree_->SortDocument(Document().get(), &BaseDocument::SortItemsByType, SelectedItem(), [this] { RefreshTree(); });
}

void TMfProjectManager::SortByGroupExecute(QObject*) {
  // RefreshTree passes this flag to AddItemNodes, so a refill is needed to move the items into
  // groups or out of them.
  groupItems = !groupItems;
  RefreshTree();
}

void TMfProjectManager::SortByGroupUpdate(QAction* sender) const {
  sender->setCheckable(true);
  sender->setChecked(groupItems);
}

void TMfProjectManager::PrintActionUpdate(QAction* sender) const { sender->setEnabled(Document() != nullptr); }

void TMfProjectManager::PrintPreviewActionExecute(QObject*) {
  if (const auto document = Document()) {
    // The tree is printed as it stands, grouped or not. The last argument is the only difference
    // between this and the quick print below.
    PrintTree(*tree_, document, TavUIDLL::Instance().LoadString(10028), "Project Manager Print Preview", true);
  }
}

void TMfProjectManager::PrintActionExecute(QObject*) {
  if (const auto document = Document()) {
    PrintTree(*tree_, document, TavUIDLL::Instance().LoadString(10028), "Project Manager Print Preview", false);
  }
}

void TMfProjectManager::CutActionExecute(QObject*) {
  // The clipboard handler does the cutting; with no item selected the clipboard keeps what it had.
  if (const auto item = SelectedItem()) ClipboardHandler::Instance().CutItem(item);
}

void TMfProjectManager::CopyActionExecute(QObject*) {
  if (const auto item = SelectedItem()) ClipboardHandler::Instance().CopyItem(item);
}

void TMfProjectManager::PasteActionUpdate(QAction* sender) const {
  // Both are needed: something on the clipboard that can be pasted, and a document to paste it
  // into.
  sender->setEnabled(Document() && ClipboardHandler::Instance().CanPaste());
}

// The tree is not updated here. The paste signal connected in the constructor posts the refresh.
void TMfProjectManager::PasteActionExecute(QObject*) { ItemTree::PasteClipboardItem(); }

}  // namespace Morrowfell
