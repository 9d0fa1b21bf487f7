#pragma once
// The arrows of a combination of actions.

#include <graphics/UndrawnGraphic.h>

namespace Morrowfell {

class CombinationOfActionsGraphic : public UndrawnGraphic {
 public:
  explicit CombinationOfActionsGraphic(std::shared_ptr<const Item> item);
  static GraphicPtr Create(std::shared_ptr<const Item> item);
};

}  // namespace Morrowfell
