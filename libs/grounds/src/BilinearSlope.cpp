/*
 * Gives a slope a second, upper face by keeping one more height and angle beside those held in
 * Slope. Each setter asks its IsValid method first and hands a bad value to Refuse, which throws
 * before the field changes. Heights are stored in base units whatever unit the caller used.
 */
#include <grounds/BilinearSlope.h>

#include "Texts.h"

#include <morrowfell/Units.h>
#include <morrowfell/Visitor.h>

#include <cmath>

namespace Morrowfell {

using namespace GroundsText;

// The upper slope: 1.5 m high at 1 in 3.
BilinearSlope::BilinearSlope(const std::string& name, const std::string& notes)
    : ItemOf(name, notes), upper_height_(1.5), upper_(Angle::FromRadians(std::atan(1.0 / 3.0))) {}

BilinearSlope::BilinearSlope(const std::string& name, const Length& p1, const Length& p2, const Length& p3,
                             const std::string& notes)
    : ItemOf(name, p1, p2, p3, notes), upper_height_(1.5), upper_(Angle::FromRadians(std::atan(1.0 / 3.0))) {}

std::pair<Ground::Length, Ground::Length> BilinearSlope::UpperHeightLimits() {
  return {Length(0.0, SIUnits::m), Length(100.0, SIUnits::m)};
}

Ground::Length BilinearSlope::UpperHeight() const { return upper_height_; }

// Zero passes, unlike the main height. The value is not compared with Height(), so 50 m is
// accepted above a 3 m slope.
bool BilinearSlope::IsValidUpperHeight(const Length& h) const { return InRange(h, UpperHeightLimits(), false); }

void BilinearSlope::SetUpperHeight(const Length& h) {
  if (!IsValidUpperHeight(h)) Refuse(Load(upper_slope_height), h, UpperHeightLimits(), false);
  upper_height_ = h.InBaseUnits();
}

Angle BilinearSlope::UpperSlope() const { return upper_; }

// Shares the limits of the main face: 0° is refused and 90° accepted.
bool BilinearSlope::IsValidUpperSlope(const Angle& beta) const { return InRange(beta, FaceAngleLimits(), true); }

void BilinearSlope::SetUpperSlope(const Angle& beta) {
  if (!IsValidUpperSlope(beta)) Refuse(Load(upper_slope_angle), beta, FaceAngleLimits(), true);
  upper_ = beta;
}

std::string BilinearSlope::Type() const { return Load(bilinear_slope); }

BitmapResource BilinearSlope::TypeImage(bool large) const {
  return BitmapResource(bilinear_slope_bitmap, GroundsDLL::Instance(), large);
}

}  // namespace Morrowfell
