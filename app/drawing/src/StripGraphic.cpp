/*
 * Carries a borehole as the graphic's item; GetBorehole casts it back, giving null for another
 * kind.
 */
#include <drawing/StripGraphic.h>

namespace Morrowfell {

StripGraphic::StripGraphic(ItemPtr borehole) : SpaceItemGraphic(std::move(borehole)) {}

std::shared_ptr<const Borehole> StripGraphic::GetBorehole() const {
  return std::dynamic_pointer_cast<const Borehole>(GetItem());
}

}  // namespace Morrowfell
