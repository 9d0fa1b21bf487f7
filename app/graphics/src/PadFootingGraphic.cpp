/*
 * Gives a rectangular pad footing its outlines and hit areas, with the breadth along x and the
 * length along y. Cross-section therefore shows the breadth, elevation the length and plan both,
 * while SpreadFoundationGraphic paints and frames the rectangles returned here.
 */
#include <graphics/PadFootingGraphic.h>

#include <vizerive/FootingGeometry.h>

namespace Morrowfell {

PadFootingGraphic::PadFootingGraphic(std::shared_ptr<const PadFooting> footing)
    : SpreadFoundationGraphic(std::move(footing)) {}

GraphicPtr PadFootingGraphic::Create(std::shared_ptr<const Item> item) {
  // The item has to be a PadFooting, since the cast makes null of any other kind and Footing() is
  // used untested below.
  return std::make_shared<PadFootingGraphic>(std::dynamic_pointer_cast<const PadFooting>(item));
}

std::shared_ptr<const PadFooting> PadFootingGraphic::Footing() const {
  return std::dynamic_pointer_cast<const PadFooting>(GetItem());
}

LengthRect PadFootingGraphic::CrossSectionRect() const { return BreadthRect(Footing()->Breadth()); }

LengthRect PadFootingGraphic::PlanRect(const CanvasAdapter&) const {
  const auto footing = Footing();
  const Length x = footing->GetX(), y = footing->GetY();
  const Length b = footing->Breadth() / 2, l = footing->Length() / 2;
  // A footing of breadth 2 and length 3 at the origin covers -1 to 1 across and -1.5 to 1.5 along.
  return LengthRect(x - b, y - l, x + b, y + l);
}

LengthRect PadFootingGraphic::ElevationRect(const CanvasAdapter&) const {
  const auto footing = Footing();
  const Length y = footing->GetY(), half = footing->Length() / 2;
  // Elevation looks along x, so position and width come from y and the length.
  return LengthRect(y - half, footing->GetDepth(), y + half, FootingBaseDepth(*footing));
}

bool PadFootingGraphic::IsAtCrossSection(const Length& h, const Length& v) const {
  const auto footing = Footing();
  return Within(h, footing->GetX(), footing->Breadth() / 2) && IsAtDepth(v);
}

bool PadFootingGraphic::IsAtPlan(const Length& h, const Length& v) const {
  const auto footing = Footing();
  // Points on the edges count as inside.
  return Within(h, footing->GetX(), footing->Breadth() / 2) && Within(v, footing->GetY(), footing->Length() / 2);
}

bool PadFootingGraphic::IsAtElevation(const Length& h, const Length& v) const {
  const auto footing = Footing();
  return Within(h, footing->GetY(), footing->Length() / 2) && IsAtDepth(v);
}

}  // namespace Morrowfell
