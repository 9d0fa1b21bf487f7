#include <graphics/OrdnanceDatumGraphic.h>

namespace Morrowfell {

OrdnanceDatumGraphic::OrdnanceDatumGraphic(std::shared_ptr<const Item> item) : UndrawnGraphic(std::move(item)) {}

GraphicPtr OrdnanceDatumGraphic::Create(std::shared_ptr<const Item> item) {
  return std::make_shared<OrdnanceDatumGraphic>(std::move(item));
}

}  // namespace Morrowfell
