#pragma once
// An observation point's marker.

#include <drawing/Graphic.h>

namespace Morrowfell {

class ObservationPointGraphic : public Graphic {
 public:
  explicit ObservationPointGraphic(std::shared_ptr<const Item> item);
  static GraphicPtr Create(std::shared_ptr<const Item> item);
};

}  // namespace Morrowfell
