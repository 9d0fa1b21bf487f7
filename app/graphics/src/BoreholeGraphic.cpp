#include <graphics/BoreholeGraphic.h>

namespace Morrowfell {

BoreholeGraphic::BoreholeGraphic(std::shared_ptr<const Item> item) : UndrawnGraphic(std::move(item)) {}

GraphicPtr BoreholeGraphic::Create(std::shared_ptr<const Item> item) {
  return std::make_shared<BoreholeGraphic>(std::move(item));
}

}  // namespace Morrowfell
