#pragma once
// A moment's arc arrow.

#include <graphics/UndrawnGraphic.h>

namespace Morrowfell {

class MomentActionGraphic : public UndrawnGraphic {
 public:
  explicit MomentActionGraphic(std::shared_ptr<const Item> item);
  static GraphicPtr Create(std::shared_ptr<const Item> item);
};

}  // namespace Morrowfell
