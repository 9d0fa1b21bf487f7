#include <graphics/StripFootingGraphic.h>

namespace Morrowfell {

StripFootingGraphic::StripFootingGraphic(std::shared_ptr<const Item> item) : UndrawnGraphic(std::move(item)) {}

GraphicPtr StripFootingGraphic::Create(std::shared_ptr<const Item> item) {
  return std::make_shared<StripFootingGraphic>(std::move(item));
}

}  // namespace Morrowfell
