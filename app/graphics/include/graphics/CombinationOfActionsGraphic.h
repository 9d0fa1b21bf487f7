#pragma once
// The arrows of a combination of actions.

#include <drawing/Graphic.h>

namespace Morrowfell {

class CombinationOfActionsGraphic : public Graphic {
 public:
  explicit CombinationOfActionsGraphic(std::shared_ptr<const Item> item);
  static GraphicPtr Create(std::shared_ptr<const Item> item);
};

}  // namespace Morrowfell
