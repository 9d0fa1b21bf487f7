#pragma once
// Helpers for the items a layer holds by reference: their names, and letting go of one that is destroyed.

#include <morrowfell/Item.h>

#include <memory>
#include <string>

namespace Morrowfell::HeldItems {

// The held item's name; empty when nothing is held.
template <class T>
std::string NameOf(const std::shared_ptr<T>& item) {
  return item ? item->Name() : std::string();
}

// Lets go of the held item when it is the one being destroyed.
template <class T>
void DropIf(std::shared_ptr<T>& reference, const Item* destroyed) {
  if (reference && static_cast<const Item*>(reference.get()) == destroyed) {
    reference.reset();
  }
}

}  // namespace Morrowfell::HeldItems
