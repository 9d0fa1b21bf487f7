#include <graphics/CombinationOfActionsGraphic.h>

namespace Morrowfell {

CombinationOfActionsGraphic::CombinationOfActionsGraphic(std::shared_ptr<const Item> item)
    : UndrawnGraphic(std::move(item)) {}

GraphicPtr CombinationOfActionsGraphic::Create(std::shared_ptr<const Item> item) {
  return std::make_shared<CombinationOfActionsGraphic>(std::move(item));
}

}  // namespace Morrowfell
