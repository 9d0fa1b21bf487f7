#pragma once
// A borehole's column and layers.

#include <graphics/UndrawnGraphic.h>

namespace Morrowfell {

class BoreholeGraphic : public UndrawnGraphic {
 public:
  explicit BoreholeGraphic(std::shared_ptr<const Item> item);
  static GraphicPtr Create(std::shared_ptr<const Item> item);
};

}  // namespace Morrowfell
