#pragma once
// A borehole's column and layers.

#include <drawing/Graphic.h>

namespace Morrowfell {

class BoreholeGraphic : public Graphic {
 public:
  explicit BoreholeGraphic(std::shared_ptr<const Item> item);
  static GraphicPtr Create(std::shared_ptr<const Item> item);
};

}  // namespace Morrowfell
