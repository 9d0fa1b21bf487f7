#pragma once
// The load band of any of the five uniform surcharge kinds.

#include <drawing/Graphic.h>

namespace Morrowfell {

class UniformSurchargeGraphic : public Graphic {
 public:
  explicit UniformSurchargeGraphic(std::shared_ptr<const Item> item);
  static GraphicPtr Create(std::shared_ptr<const Item> item);
};

}  // namespace Morrowfell
