#pragma once

#include <morrowfell/Item.h>

#include <string>

namespace Morrowfell {

// Anything an item of the project is made of: the man-made materials of this library and the
// soils of the soils library. The project file writes every material in one pass.
class Material : public Item {
 public:
  // "Materials": the registry's and the palette's group of the soils.
  std::string Category() const override;
  BitmapResource CategoryImage(bool large) const override;
  CursorResource DroppingCursor() const override;
  CursorResource CopyingCursor() const override;

 protected:
  Material(const std::string& name, const std::string& notes);
};

}  // namespace Morrowfell
