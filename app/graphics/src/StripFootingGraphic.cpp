/*
 * Places a strip footing in the three views and answers hit tests on it. The item held by the base
 * class is cast back to a StripFooting on each call, so no dimension is cached here. The footing
 * has no end along its length: in plan it fills the view from top to bottom and in elevation from
 * side to side, and the hit tests there ignore that coordinate.
 */
#include <graphics/StripFootingGraphic.h>

#include <vizerive/FootingGeometry.h>

namespace Morrowfell {

StripFootingGraphic::StripFootingGraphic(std::shared_ptr<const StripFooting> footing)
    : SpreadFoundationGraphic(std::move(footing)) {}

GraphicPtr StripFootingGraphic::Create(std::shared_ptr<const Item> item) {
  return std::make_shared<StripFootingGraphic>(std::dynamic_pointer_cast<const StripFooting>(item));
}

std::shared_ptr<const StripFooting> StripFootingGraphic::Footing() const {
  return std::dynamic_pointer_cast<const StripFooting>(GetItem());
}

LengthRect StripFootingGraphic::CrossSectionRect() const { return BreadthRect(Footing()->Breadth()); }

LengthRect StripFootingGraphic::PlanRect(const CanvasAdapter& adapter) const {
  const auto footing = Footing();
  const LengthRect view = ViewRect(adapter);
  // X is the centre line: at x = 2 a breadth of 3 gives 0.5 to 3.5.
  const Length x = footing->GetX(), half = footing->Breadth() / 2;
  return LengthRect(x - half, view.Top(), x + half, view.Bottom());
}

LengthRect StripFootingGraphic::ElevationRect(const CanvasAdapter& adapter) const {
  const auto footing = Footing();
  const LengthRect view = ViewRect(adapter);
  return LengthRect(view.Left(), footing->GetDepth(), view.Right(), FootingBaseDepth(*footing));
}

bool StripFootingGraphic::IsAtCrossSection(const Length& h, const Length& v) const {
  const auto footing = Footing();
  return Within(h, footing->GetX(), footing->Breadth() / 2) && IsAtDepth(v);
}

bool StripFootingGraphic::IsAtPlan(const Length& h, const Length&) const {
  const auto footing = Footing();
  return Within(h, footing->GetX(), footing->Breadth() / 2);
}

bool StripFootingGraphic::IsAtElevation(const Length&, const Length& v) const { return IsAtDepth(v); }

}  // namespace Morrowfell
