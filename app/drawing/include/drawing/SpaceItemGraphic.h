#pragma once
// The base of the graphics of items placed in space (footings, boreholes, grounds, water tables,
// reference points): offsets of a world length from the item's x, y and depth.

#include <drawing/Graphic.h>

#include <engineering/SpaceItem.h>

namespace Morrowfell {

class SpaceItemGraphic : public Graphic {
 public:
  explicit SpaceItemGraphic(ItemPtr item);

  Length OffsetX(const Length& length) const;
  Length OffsetY(const Length& length) const;
  Length OffsetDepth(const Length& length) const;

 protected:
  // The item as a SpaceItem; InternalError when it is not one.
  const SpaceItem& Placed() const;
};

}  // namespace Morrowfell
