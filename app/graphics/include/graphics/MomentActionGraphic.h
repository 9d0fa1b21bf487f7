#pragma once
// A moment's arc arrow.

#include <drawing/Graphic.h>

namespace Morrowfell {

class MomentActionGraphic : public Graphic {
 public:
  explicit MomentActionGraphic(std::shared_ptr<const Item> item);
  static GraphicPtr Create(std::shared_ptr<const Item> item);
};

}  // namespace Morrowfell
