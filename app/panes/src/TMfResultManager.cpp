/*
 * Shows the calculations of the open document's current construction stage as a tree with a name
 * and a state column, and offers a popup menu to work on the selected one. The tree is a view of
 * the document: RefreshResultTree rebuilds it from the items, and between rebuilds the signal
 * handlers set up in the constructor add, update or remove single rows. Menu actions turn the
 * current node into an item through SelectedItem, then hand the work to the document, the
 * clipboard or the signal hub. The document is looked up afresh on each call and not kept here.
 */
#include <panes/TMfResultManager.h>

#include <panes/PaneAction.h>

#include <services/ClipboardHandler.h>

#include <morrowfell/SignalManager.h>
#include <morrowfell/SoundBlaster.h>
#include <scenarios/ConstructionStage.h>
#include <scenarios/ScenarioCommand.h>
#include <scenarios/ScenariosDocument.h>

#include <QHeaderView>

#include <functional>

namespace Morrowfell {

// MakeActions has to run before a context menu is asked for, as the handler uses popup_ unchecked.
// The hub handlers capture this, so the connections kept in connections_ must not outlive the
// pane.
TMfResultManager::TMfResultManager(QWidget* parent) : ItemTree(parent) {
  setObjectName("ResultManager");
  setColumnCount(2);
  setHeaderHidden(false);
  setHeaderLabels({"Calculation", "State"});
  // The last column would otherwise take the spare width; here the name column gets it and the
  // state column stays as wide as its text.
  header()->setStretchLastSection(false);
  header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
  header()->setSectionResizeMode(StateColumn, QHeaderView::ResizeToContents);
  // Zero opens a node at once when a drag hovers over it; a negative delay would switch this off.
  setAutoExpandDelay(0);
  setContextMenuPolicy(Qt::CustomContextMenu);
  MakeActions();
  // Makes the node under the pointer current before the menu opens, so that the actions and their
  // enabled state refer to it. A click on empty space keeps the current node. The position is
  // relative to the viewport, hence the mapping from there.
  connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (QTreeWidgetItem* node = itemAt(at)) setCurrentItem(node);
    popup_->popup(viewport()->mapToGlobal(at));
  });
  // A selected node opens, as the tree's own behaviour; selecting announces nothing.
  connect(this, &QTreeWidget::currentItemChanged, this, [](QTreeWidgetItem* node) {
    // The node is null when the tree is left without a current item.
    if (node) node->setExpanded(true);
  });

  auto& hub = SignalManager::Instance();
  connections_.emplace_back(hub.ConnectToDocumentOpened([this](BaseDocumentSignalPtr) { RefreshResultTree(); }));
  connections_.emplace_back(hub.ConnectToDocumentClosed([this](BaseDocumentSignalPtr) { EmptyGroups(); }));
  connections_.emplace_back(hub.ConnectToItemCreated([this](ItemSignalPtr item) {
    // Only calculations belong here; a new one may not have its stage yet, so the stage is left to the
    // next rebuild.
    if (!std::dynamic_pointer_cast<const ScenarioCommand>(item)) return;
    if (QTreeWidgetItem* node = AddResultNode(item)) {
      if (node->parent()) node->parent()->setExpanded(true);
      SoundBlaster::Instance().Play(0);
    }
  }));
  connections_.emplace_back(hub.ConnectToItemSelected([this](ItemSignalPtr item) {
    // Making the node current also opens it through the handler above; an item without a node
    // leaves the selection alone.
    if (QTreeWidgetItem* node = item ? FindNode(item.get()) : nullptr) setCurrentItem(node);
  }));
  // Both columns are updated in place. The stage is not checked again, so an item moved to another
  // stage keeps its row until the next rebuild.
  connections_.emplace_back(hub.ConnectToItemChanged([this](ItemSignalPtr item) {
    if (QTreeWidgetItem* node = item ? FindNode(item.get()) : nullptr) {
      node->setText(NameColumn, QString::fromStdString(item->Name()));
      FillNode(*node, *item);
    }
  }));
  connections_.emplace_back(hub.ConnectToItemDestroyed([this](ItemSignalPtr item) {
    if (item) RemoveNode(item.get());
  }));
}

TMfResultManager::~TMfResultManager() = default;

void TMfResultManager::MakeActions() {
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
  // Renaming is offered here but done from the project tree.
  auto* rename = make("RenameAction", "&Rename...", "Rename the selected item", QKeySequence(Qt::Key_F2), {});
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
  auto* by_name =
      make("SortByNameAction", "&Name", "Arrange the items by name", {}, [this] { SortByNameActionExecute(); });
  auto* by_type =
      make("SortByTypeAction", "&Type", "Arrange the items by type", {}, [this] { SortByTypeActionExecute(); });
  auto* expand =
      make("ExpandAllAction", "E&xpand All", "Expand all the items in the tree view", {}, [this] { expandAll(); });
  auto* collapse = make("CollapseAllAction", "C&ollapse All", "Collapse all the items in the tree view", {},
                        [this] { collapseAll(); });
  auto* refresh = make("RefreshAction", "Re&fresh", "", QKeySequence(Qt::Key_F5), [this] { RefreshResultTree(); });

  popup_->addAction(properties);
  popup_->setDefaultAction(properties);
  popup_->addAction(rename);
  popup_->addSeparator();
  for (auto* action : {cut, copy, paste, remove, duplicate}) popup_->addAction(action);
  popup_->addSeparator();
  auto* sort = popup_->addMenu("&Sort By");
  sort->addAction(by_name);
  sort->addAction(by_type);
  popup_->addAction(expand);
  popup_->addAction(collapse);
  popup_->addSeparator();
  popup_->addAction(refresh);
  // Runs each time the menu is about to open. The action pointers are captured by value, because
  // the local variables are gone by then. Paste is left out, since it does not depend on a
  // selected item.
  connect(popup_, &QMenu::aboutToShow, this, [=, this] {
    for (auto* action : {properties, rename, cut, copy, remove, duplicate}) EditItemActionUpdate(action);
  });
}

// Null when application_ is unset or has expired, or when the application itself returns no
// document.
std::shared_ptr<BaseDocument> TMfResultManager::Document() const {
  const auto app = application_.lock();
  return app ? app->GetDocument() : nullptr;
}

// Maps the state number to a word by position: 0 gives Idle, 3 gives Running, 5 gives Failed.
// Items that are not commands, and numbers outside 0 to 5, give an empty text. A further state
// needs both a new entry and a higher bound.
QString TMfResultManager::StateText(const Item& item) {
  const auto* command = dynamic_cast<const Command*>(&item);
  if (!command) return {};
  static const char* const states[] = {"Idle", "Scheduled", "Suspended", "Running", "Done", "Failed"};
  const int state = command->State();
  return state >= 0 && state < 6 ? states[state] : QString();
}

void TMfResultManager::FillNode(QTreeWidgetItem& node, const Item& item) { node.setText(StateColumn, StateText(item)); }

// A node with children counts as a heading and yields null, as does a current node that is not
// selected. EditItemActionUpdate makes the same test on the node; keep the two in step, or the
// menu will offer actions that find no item.
std::shared_ptr<Item> TMfResultManager::SelectedItem() const {
  const QTreeWidgetItem* node = currentItem();
  if (!node || !node->isSelected() || node->childCount() > 0) return {};
  // The local shared pointer keeps the document alive while ItemOfNode works with the raw one.
  const auto document = Document();
  return ItemOfNode(node, document.get());
}

void TMfResultManager::Reselect(const std::shared_ptr<Item>& item) {
  if (QTreeWidgetItem* node = item ? FindNode(item.get()) : nullptr) setCurrentItem(node);
}

void TMfResultManager::RefreshResultTree() {
  // Read before EmptyGroups, because the selection is found through the nodes. Keeping the item
  // and not its node lets Reselect find the new node at the end.
  const auto selected = SelectedItem();
  EmptyGroups();
  const auto document = std::dynamic_pointer_cast<const ScenariosDocument>(Document());
  // The tree is already empty at this point and stays so, as it also does when the current
  // scenario is not a construction stage.
  if (!document) return;
  const auto stage = std::dynamic_pointer_cast<const ConstructionStage>(document->CurrentScenario());
  if (stage) {
    // The user's calculations are scenario commands (validations among them), not only Calculation.
    AddItemNodes(document->Items(), true, [&stage](const Item& item) {
      // A command whose stage has expired locks to null, which cannot equal the stage tested
      // above, so it is left out.
      const auto* command = dynamic_cast<const ScenarioCommand*>(&item);
      return command && command->GetStage().lock() == stage;
    });
  }
  Reselect(selected);
}

void TMfResultManager::EditItemActionUpdate(QAction* sender) const {
  const QTreeWidgetItem* node = currentItem();
  sender->setEnabled(node && node->isSelected() && node->childCount() == 0);
}

void TMfResultManager::EditPropertiesActionExecute(QObject*) {
  if (const auto item = SelectedItem()) SignalManager::Instance().ItemChanged(item);
}

// Changes the document alone; the row goes when the ItemDestroyed handler runs.
void TMfResultManager::DeleteActionExecute(QObject*) {
  const auto document = Document();
  const auto item = SelectedItem();
  if (document && item) document->RemoveItem(item);
}

void TMfResultManager::DuplicateActionExecute(QObject*) {
  const auto document = Document();
  const auto item = SelectedItem();
  if (!document || !item) return;
  // Selects the copy if it has a row by now; otherwise the selection stays where it was.
  Reselect(document->Duplicate(item));
}

void TMfResultManager::SortByNameActionExecute(QObject*) {
  // The rebuild is passed along as a callback because the tree is built from the document's items.
  // The temporary shared pointer from Document() lives until the call ends, so the raw pointer
  // stays valid throughout.
  SortDocument(Document().get(), &BaseDocument::SortItemsByName, SelectedItem(), [this] { RefreshResultTree(); });
}

void TMfResultManager::SortByTypeActionExecute(QObject*) {
  SortDocument(Document().get(), &BaseDocument::SortItemsByType, SelectedItem(), [this] { RefreshResultTree(); });
}

void TMfResultManager::CutActionExecute(QObject*) {
  if (const auto item = SelectedItem()) ClipboardHandler::Instance().CutItem(item);
}

void TMfResultManager::CopyActionExecute(QObject*) {
  if (const auto item = SelectedItem()) ClipboardHandler::Instance().CopyItem(item);
}

void TMfResultManager::PasteActionExecute(QObject*) { PasteClipboardItem(); }

}  // namespace Morrowfell
