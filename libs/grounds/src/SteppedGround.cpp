/*
 * Describes a step in the ground by three independent lengths: width, height and flat. All three
 * go through the same sequence of range test, refusal by exception and storage in base units. No
 * setter looks at the other two lengths, so they can be set in any order.
 */
#include <grounds/SteppedGround.h>

#include "Texts.h"

#include <morrowfell/Units.h>
#include <morrowfell/Visitor.h>

namespace Morrowfell {

using namespace GroundsText;

SteppedGround::SteppedGround(const std::string& name, const std::string& notes)
    : ItemOf(name, notes), width_(1.0), height_(1.0), flat_(2.0) {}

SteppedGround::SteppedGround(const std::string& name, const Length& p1, const Length& p2, const Length& p3,
                             const std::string& notes)
    : ItemOf(name, p1, p2, p3, notes), width_(1.0), height_(1.0), flat_(2.0) {}

// One range serves all three lengths. Both ends are included, so a width of 0 m is valid.
std::pair<Ground::Length, Ground::Length> SteppedGround::DimensionLimits() {
  return {Length(0.0, SIUnits::m), Length(100.0, SIUnits::m)};
}

Ground::Length SteppedGround::Width() const { return width_; }

bool SteppedGround::IsValidWidth(const Length& w) const { return InRange(w, DimensionLimits(), false); }

void SteppedGround::SetWidth(const Length& w) {
  // For -0.5 m the test fails and Refuse throws with "must be >= 0 m and <= 100 m"; width_ keeps
  // its old value.
  if (!IsValidWidth(w)) Refuse(Load(step_width), w, DimensionLimits(), false);
  width_ = w.InBaseUnits();
}

Ground::Length SteppedGround::Height() const { return height_; }

bool SteppedGround::IsValidHeight(const Length& h) const { return InRange(h, DimensionLimits(), false); }

void SteppedGround::SetHeight(const Length& h) {
  if (!IsValidHeight(h)) Refuse(Load(step_height), h, DimensionLimits(), false);
  height_ = h.InBaseUnits();
}

Ground::Length SteppedGround::Flat() const { return flat_; }

bool SteppedGround::IsValidFlat(const Length& f) const { return InRange(f, DimensionLimits(), false); }

void SteppedGround::SetFlat(const Length& f) {
  if (!IsValidFlat(f)) Refuse(Load(flat_length), f, DimensionLimits(), false);
  flat_ = f.InBaseUnits();
}

std::string SteppedGround::Type() const { return Load(stepped_ground); }

BitmapResource SteppedGround::TypeImage(bool large) const {
  return BitmapResource(stepped_ground_bitmap, GroundsDLL::Instance(), large);
}

}  // namespace Morrowfell
