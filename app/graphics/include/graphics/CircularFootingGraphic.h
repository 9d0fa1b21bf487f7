#pragma once
// A circular footing's outline.

#include <drawing/Graphic.h>

namespace Morrowfell {

class CircularFootingGraphic : public Graphic {
 public:
  explicit CircularFootingGraphic(std::shared_ptr<const Item> item);
  static GraphicPtr Create(std::shared_ptr<const Item> item);
};

}  // namespace Morrowfell
