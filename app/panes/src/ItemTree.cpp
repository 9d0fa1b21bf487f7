/*
 * Shows items as tree nodes, either at the top level or under one group node per kind. An item
 * node carries its item's raw address, a group node carries none, and nodes_ maps each address
 * back to its node. Neither the address nor the map keeps anything alive, so nodes have to leave
 * through RemoveNode(), EmptyGroups() or ClearTree(), which keep the map in step with the tree.
 */
#include <panes/ItemTree.h>

#include <services/ClipboardHandler.h>

#include <morrowfell/Message.h>
#include <morrowfell/SignalManager.h>

#include <vector>

namespace Morrowfell {

namespace {

constexpr int item_role = Qt::UserRole;

// One extra character at the end is accepted: the kind "Load" matches the captions "Load" and
// "Loads" but not "Loading".
bool Matches(const QString& caption, const QString& kind) {
  return caption == kind || (caption.size() == kind.size() + 1 && caption.startsWith(kind));
}

}  // namespace

ItemTree::ItemTree(QWidget* parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setMouseTracking(true);
}

const Item* ItemTree::NodeItem(const QTreeWidgetItem* node) {
  return node ? static_cast<const Item*>(node->data(0, item_role).value<void*>()) : nullptr;
}

// Looks the item up by the name in column 0, since the raw address in the node cannot give shared
// ownership; that text must therefore stay the item's name.
std::shared_ptr<Item> ItemTree::ItemOfNode(const QTreeWidgetItem* node, const BaseDocument* document) {
  if (!node || !document) return {};
  return document->FindItem(node->text(0).toStdString());
}

QTreeWidgetItem* ItemTree::FindNode(const Item* item) const {
  const auto found = nodes_.find(item);
  return found == nodes_.end() ? nullptr : found->second;
}

QTreeWidgetItem* ItemTree::FindGroupNode(const Item& item) const {
  const QString kind = QString::fromStdString(item.Kind());
  for (int i = 0; i < topLevelItemCount(); ++i) {
    QTreeWidgetItem* node = topLevelItem(i);
    // The test for no item keeps a top-level item that happens to be named like a kind from being
    // taken for its group.
    if (!NodeItem(node) && Matches(node->text(0), kind)) return node;
  }
  return nullptr;
}

QTreeWidgetItem* ItemTree::AddGroupNode(const Item& item) {
  auto* group = new QTreeWidgetItem(this, {QString::fromStdString(item.Kind())});
  group->setIcon(0, images_.Icon(images_.IndexOf(item.KindImage(false))));
  return group;
}

QTreeWidgetItem* ItemTree::MakeItemNode(const Item& item) {
  auto* node = new QTreeWidgetItem({QString::fromStdString(item.Name())});
  node->setIcon(0, images_.Icon(images_.IndexOf(item.TypeImage(false))));
  node->setToolTip(0, QString::fromStdString(item.Type()));
  node->setData(0, item_role, QVariant::fromValue<void*>(const_cast<Item*>(&item)));
  FillNode(*node, item);
  // A second node for the same item takes over the entry; Forget() allows for that.
  nodes_[&item] = node;
  return node;
}

QTreeWidgetItem* ItemTree::AddItemNode(const std::shared_ptr<const Item>& item, bool grouped) {
  if (!item) return nullptr;
  QTreeWidgetItem* parent = nullptr;
  if (grouped) {
    parent = FindGroupNode(*item);
    if (!parent) parent = AddGroupNode(*item);
  }
  QTreeWidgetItem* node = MakeItemNode(*item);
  if (parent) {
    parent->addChild(node);
    parent->setExpanded(true);
  } else {
    addTopLevelItem(node);
  }
  return node;
}

void ItemTree::AddItemNodes(const BaseDocument::ItemList& items, bool grouped,
                            const std::function<bool(const Item&)>& shown) {
  // Children are gathered per group and inserted in one call each: one model update per group
  // instead of one per item.
  std::vector<std::pair<QTreeWidgetItem*, QList<QTreeWidgetItem*>>> groups;
  QList<QTreeWidgetItem*> top;
  // The returned reference is good only until the next group is added, because growing the vector
  // moves its elements; the caller appends to it at once.
  auto group_of = [&](const Item& item) -> QList<QTreeWidgetItem*>& {
    QTreeWidgetItem* group = FindGroupNode(item);
    if (!group) group = AddGroupNode(item);
    for (auto& [node, children] : groups) {
      if (node == group) return children;
    }
    return groups.emplace_back(group, QList<QTreeWidgetItem*>{}).second;
  };
  for (const auto& item : items) {
    // Null items are skipped, and an empty filter lets all others through.
    if (!item || (shown && !shown(*item))) continue;
    QTreeWidgetItem* node = MakeItemNode(*item);
    if (grouped) {
      group_of(*item).append(node);
    } else {
      top.append(node);
    }
  }
  addTopLevelItems(top);
  for (auto& [group, children] : groups) {
    group->addChildren(children);
    group->setExpanded(true);
  }
}

void ItemTree::Forget(QTreeWidgetItem* node) {
  for (int i = 0; i < node->childCount(); ++i) Forget(node->child(i));
  if (const Item* item = NodeItem(node)) {
    const auto found = nodes_.find(item);
    // The entry may by now belong to a newer node of the same item, which must stay findable.
    if (found != nodes_.end() && found->second == node) nodes_.erase(found);
  }
}

void ItemTree::RemoveNode(const Item* item) {
  QTreeWidgetItem* node = FindNode(item);
  if (!node) return;
  // This comes before the delete because Forget() reads the node and its children.
  Forget(node);
  delete node;
}

void ItemTree::SortDocument(BaseDocument* document, void (BaseDocument::*sort)(), const std::shared_ptr<Item>& selected,
                            const std::function<void()>& rebuild) {
  if (!document) return;
  (document->*sort)();
  rebuild();
  // The rebuild may have replaced the nodes, so the one to select is looked up again by its item.
  if (QTreeWidgetItem* node = selected ? FindNode(selected.get()) : nullptr) setCurrentItem(node);
}

void ItemTree::PasteClipboardItem() {
  try {
    ClipboardHandler::Instance().PasteItem();
  } catch (const std::exception& e) {
    SignalManager::Instance().Broadcast(
        new LeafMessage(std::string("Nothing was pasted: the clipboard holds no project item (") + e.what() + ")",
                        Message::error),
        true);
  }
}

void ItemTree::ClearTree() {
  // The map goes first, so a lookup made while clear() deletes the nodes finds nothing.
  nodes_.clear();
  clear();
}

void ItemTree::EmptyGroups() {
  for (int i = 0; i < topLevelItemCount(); ++i) {
    QTreeWidgetItem* group = topLevelItem(i);
    // takeChildren() hands the nodes over, so they are deleted here; the top-level nodes stay.
    for (QTreeWidgetItem* child : group->takeChildren()) {
      Forget(child);
      delete child;
    }
  }
}

}  // namespace Morrowfell
