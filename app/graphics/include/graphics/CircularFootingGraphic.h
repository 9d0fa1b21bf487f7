#pragma once
// A circular footing's outline.

#include <graphics/UndrawnGraphic.h>

namespace Morrowfell {

class CircularFootingGraphic : public UndrawnGraphic {
 public:
  explicit CircularFootingGraphic(std::shared_ptr<const Item> item);
  static GraphicPtr Create(std::shared_ptr<const Item> item);
};

}  // namespace Morrowfell
