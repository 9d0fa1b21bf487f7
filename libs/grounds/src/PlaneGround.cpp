/*
 * Adds a single slope angle to the common ground surface. The setter checks the angle against
 * fixed limits and throws through Refuse, so the stored angle stays as it was after a refusal.
 */
#include <grounds/PlaneGround.h>

#include "Texts.h"

#include <engineering/EngineeringDLL.h>
#include <morrowfell/Visitor.h>

namespace Morrowfell {

using namespace GroundsText;

// alpha_ is not initialised here; a new ground is level because a default Angle equals 0°.
PlaneGround::PlaneGround(const std::string& name, const std::string& notes) : ItemOf(name, notes) {}

PlaneGround::PlaneGround(const std::string& name, const Length& p1, const Length& p2, const Length& p3,
                         const std::string& notes)
    : ItemOf(name, p1, p2, p3, notes) {}

std::pair<Angle, Angle> PlaneGround::SlopeAngleLimits() { return {Angle(-45), Angle(45)}; }

Angle PlaneGround::SlopeAngle() const { return alpha_; }

bool PlaneGround::IsValidSlopeAngle(const Angle& alpha) const { return InRange(alpha, SlopeAngleLimits(), false); }

void PlaneGround::SetSlopeAngle(const Angle& alpha) {
  // The caption comes from the engineering library, so the id must not be passed to Load, which
  // reads the grounds texts.
  if (!IsValidSlopeAngle(alpha))
    Refuse(EngineeringDLL::Instance().LoadString(plane_slope_angle), alpha, SlopeAngleLimits(), false);
  alpha_ = alpha;
}

std::string PlaneGround::Type() const { return Load(plane_ground); }

BitmapResource PlaneGround::TypeImage(bool large) const {
  return BitmapResource(plane_ground_bitmap, GroundsDLL::Instance(), large);
}

}  // namespace Morrowfell
