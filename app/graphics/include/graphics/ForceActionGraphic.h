#pragma once
// A force's arrow.

#include <graphics/UndrawnGraphic.h>

namespace Morrowfell {

class ForceActionGraphic : public UndrawnGraphic {
 public:
  explicit ForceActionGraphic(std::shared_ptr<const Item> item);
  static GraphicPtr Create(std::shared_ptr<const Item> item);
};

}  // namespace Morrowfell
