#pragma once
// The load band of any of the five uniform surcharge kinds.

#include <graphics/UndrawnGraphic.h>

namespace Morrowfell {

class UniformSurchargeGraphic : public UndrawnGraphic {
 public:
  explicit UniformSurchargeGraphic(std::shared_ptr<const Item> item);
  static GraphicPtr Create(std::shared_ptr<const Item> item);
};

}  // namespace Morrowfell
