/*
 * Draws ground with an evenly sloping surface as one straight line in cross-section and picks it
 * near that line. The extent checks and the elevation drawing come from GroundGraphic; this class
 * adds the slope and the distance to the surface.
 */
#include <graphics/PlaneGroundGraphic.h>

#include <cmath>

namespace Morrowfell {

PlaneGroundGraphic::PlaneGroundGraphic(std::shared_ptr<const PlaneGround> ground) : GroundGraphic(std::move(ground)) {}

GraphicPtr PlaneGroundGraphic::Create(std::shared_ptr<const Item> item) {
  return std::make_shared<PlaneGroundGraphic>(std::dynamic_pointer_cast<const PlaneGround>(item));
}

std::shared_ptr<const PlaneGround> PlaneGroundGraphic::Ground() const {
  return std::dynamic_pointer_cast<const PlaneGround>(GetItem());
}

// A positive slope makes the surface rise (its depth fall) towards +x.
Graphic::Length PlaneGroundGraphic::SurfaceDepth(const PlaneGround& ground, const Length& x) const {
  // The ground's depth holds at x = 0, wherever its extent starts. With depth 2 and a slope whose
  // tangent is 0.1, the surface at x = 10 is at depth 1.
  return ground.GetDepth() - x * std::tan(ground.SlopeAngle().Radians());
}

std::pair<Graphic::Length, Graphic::Length> PlaneGroundGraphic::Ends(const PlaneGround& ground,
                                                                     const LengthRect& view) const {
  const Length infinity = SpaceItem::Infinity();
  // An unbounded side is cut at the edge of the view, because a line can't be drawn to infinity.
  // Bounded sides keep their own ends even outside the view.
  const Length start = ground.XStart() <= -infinity ? view.Left() : ground.XStart();
  const Length end = ground.XEnd() >= infinity ? view.Right() : ground.XEnd();
  return {start, end};
}

bool PlaneGroundGraphic::IsAtCrossSection(const Length& h, const Length& v) const {
  if (!GroundGraphic::IsAtCrossSection(h, v)) return false;
  // The distance is measured straight up and down, not square to the slope, so steep ground is
  // harder to hit from the side.
  return (v - SurfaceDepth(*Ground(), h)).Abs() <= HitTolerance();
}

bool PlaneGroundGraphic::IsAtElevation(const Length& h, const Length& v) const {
  if (!GroundGraphic::IsAtElevation(h, v)) return false;
  // The slope runs along x and doesn't show in elevation, where the surface is level at the
  // ground's depth.
  return (v - Ground()->GetDepth()).Abs() <= HitTolerance();
}

void PlaneGroundGraphic::DrawCrossSection(CanvasAdapter& adapter) {
  const auto ground = Ground();
  const auto [a, b] = Ends(*ground, ViewRect(adapter));
  adapter.MoveTo(a, SurfaceDepth(*ground, a));
  adapter.LineTo(b, SurfaceDepth(*ground, b));
}

void PlaneGroundGraphic::DrawCrossSectionHandles(CanvasAdapter& adapter, bool dragging) {
  const auto ground = Ground();
  const auto [a, b] = Ends(*ground, ViewRect(adapter));
  const Length da = SurfaceDepth(*ground, a), db = SurfaceDepth(*ground, b);
  // The sign of the slope decides which end is higher, so the two depths are sorted to keep top
  // above bottom.
  PaintSelectionFrame(adapter, LengthRect(a, std::min(da, db), b, std::max(da, db)), dragging, true);
}

}  // namespace Morrowfell
