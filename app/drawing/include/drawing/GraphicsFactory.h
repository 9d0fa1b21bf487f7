#pragma once
// The one registry of graphics: the run-time class name of an item to the creator of its graphic.

#include <drawing/Graphic.h>

#include <map>
#include <memory>
#include <string>

namespace Morrowfell {

class GraphicsFactory {
 public:
  typedef GraphicPtr (*Creator)(std::shared_ptr<const Item> item);

  static GraphicsFactory& Instance();

  // A key already present keeps its first creator; the result says whether the pair was inserted.
  bool Register(const std::string& typeName, Creator creator);
  // The graphic of the item's class; empty when no creator is registered (the item is not drawn).
  GraphicPtr Create(std::shared_ptr<const Item> item) const;
  bool IsRegistered(const std::string& typeName) const;
  std::size_t Size() const { return creators_.size(); }

 private:
  GraphicsFactory() = default;
  std::map<std::string, Creator> creators_;
};

}  // namespace Morrowfell
