#include <graphics/CircularFootingGraphic.h>

namespace Morrowfell {

CircularFootingGraphic::CircularFootingGraphic(std::shared_ptr<const Item> item) : UndrawnGraphic(std::move(item)) {}

GraphicPtr CircularFootingGraphic::Create(std::shared_ptr<const Item> item) {
  return std::make_shared<CircularFootingGraphic>(std::move(item));
}

}  // namespace Morrowfell
