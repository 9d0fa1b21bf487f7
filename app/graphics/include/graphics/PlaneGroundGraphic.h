#pragma once
// A plane ground's surface line.

#include <graphics/UndrawnGraphic.h>

namespace Morrowfell {

class PlaneGroundGraphic : public UndrawnGraphic {
 public:
  explicit PlaneGroundGraphic(std::shared_ptr<const Item> item);
  static GraphicPtr Create(std::shared_ptr<const Item> item);
};

}  // namespace Morrowfell
