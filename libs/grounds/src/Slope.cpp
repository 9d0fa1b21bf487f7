/*
 * Keeps the dimensions shared by the slopes: height, face angle and crest slope. For each there is
 * one limits function, used by both the validity test and the refusal message, so the two cannot
 * drift apart. Setters throw before they assign.
 */
#include <grounds/Slope.h>

#include "Texts.h"

#include <morrowfell/Units.h>

#include <cmath>

namespace Morrowfell {

using namespace GroundsText;

// 3 m high at 1 in 2, level above the crest.
Slope::Slope(const std::string& name, const std::string& notes)
    : Ground(name, notes), height_(3.0), main_(Angle::FromRadians(std::atan(0.5))) {}

// crest_ is left to Angle's default of 0°, which makes the crest level.
Slope::Slope(const std::string& name, const Length& p1, const Length& p2, const Length& p3, const std::string& notes)
    : Ground(name, p1, p2, p3, notes), height_(3.0), main_(Angle::FromRadians(std::atan(0.5))) {}

std::pair<Ground::Length, Ground::Length> Slope::HeightLimits() {
  return {Length(0.0, SIUnits::m), Length(100.0, SIUnits::m)};
}

std::pair<Angle, Angle> Slope::FaceAngleLimits() { return {Angle(0), Angle(90)}; }

std::pair<Angle, Angle> Slope::CrestSlopeLimits() { return {Angle(-45), Angle(45)}; }

Ground::Length Slope::Height() const { return height_; }

// The lower limit is excluded: 0 m is refused, 100 m accepted.
bool Slope::IsValidHeight(const Length& h) const { return InRange(h, HeightLimits(), true); }

void Slope::SetHeight(const Length& h) {
  if (!IsValidHeight(h)) Refuse(Load(slope_height), h, HeightLimits(), true);
  height_ = h.InBaseUnits();
}

Angle Slope::MainSlope() const { return main_; }

// A vertical face of 90° is allowed, a flat one of 0° is not.
bool Slope::IsValidMainSlope(const Angle& beta) const { return InRange(beta, FaceAngleLimits(), true); }

void Slope::SetMainSlope(const Angle& beta) {
  if (!IsValidMainSlope(beta)) Refuse(Load(slope_angle), beta, FaceAngleLimits(), true);
  main_ = beta;
}

Angle Slope::CrestSlope() const { return crest_; }

// Both limits are included, and negative angles down to -45° are accepted.
bool Slope::IsValidCrestSlope(const Angle& theta) const { return InRange(theta, CrestSlopeLimits(), false); }

void Slope::SetCrestSlope(const Angle& theta) {
  if (!IsValidCrestSlope(theta)) Refuse(Load(crest_slope_angle), theta, CrestSlopeLimits(), false);
  crest_ = theta;
}

}  // namespace Morrowfell
