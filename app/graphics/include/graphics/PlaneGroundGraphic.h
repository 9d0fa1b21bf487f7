#pragma once
// A plane ground's surface line.

#include <drawing/Graphic.h>

namespace Morrowfell {

class PlaneGroundGraphic : public Graphic {
 public:
  explicit PlaneGroundGraphic(std::shared_ptr<const Item> item);
  static GraphicPtr Create(std::shared_ptr<const Item> item);
};

}  // namespace Morrowfell
