#pragma once
// The tree of project items both item panes show: a group node per item kind (its text the kind, its
// data empty) holding the item nodes (text the item's name, data the item). Nodes are found by item
// through an index, so a signal about one item touches one node even in a project of thousands.

#include <panes/PaneImages.h>

#include <morrowfell/BaseDocument.h>
#include <morrowfell/Item.h>

#include <QTreeWidget>

#include <functional>
#include <memory>
#include <unordered_map>

namespace Morrowfell {

class ItemTree : public QTreeWidget {
  Q_OBJECT
 public:
  explicit ItemTree(QWidget* parent = nullptr);

  // The item of the open document whose name is the node's text; empty for none.
  static std::shared_ptr<Item> ItemOfNode(const QTreeWidgetItem* node, const BaseDocument* document);
  // The item a node stands for (its data); null on a group node.
  static const Item* NodeItem(const QTreeWidgetItem* node);
  // The item's node; null when it has none.
  QTreeWidgetItem* FindNode(const Item* item) const;
  // Adds the item's node as the last child of its kind's group (grouped) or as the last top-level node.
  // A group matches when its text is the kind, or the kind with one more character at the end.
  QTreeWidgetItem* AddItemNode(const std::shared_ptr<const Item>& item, bool grouped);
  QTreeWidgetItem* AddGroupNode(const Item& item);
  // The first top-level node that matches the item's kind; null when none.
  QTreeWidgetItem* FindGroupNode(const Item& item) const;
  // Adds the nodes of many items at once (the rebuild of a large project).
  void AddItemNodes(const BaseDocument::ItemList& items, bool grouped, const std::function<bool(const Item&)>& shown);
  // Reorders the document's items (SortItemsByName, SortItemsByType) and rebuilds; the item selected
  // before stays selected. No document: nothing.
  void SortDocument(BaseDocument* document, void (BaseDocument::*sort)(), const std::shared_ptr<Item>& selected,
                    const std::function<void()>& rebuild);
  // Deletes the item's node; its group stays even when left empty.
  void RemoveNode(const Item* item);
  void ClearTree();
  // Deletes the item nodes and keeps the group nodes.
  void EmptyGroups();
  PaneImages& Images() { return images_; }
  // Merges the clipboard's item into the open project; what cannot be pasted is one severity-2 message
  // and leaves the project as it was.
  static void PasteClipboardItem();

 protected:
  // A second column and beyond, filled by the pane (the result tree's state).
  virtual void FillNode(QTreeWidgetItem&, const Item&) {}

 private:
  QTreeWidgetItem* MakeItemNode(const Item& item);
  void Forget(QTreeWidgetItem* node);

  PaneImages images_;
  std::unordered_map<const Item*, QTreeWidgetItem*> nodes_;
};

}  // namespace Morrowfell
