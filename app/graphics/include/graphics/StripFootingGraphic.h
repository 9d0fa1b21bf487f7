#pragma once
// A strip footing's outline.

#include <graphics/UndrawnGraphic.h>

namespace Morrowfell {

class StripFootingGraphic : public UndrawnGraphic {
 public:
  explicit StripFootingGraphic(std::shared_ptr<const Item> item);
  static GraphicPtr Create(std::shared_ptr<const Item> item);
};

}  // namespace Morrowfell
