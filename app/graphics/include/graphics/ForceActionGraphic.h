#pragma once
// A force's arrow.

#include <drawing/Graphic.h>

namespace Morrowfell {

class ForceActionGraphic : public Graphic {
 public:
  explicit ForceActionGraphic(std::shared_ptr<const Item> item);
  static GraphicPtr Create(std::shared_ptr<const Item> item);
};

}  // namespace Morrowfell
