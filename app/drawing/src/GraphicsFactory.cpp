/*
 * Makes the graphic for an item by looking up a creator under the item's class name, with a
 * separate creator for borehole strips. A null item or a missing creator gives an empty pointer,
 * which callers must check.
 */
#include <drawing/GraphicsFactory.h>

#include <morrowfell/ClassName.h>

namespace Morrowfell {

GraphicsFactory& GraphicsFactory::Instance() {
  static GraphicsFactory factory;
  return factory;
}

bool GraphicsFactory::Register(const std::string& typeName, Creator creator) {
  // The first registration wins: a duplicate name returns false and leaves the existing creator in
  // place.
  return creators_.emplace(typeName, creator).second;
}

GraphicPtr GraphicsFactory::Create(std::shared_ptr<const Item> item) const {
  if (!item) return {};
  const auto found = creators_.find(ClassName(*item));
  if (found == creators_.end() || !found->second) return {};
  return found->second(std::move(item));
}

GraphicPtr GraphicsFactory::CreateStripGraphic(std::shared_ptr<const Item> borehole) const {
  if (!borehole || !strip_creator_) return {};
  GraphicPtr graphic = strip_creator_(std::move(borehole));
  if (graphic) graphic->SetVisible(true);
  return graphic;
}

bool GraphicsFactory::IsRegistered(const std::string& typeName) const { return creators_.count(typeName) != 0; }

}  // namespace Morrowfell
