#pragma once
// An observation point's marker.

#include <graphics/UndrawnGraphic.h>

namespace Morrowfell {

class ObservationPointGraphic : public UndrawnGraphic {
 public:
  explicit ObservationPointGraphic(std::shared_ptr<const Item> item);
  static GraphicPtr Create(std::shared_ptr<const Item> item);
};

}  // namespace Morrowfell
