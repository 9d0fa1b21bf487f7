/*
 * Gives a circular footing its outlines and hit areas: a rectangle one diameter wide in the two
 * views with depth, and a circle in plan. SpreadFoundationGraphic does the painting and framing
 * from the rectangles returned here; only the plan drawing is replaced.
 */
#include <graphics/CircularFootingGraphic.h>

#include <vizerive/FootingGeometry.h>

namespace Morrowfell {

CircularFootingGraphic::CircularFootingGraphic(std::shared_ptr<const CircularFooting> footing)
    : SpreadFoundationGraphic(std::move(footing)) {}

GraphicPtr CircularFootingGraphic::Create(std::shared_ptr<const Item> item) {
  // The item has to be a CircularFooting: any other kind turns into null in the cast, and the
  // methods below use Footing() without a test.
  return std::make_shared<CircularFootingGraphic>(std::dynamic_pointer_cast<const CircularFooting>(item));
}

std::shared_ptr<const CircularFooting> CircularFootingGraphic::Footing() const {
  return std::dynamic_pointer_cast<const CircularFooting>(GetItem());
}

// BreadthRect halves what it is given, so it takes the full diameter, not the radius.
LengthRect CircularFootingGraphic::CrossSectionRect() const { return BreadthRect(Footing()->Diameter()); }

// The circle's bounding square.
LengthRect CircularFootingGraphic::PlanRect(const CanvasAdapter&) const {
  const auto footing = Footing();
  const Length x = footing->GetX(), y = footing->GetY(), r = CircularFootingRadius(*footing);
  return LengthRect(x - r, y - r, x + r, y + r);
}

LengthRect CircularFootingGraphic::ElevationRect(const CanvasAdapter&) const {
  const auto footing = Footing();
  const Length y = footing->GetY(), r = CircularFootingRadius(*footing);
  // In elevation the horizontal axis is y, so the sides come from GetY() and not GetX().
  return LengthRect(y - r, footing->GetDepth(), y + r, FootingBaseDepth(*footing));
}

bool CircularFootingGraphic::IsAtCrossSection(const Length& h, const Length& v) const {
  const auto footing = Footing();
  return Within(h, footing->GetX(), CircularFootingRadius(*footing)) && IsAtDepth(v);
}

// The whole bounding square, corners included.
bool CircularFootingGraphic::IsAtPlan(const Length& h, const Length& v) const {
  const auto footing = Footing();
  const Length r = CircularFootingRadius(*footing);
  return Within(h, footing->GetX(), r) && Within(v, footing->GetY(), r);
}

bool CircularFootingGraphic::IsAtElevation(const Length& h, const Length& v) const {
  const auto footing = Footing();
  return Within(h, footing->GetY(), CircularFootingRadius(*footing)) && IsAtDepth(v);
}

// The ellipse fills the same square that the plan handles frame, so circle and frame touch at the
// middle of each side.
void CircularFootingGraphic::DrawPlan(CanvasAdapter& adapter) { adapter.Ellipse(PlanRect(adapter)); }

}  // namespace Morrowfell
