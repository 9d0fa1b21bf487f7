#pragma once
// A pad footing's outline.

#include <graphics/UndrawnGraphic.h>

namespace Morrowfell {

class PadFootingGraphic : public UndrawnGraphic {
 public:
  explicit PadFootingGraphic(std::shared_ptr<const Item> item);
  static GraphicPtr Create(std::shared_ptr<const Item> item);
};

}  // namespace Morrowfell
