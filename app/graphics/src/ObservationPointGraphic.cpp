#include <graphics/ObservationPointGraphic.h>

namespace Morrowfell {

ObservationPointGraphic::ObservationPointGraphic(std::shared_ptr<const Item> item) : UndrawnGraphic(std::move(item)) {}

GraphicPtr ObservationPointGraphic::Create(std::shared_ptr<const Item> item) {
  return std::make_shared<ObservationPointGraphic>(std::move(item));
}

}  // namespace Morrowfell
