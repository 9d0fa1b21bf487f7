/*
 * Measures lengths from the place of the graphic's item, so for an item at x = 2 m OffsetX turns 5
 * m into 3 m.
 */
#include <drawing/SpaceItemGraphic.h>

#include <platform/Error.h>

namespace Morrowfell {

SpaceItemGraphic::SpaceItemGraphic(ItemPtr item) : Graphic(std::move(item)) {}

// Tested at each call, since the constructor takes an item of any kind; a null item throws too.
const SpaceItem& SpaceItemGraphic::Placed() const {
  const auto* placed = dynamic_cast<const SpaceItem*>(GetItem().get());
  if (!placed) throw InternalError("SpaceItemGraphic: the item is not placed in space");
  return *placed;
}

SpaceItemGraphic::Length SpaceItemGraphic::OffsetX(const Length& length) const { return length - Placed().GetX(); }
SpaceItemGraphic::Length SpaceItemGraphic::OffsetY(const Length& length) const { return length - Placed().GetY(); }
SpaceItemGraphic::Length SpaceItemGraphic::OffsetDepth(const Length& length) const {
  return length - Placed().GetDepth();
}

}  // namespace Morrowfell
