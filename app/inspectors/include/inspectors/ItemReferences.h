#pragma once
// Rows that refer to other items of the project by name: the option lists of their drop-downs and
// the look-ups of their setters. A name is looked up among the items of the row's class only, so an
// item of another class that happens to bear the name is never taken for it.

#include <morrowfell/BaseDocument.h>
#include <morrowfell/Item.h>
#include <platform/Error.h>

#include <memory>
#include <string>
#include <vector>

namespace Morrowfell {

// Appends the name of every item of class T it is applied to; other items are skipped.
template <class T>
class CollectItemNames {
 public:
  explicit CollectItemNames(std::vector<std::string>& names) : names_(names) {}
  void operator()(const std::shared_ptr<Item>& item) const {
    if (std::dynamic_pointer_cast<T>(item)) names_.push_back(item->Name());
  }

 private:
  std::vector<std::string>& names_;
};

// The given leading options, then the names of the document's items of class T in document order.
template <class T>
std::vector<std::string> ItemNames(const BaseDocument& document, std::vector<std::string> options = {}) {
  const CollectItemNames<T> collect(options);
  for (const std::shared_ptr<Item>& item : document.Items()) collect(item);
  return options;
}

// The first of the document's items of class T that bears the name; empty when there is none.
template <class T>
std::shared_ptr<T> FindItemOf(const BaseDocument& document, const std::string& name) {
  for (const std::shared_ptr<Item>& item : document.Items()) {
    if (!item || item->Name() != name) continue;
    if (auto found = std::dynamic_pointer_cast<T>(item)) return found;
  }
  return nullptr;
}

// A name chosen in a reference row that no item of the row's class bears (any more): the list was
// made when the row was, so the item may have been renamed or deleted since.
class NoSuchItemError : public Error {
 public:
  NoSuchItemError(const std::string& name, const std::string& caption);
};

// The item of class T that bears the name; NoSuchItemError naming the row's caption when none does.
template <class T>
std::shared_ptr<T> RequireItemOf(const BaseDocument& document, const std::string& name, const std::string& caption) {
  if (auto found = FindItemOf<T>(document, name)) return found;
  throw NoSuchItemError(name, caption);
}

// The setter of a reference row whose first option is the empty text: an empty name clears the
// reference, any other name must be an item of class T.
template <class T, class Store>
void SetReferenceByName(const BaseDocument& document, const std::string& name, const std::string& caption,
                        Store store) {
  store(name.empty() ? std::shared_ptr<T>() : RequireItemOf<T>(document, name, caption));
}

}  // namespace Morrowfell
