/*
 * Funnels the per-view calls into three hooks, IsAt, Draw and DrawFrame, and holds the geometry
 * that derived graphics build on. ValuesOf reduces an action to a point, two force components and
 * a moment in view coordinates; the arrow and curl helpers work from those alone. Drawing and
 * framing share ForceAngle, so an arrow and its frame agree in direction.
 */
#include <graphics/ActionGraphic.h>

#include <cmath>

namespace Morrowfell {

const Quantity<0, 1, 0> HeadSize(1.0);
// Must stay below HeadSize: objects in one source file are initialised in order of definition.
const Quantity<0, 1, 0> ArrowLength = 3 * HeadSize;

namespace {

typedef Quantity<0, 1, 0> Length;

// Sine and cosine of whole quarter turns come out exact, so that an axis-aligned arrow lands on the
// same pixels as its geometry.
double Exact(double value) { return std::abs(value) < 1e-12 ? 0.0 : value; }

}  // namespace

ActionGraphic::ActionGraphic(ItemPtr item) : Graphic(std::move(item)) {}

// The pen style and mode stay the canvas's own: a solid pen normally, and heads filled maroon.
void ActionGraphic::PrepareCanvas(CanvasAdapter& adapter) {
  Canvas& canvas = *adapter.GetCanvas();
  canvas.GetPen().colour = Colours::maroon;
  canvas.GetPen().width = 1;
  canvas.GetBrush().SetColour(Colours::maroon);
  canvas.GetBrush().SetStyle(BrushStyle::solid);
}

// A hit test gets no adapter, so the view is passed on explicitly.
bool ActionGraphic::IsAtCrossSection(const Length& h, const Length& v) const {
  return IsAt(DrawingView::CrossSection, h, v);
}
bool ActionGraphic::IsAtPlan(const Length& h, const Length& v) const { return IsAt(DrawingView::Plan, h, v); }
bool ActionGraphic::IsAtElevation(const Length& h, const Length& v) const { return IsAt(DrawingView::Elevation, h, v); }

// The view is not passed on: Draw and DrawFrame take it from the adapter, which must already be
// set to the view being drawn.
void ActionGraphic::DrawCrossSection(CanvasAdapter& adapter) { Draw(adapter); }
void ActionGraphic::DrawPlan(CanvasAdapter& adapter) { Draw(adapter); }
void ActionGraphic::DrawElevation(CanvasAdapter& adapter) { Draw(adapter); }
void ActionGraphic::DrawCrossSectionHandles(CanvasAdapter& adapter, bool dragging) { DrawFrame(adapter, dragging); }
void ActionGraphic::DrawPlanHandles(CanvasAdapter& adapter, bool dragging) { DrawFrame(adapter, dragging); }
void ActionGraphic::DrawElevationHandles(CanvasAdapter& adapter, bool dragging) { DrawFrame(adapter, dragging); }

std::shared_ptr<const Action> ActionGraphic::GetAction() const {
  // Null when the item is not an Action; the constructor accepts any item without checking.
  return std::dynamic_pointer_cast<const Action>(GetItem());
}

ActionGraphic::ViewValues ActionGraphic::ValuesOf(const Action& action, DrawingView view) {
  ViewValues values;
  switch (view) {
    case DrawingView::CrossSection:
      values = {action.GetX(),          action.GetDepth(),      action.F_x().SIValue(),
                action.F_z().SIValue(), action.M_y().SIValue(), false};
      break;
    case DrawingView::Plan:
      values = {action.GetX(),          action.GetY(),          action.F_x().SIValue(),
                action.F_y().SIValue(), action.M_z().SIValue(), true};
      break;
    case DrawingView::Elevation:
      values = {action.GetY(),          action.GetDepth(),       action.F_y().SIValue(),
                action.F_z().SIValue(), -action.M_x().SIValue(), false};
      break;
  }
  return values;
}

Angle ActionGraphic::ForceAngle(double fh, double fv) {
  // Stands only when fv is zero, where the quotient below would divide by zero. Two zero
  // components give -90, so callers handle that case first.
  Angle theta(fh > 0 ? 90 : -90);
  if (std::abs(fv) > 0) theta = Angle::FromRadians(std::atan(fh / fv));
  // The arctangent covers only directions with positive fv; half a turn more reaches the rest. For
  // fh = 1, fv = -1 it gives -45, then 135 degrees, whose sine is positive and cosine negative, as
  // the force's components are.
  if (fv < 0) theta = Angle::FromRadians(theta.Radians() + Angle(180).Radians());
  return theta;
}

bool ActionGraphic::Contains(const LengthRect& rect, const Length& h, const Length& v) {
  // A rectangle with its edges swapped contains nothing.
  return rect.Left() <= h && h < rect.Right() && rect.Top() <= v && v < rect.Bottom();
}

LengthRect ActionGraphic::ForceFrame(const Length& h, const Length& v, double fh, double fv) {
  const Angle theta = fh == 0 && fv == 0 ? Angle(90) : ForceAngle(fh, fv);
  // The tail lies one arrow length back from the tip. A force along +v at (0, 0) has its tail at
  // (0, -3), so the frame runs from -0.5 to 0.5 in h and from -3.5 to 0.5 in v.
  const Length th = h - ArrowLength * Exact(std::sin(theta.Radians()));
  const Length tv = v - ArrowLength * Exact(std::cos(theta.Radians()));
  const Length margin = HeadSize / 2;
  return LengthRect(std::min(h, th) - margin, std::min(v, tv) - margin, std::max(h, th) + margin,
                    std::max(v, tv) + margin);
}

LengthRect ActionGraphic::MomentSquare(const Length& h, const Length& v) {
  const Length r = ArrowLength / 2;
  return LengthRect(h - r, v - r, h + r, v + r);
}

void ActionGraphic::DrawArrowHead(CanvasAdapter& adapter, const Length& h, const Length& v, const Angle& angle) {
  const Length s = HeadSize * Exact(std::sin(angle.Radians()));
  const Length c = HeadSize * Exact(std::cos(angle.Radians()));
  // The base's middle is (h - s, v - c), and its corners lie half a head to either side, at right
  // angles to the arrow. At angle 0 and tip (0, 0) they are (0.5, -1) and (-0.5, -1).
  adapter.Polygon(
      {LengthPoint(h, v), LengthPoint(h - s + c / 2, v - c - s / 2), LengthPoint(h - s - c / 2, v - c + s / 2)});
}

void ActionGraphic::DrawForceShaft(CanvasAdapter& adapter, const Length& h, const Length& v, const Angle& angle) {
  adapter.MoveTo(h, v);
  adapter.LineTo(h - ArrowLength * Exact(std::sin(angle.Radians())),
                 v - ArrowLength * Exact(std::cos(angle.Radians())));
}

void ActionGraphic::DrawMomentHead(CanvasAdapter& adapter, const Length& h, const Length& v, bool pointsRight) {
  const Length a = pointsRight ? HeadSize : -HeadSize;
  adapter.Polygon({LengthPoint(h + a, v), LengthPoint(h, v - HeadSize / 2), LengthPoint(h, v + HeadSize / 2)});
}

void ActionGraphic::DrawForceArrow(CanvasAdapter& adapter, const Length& h, const Length& v, double fh, double fv) {
  // Written as a negated comparison so that NaN components also draw nothing.
  if (!(std::abs(fh) > 0) && !(std::abs(fv) > 0)) return;
  const Angle theta = ForceAngle(fh, fv);
  DrawArrowHead(adapter, h, v, theta);
  DrawShaft(adapter, h, v, theta);
}

// The canvas's arc runs counter-clockwise on the device from the start's direction to the end's; with
// depth down the screen (and y up in plan) these quarters leave the head's quarter open.
void ActionGraphic::DrawCurl(CanvasAdapter& adapter, const Length& h, const Length& v, double m, bool plan) {
  if (!(std::abs(m) > 0)) return;
  const Length r = ArrowLength / 2;
  const Angle sweep(plan ? -90 : 90);
  if (m > 0) {
    // Depth grows down the screen but y grows up in plan, so v + r is the circle's bottom in the
    // section and its top in plan. Clockwise motion runs left at the bottom and right at the top,
    // hence the head's direction follows plan.
    DrawMomentHead(adapter, h, v + r, plan);
    adapter.Arc(h, v, r, Angle(90), sweep);
  } else {
    // Both choices of v are the bottom of the circle on the screen, where a head pointing right
    // turns counter-clockwise.
    DrawMomentHead(adapter, h, plan ? v - r : v + r, true);
    adapter.Arc(h, v, r, Angle(0), sweep);
  }
}

}  // namespace Morrowfell
