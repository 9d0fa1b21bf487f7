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

  // The borehole strips beside the board draw their borehole with a graphic that the graphics
  // library, above this one, defines; it registers the creator here so the board never reaches up.
  void RegisterStripGraphic(Creator creator) { strip_creator_ = creator; }
  // The strip's graphic of the borehole, visible whatever the board's own borehole graphics start as;
  // empty without a borehole or before a creator is registered.
  GraphicPtr CreateStripGraphic(std::shared_ptr<const Item> borehole) const;

 private:
  GraphicsFactory() = default;
  std::map<std::string, Creator> creators_;
  Creator strip_creator_ = nullptr;
};

}  // namespace Morrowfell
