#include <graphics/ForceActionGraphic.h>

namespace Morrowfell {

ForceActionGraphic::ForceActionGraphic(std::shared_ptr<const Item> item) : UndrawnGraphic(std::move(item)) {}

GraphicPtr ForceActionGraphic::Create(std::shared_ptr<const Item> item) {
  return std::make_shared<ForceActionGraphic>(std::move(item));
}

}  // namespace Morrowfell
