/*
 * Draws a force as an arrow and lets it be picked by the frame around that arrow. Every view goes
 * the same way: ValuesOf reduces the action to a position and two components for the view, and the
 * drawing, bounds and hit test work from those.
 */
#include <graphics/ForceActionGraphic.h>

namespace Morrowfell {

ForceActionGraphic::ForceActionGraphic(std::shared_ptr<const ForceAction> force) : ActionGraphic(std::move(force)) {}

GraphicPtr ForceActionGraphic::Create(std::shared_ptr<const Item> item) {
  return std::make_shared<ForceActionGraphic>(std::dynamic_pointer_cast<const ForceAction>(item));
}

LengthRect ForceActionGraphic::Bounds(DrawingView view) const {
  const ViewValues values = ValuesOf(*GetAction(), view);
  return ForceFrame(values.h, values.v, values.fh, values.fv);
}

bool ForceActionGraphic::IsAt(DrawingView view, const Length& h, const Length& v) const {
  const ViewValues values = ValuesOf(*GetAction(), view);
  // A force acting square to the view has no components in it and can't be picked there. One
  // component is enough: fh = 0 with fv = 5 goes on to the frame test.
  if (values.fh == 0 && values.fv == 0) return false;
  return Contains(ForceFrame(values.h, values.v, values.fh, values.fv), h, v);
}

void ForceActionGraphic::Draw(CanvasAdapter& adapter) {
  const ViewValues values = ValuesOf(*GetAction(), adapter.View());
  DrawForceArrow(adapter, values.h, values.v, values.fh, values.fv);
}

void ForceActionGraphic::DrawFrame(CanvasAdapter& adapter, bool dragging) {
  // The frame comes from the same ForceFrame call as the hit test, so the two cover the same area.
  PaintSelectionFrame(adapter, Bounds(adapter.View()), dragging, true);
}

void ForceActionGraphic::DrawHead(CanvasAdapter& adapter, const Length& h, const Length& v) {
  DrawArrowHead(adapter, h, v, Angle(0));
}

void ForceActionGraphic::DrawShaft(CanvasAdapter& adapter, const Length& h, const Length& v, const Angle& angle) {
  DrawForceShaft(adapter, h, v, angle);
}

}  // namespace Morrowfell
