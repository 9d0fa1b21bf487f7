#include <graphics/UniformSurchargeGraphic.h>

namespace Morrowfell {

UniformSurchargeGraphic::UniformSurchargeGraphic(std::shared_ptr<const Item> item) : UndrawnGraphic(std::move(item)) {}

GraphicPtr UniformSurchargeGraphic::Create(std::shared_ptr<const Item> item) {
  return std::make_shared<UniformSurchargeGraphic>(std::move(item));
}

}  // namespace Morrowfell
