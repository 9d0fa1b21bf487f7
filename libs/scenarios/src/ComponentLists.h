#pragma once
// The plain list of shared items that a stage and a scenario command keep as their components.

#include <morrowfell/Item.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace Morrowfell::ComponentLists {

using List = std::vector<std::shared_ptr<Item>>;

// Appends the component once; an empty pointer or one already held is left out.
inline void Insert(List& list, std::shared_ptr<Item> component) {
  if (!component || std::find(list.begin(), list.end(), component) != list.end()) {
    return;
  }
  list.push_back(std::move(component));
}

// Takes the component out; false when it was not held.
inline bool Remove(List& list, const std::shared_ptr<Item>& component) {
  const auto found = std::find(list.begin(), list.end(), component);
  if (!component || found == list.end()) {
    return false;
  }
  list.erase(found);
  return true;
}

inline bool Find(const List& list, const std::shared_ptr<Item>& component) {
  return component && std::find(list.begin(), list.end(), component) != list.end();
}

}  // namespace Morrowfell::ComponentLists
