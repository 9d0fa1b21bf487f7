#include <graphics/PadFootingGraphic.h>

namespace Morrowfell {

PadFootingGraphic::PadFootingGraphic(std::shared_ptr<const Item> item) : UndrawnGraphic(std::move(item)) {}

GraphicPtr PadFootingGraphic::Create(std::shared_ptr<const Item> item) {
  return std::make_shared<PadFootingGraphic>(std::move(item));
}

}  // namespace Morrowfell
