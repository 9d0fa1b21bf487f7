#pragma once
// The site datum's marker.

#include <graphics/UndrawnGraphic.h>

namespace Morrowfell {

class OrdnanceDatumGraphic : public UndrawnGraphic {
 public:
  explicit OrdnanceDatumGraphic(std::shared_ptr<const Item> item);
  static GraphicPtr Create(std::shared_ptr<const Item> item);
};

}  // namespace Morrowfell
