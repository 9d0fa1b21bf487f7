#pragma once
// A strip footing's outline.

#include <drawing/Graphic.h>

namespace Morrowfell {

class StripFootingGraphic : public Graphic {
 public:
  explicit StripFootingGraphic(std::shared_ptr<const Item> item);
  static GraphicPtr Create(std::shared_ptr<const Item> item);
};

}  // namespace Morrowfell
