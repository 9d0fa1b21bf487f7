#pragma once
// Moving items between documents so that an item travels with the items it depends on: building a
// one-item carrier for the clipboard and drags, and merging a received carrier into the open project.

#include <morrowfell/BaseDocument.h>
#include <morrowfell/Item.h>

#include <memory>
#include <string>

namespace Morrowfell {

class DocumentMerge {
 public:
  explicit DocumentMerge(std::shared_ptr<BaseDocument> target);

  // Copies every item of the source into the target: source items whose names the target already uses
  // are renamed in place ("Sand" -> "Sand [1]"), and the copies' children are re-linked to the copies.
  // A source item whose name breaks the rule of names (Names.h) refuses the merge with an Error naming
  // it, before either document changes.
  void Merge(std::shared_ptr<BaseDocument> source);
  // Adds a clone of the item and clones of its dependent items to the target; the item is not changed.
  void InsertItem(std::shared_ptr<Item> item);

  // The base and number of a name: "Sand [2]" -> ("Sand", 2); a name without a number has number 0.
  static std::pair<std::string, long> SplitNumberedName(const std::string& name);

 private:
  std::shared_ptr<BaseDocument> target_;
};

}  // namespace Morrowfell
