#pragma once
// A pad footing's outline.

#include <drawing/Graphic.h>

namespace Morrowfell {

class PadFootingGraphic : public Graphic {
 public:
  explicit PadFootingGraphic(std::shared_ptr<const Item> item);
  static GraphicPtr Create(std::shared_ptr<const Item> item);
};

}  // namespace Morrowfell
