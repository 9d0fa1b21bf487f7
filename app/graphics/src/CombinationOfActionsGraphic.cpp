/*
 * Draws a combination of actions as its resultant force and moment, dashed, together with its
 * members, each painted by a graphic of its own. Members' graphics are made through
 * GraphicsFactory when needed and dropped again, both for painting and for finding the child under
 * a point. The three ChildAt methods for the views all lead to one search, and the selected child
 * is merely stored here for the callers.
 */
#include <graphics/CombinationOfActionsGraphic.h>

#include <drawing/GraphicsFactory.h>
#include <drawing/StateSavers.h>

#include <cmath>

namespace Morrowfell {

namespace {

typedef Quantity<0, 1, 0> Length;

bool MemberIsAt(DrawingView view, const Length& h, const Length& v, const std::shared_ptr<const Item>& member) {
  // A graphic is built just for this test, so nothing has to be kept in step with the member. A
  // kind without a graphic can't be hit.
  const GraphicPtr graphic = GraphicsFactory::Instance().Create(member);
  if (!graphic) return false;
  switch (view) {
    case DrawingView::CrossSection: return graphic->IsAtCrossSection(h, v);
    case DrawingView::Elevation: return graphic->IsAtElevation(h, v);
    case DrawingView::Plan: return graphic->IsAtPlan(h, v);
  }
  return false;
}

// The member drawn by its own graphic, made for this one paint; a kind without a graphic is skipped.
void PaintMember(CanvasAdapter& adapter, const std::shared_ptr<const Item>& member) {
  if (const GraphicPtr graphic = GraphicsFactory::Instance().Create(member)) graphic->Paint(adapter);
}

// Resultants are drawn dashed and hollow in the maroon already set.
void DashedHollow(Canvas& canvas) {
  // This changes the canvas for good, so callers hold pen and brush savers first; otherwise the
  // members painted afterwards could inherit the dashes.
  canvas.GetPen().width = 1;
  canvas.GetPen().style = PenStyle::dash;
  canvas.GetBrush().SetStyle(BrushStyle::clear);
}

}  // namespace

CombinationOfActionsGraphic::CombinationOfActionsGraphic(std::shared_ptr<const CombinationOfActions> combination)
    : ActionGraphic(std::move(combination)) {}

GraphicPtr CombinationOfActionsGraphic::Create(std::shared_ptr<const Item> item) {
  return std::make_shared<CombinationOfActionsGraphic>(std::dynamic_pointer_cast<const CombinationOfActions>(item));
}

std::shared_ptr<const CombinationOfActions> CombinationOfActionsGraphic::Combination() const {
  return std::dynamic_pointer_cast<const CombinationOfActions>(GetItem());
}

LengthRect CombinationOfActionsGraphic::Bounds(DrawingView view) const {
  const auto& members = Combination()->Actions();
  // Without members there is no position to start from, so the result is a default rectangle.
  if (members.empty()) return LengthRect();
  const Length r = ArrowLength / 2;
  Length left, top, right, bottom;
  bool first = true;
  for (const auto& member : members) {
    const ViewValues values = ValuesOf(*member, view);
    // The first member seeds all four limits, since starting from zero would stretch the box to
    // the origin. Members at h = 1 and h = 4 with r = 0.5 end up as 0.5 to 4.5.
    if (first || values.h < left) left = values.h;
    if (first || values.h > right) right = values.h;
    if (first || values.v < top) top = values.v;
    if (first || values.v > bottom) bottom = values.v;
    first = false;
  }
  // Room above the members in the views with depth for arrows that come down onto them.
  const Length above = view == DrawingView::Plan ? r : r + r;
  return LengthRect(left - r, top - above, right + r, bottom + r);
}

bool CombinationOfActionsGraphic::IsAt(DrawingView view, const Length& h, const Length& v) const {
  const auto combination = Combination();
  const ViewValues values = ValuesOf(*combination, view);
  // The box around the members counts only if the resultant force has a component in this view.
  // When the forces cancel out, just the moment's square is left to hit.
  if ((std::abs(values.fh) > 0 || std::abs(values.fv) > 0) && Contains(Bounds(view), h, v)) return true;
  // The resultant moment's square, half-open like the moment's own.
  const Length r = ArrowLength / 2;
  // With values.h = 3 and r = 0.5, h = 2.5 is a hit and h = 3.5 is not.
  return std::abs(values.m) > 0 && values.h - r <= h && h < values.h + r && values.v - r <= v && v < values.v + r;
}

bool CombinationOfActionsGraphic::IsComposite() const { return true; }

Graphic::ItemPtr CombinationOfActionsGraphic::ChildAt(DrawingView view, const Length& h, const Length& v) const {
  // Where members overlap, the first in the order of Actions() wins. A point on none of them gives
  // a null pointer.
  for (const auto& member : Combination()->Actions())
    if (MemberIsAt(view, h, v, member)) return member;
  return {};
}

Graphic::ItemPtr CombinationOfActionsGraphic::ChildAtCrossSection(const Length& h, const Length& v) const {
  return ChildAt(DrawingView::CrossSection, h, v);
}
Graphic::ItemPtr CombinationOfActionsGraphic::ChildAtElevation(const Length& h, const Length& v) const {
  return ChildAt(DrawingView::Elevation, h, v);
}
Graphic::ItemPtr CombinationOfActionsGraphic::ChildAtPlan(const Length& h, const Length& v) const {
  return ChildAt(DrawingView::Plan, h, v);
}

Graphic::ItemPtr CombinationOfActionsGraphic::GetSelectedChild() const { return selected_child_; }
// The child is not checked against the combination's members. A null pointer means that no child
// is selected, the state DeselectChild restores.
void CombinationOfActionsGraphic::SelectChild(ItemPtr child) { selected_child_ = std::move(child); }
void CombinationOfActionsGraphic::DeselectChild() { selected_child_.reset(); }

void CombinationOfActionsGraphic::DrawResultantForce(CanvasAdapter& adapter, const Length& h, const Length& v,
                                                     double fh, double fv) {
  // Nothing is drawn for a force with no component in this view. The negated comparison also turns
  // away NaN, which a test for equality with zero would let through.
  if (!(std::abs(fh) > 0) && !(std::abs(fv) > 0)) return;
  Canvas& canvas = *adapter.GetCanvas();
  PenStateSaver pen(canvas);
  BrushStateSaver brush(canvas);
  DashedHollow(canvas);
  // The arrow must be drawn while the savers are in scope, as they put the solid pen and the brush
  // back on return.
  DrawForceArrow(adapter, h, v, fh, fv);
}

void CombinationOfActionsGraphic::DrawResultantMoment(CanvasAdapter& adapter, const Length& h, const Length& v,
                                                      double m, bool plan) {
  if (!(std::abs(m) > 0)) return;
  Canvas& canvas = *adapter.GetCanvas();
  PenStateSaver pen(canvas);
  BrushStateSaver brush(canvas);
  DashedHollow(canvas);
  DrawCurl(adapter, h, v, m, plan);
}

// Members last, so that a member's solid arrow covers a dashed resultant lying on it.
void CombinationOfActionsGraphic::Draw(CanvasAdapter& adapter) {
  const auto combination = Combination();
  // The combination's own values are the resultant, already reduced to the components of the view
  // being painted.
  const ViewValues values = ValuesOf(*combination, adapter.View());
  DrawResultantForce(adapter, values.h, values.v, values.fh, values.fv);
  DrawResultantMoment(adapter, values.h, values.v, values.m, values.plan);
  for (const auto& member : combination->Actions()) PaintMember(adapter, member);
}

void CombinationOfActionsGraphic::DrawFrame(CanvasAdapter& adapter, bool dragging) {
  PaintSelectionFrame(adapter, Bounds(adapter.View()), dragging, true);
}

void CombinationOfActionsGraphic::DrawHead(CanvasAdapter& adapter, const Length& h, const Length& v) {
  DrawArrowHead(adapter, h, v, Angle(0));
}

void CombinationOfActionsGraphic::DrawShaft(CanvasAdapter& adapter, const Length& h, const Length& v,
                                            const Angle& angle) {
  DrawForceShaft(adapter, h, v, angle);
}

}  // namespace Morrowfell
