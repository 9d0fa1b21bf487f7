#include <graphics/PlaneGroundGraphic.h>

namespace Morrowfell {

PlaneGroundGraphic::PlaneGroundGraphic(std::shared_ptr<const Item> item) : UndrawnGraphic(std::move(item)) {}

GraphicPtr PlaneGroundGraphic::Create(std::shared_ptr<const Item> item) {
  return std::make_shared<PlaneGroundGraphic>(std::move(item));
}

}  // namespace Morrowfell
