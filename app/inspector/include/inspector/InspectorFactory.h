#pragma once
// The registry of inspectors, keyed by an item class's qualified run-time name
// ("Morrowfell::PadFooting"): builds the inspector for an item and lets the item accept it.

#include <platform/Error.h>

#include <map>
#include <memory>
#include <string>

namespace Morrowfell {

class BaseDocument;
class Item;
class ItemInspector;
class TMfVerticalGrid;

class InspectorFactory {
 public:
  // A new inspector on the heap; the caller owns it.
  typedef ItemInspector* (*Creator)(TMfVerticalGrid& grid, const BaseDocument& document);

  // No inspector is registered for the key (product text 22530, "<Id/>" the key).
  class NotRegisteredError : public Error {
   public:
    explicit NotRegisteredError(const std::string& key);
  };

  static InspectorFactory& Instance();

  // An existing key keeps its first creator; true when the pair was inserted.
  bool Register(const std::string& key, Creator creator);
  // Creates the inspector registered under the key (exact, case-sensitive) and lets the item accept
  // it between the grid's BeginUpdate and EndUpdate. A null item: InternalError
  // "InspectorFactory::Call", before the key is looked up.
  std::shared_ptr<ItemInspector> Call(const std::string& key, TMfVerticalGrid& grid, const std::shared_ptr<Item>& item,
                                      const BaseDocument& document);

  bool IsRegistered(const std::string& key) const { return creators_.count(key) != 0; }

 private:
  InspectorFactory() = default;
  InspectorFactory(const InspectorFactory&) = delete;
  InspectorFactory& operator=(const InspectorFactory&) = delete;

  std::map<std::string, Creator> creators_;
};

}  // namespace Morrowfell
