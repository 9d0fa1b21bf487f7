#include <graphics/MomentActionGraphic.h>

namespace Morrowfell {

MomentActionGraphic::MomentActionGraphic(std::shared_ptr<const Item> item) : UndrawnGraphic(std::move(item)) {}

GraphicPtr MomentActionGraphic::Create(std::shared_ptr<const Item> item) {
  return std::make_shared<MomentActionGraphic>(std::move(item));
}

}  // namespace Morrowfell
