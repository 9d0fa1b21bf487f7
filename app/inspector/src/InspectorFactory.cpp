#include <inspector/InspectorFactory.h>

#include <inspector/ItemInspector.h>
#include <inspector/TMfVerticalGrid.h>

#include <corvale/CorvaleDLL.h>
#include <morrowfell/Item.h>

namespace Morrowfell {

InspectorFactory::NotRegisteredError::NotRegisteredError(const std::string& key)
    : Error(Corvale::CorvaleDLL::Instance().LoadString(22530)) {
  Replace("<Id/>", key);
}

InspectorFactory& InspectorFactory::Instance() {
  static InspectorFactory factory;
  return factory;
}

bool InspectorFactory::Register(const std::string& key, Creator creator) {
  return creators_.emplace(key, creator).second;
}

std::shared_ptr<ItemInspector> InspectorFactory::Call(const std::string& key, TMfVerticalGrid& grid,
                                                      const std::shared_ptr<Item>& item, const BaseDocument& document) {
  if (!item) throw InternalError("InspectorFactory::Call");
  auto found = creators_.find(key);
  if (found == creators_.end() || !found->second) throw NotRegisteredError(key);
  std::shared_ptr<ItemInspector> inspector(found->second(grid, document));
  if (!inspector) throw InternalError("InspectorFactory::Call");
  // The bracket is closed also when a visit fails, so the grid is never left mid-update.
  VerticalGridUpdater updater(inspector->Grid());
  item->Accept(*inspector);
  return inspector;
}

}  // namespace Morrowfell
