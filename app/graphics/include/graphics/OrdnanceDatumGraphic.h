#pragma once
// The site datum's marker.

#include <drawing/Graphic.h>

namespace Morrowfell {

class OrdnanceDatumGraphic : public Graphic {
 public:
  explicit OrdnanceDatumGraphic(std::shared_ptr<const Item> item);
  static GraphicPtr Create(std::shared_ptr<const Item> item);
};

}  // namespace Morrowfell
