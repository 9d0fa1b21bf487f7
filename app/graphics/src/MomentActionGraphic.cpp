/*
 * Draws a moment as a curl and handles picking and framing through one square around its position.
 * ValuesOf supplies the position and the moment for the view at hand, and a moment of zero there
 * can be neither picked nor framed.
 */
#include <graphics/MomentActionGraphic.h>

namespace Morrowfell {

MomentActionGraphic::MomentActionGraphic(std::shared_ptr<const MomentAction> moment)
    : ActionGraphic(std::move(moment)) {}

GraphicPtr MomentActionGraphic::Create(std::shared_ptr<const Item> item) {
  return std::make_shared<MomentActionGraphic>(std::dynamic_pointer_cast<const MomentAction>(item));
}

LengthRect MomentActionGraphic::Bounds(DrawingView view) const {
  const ViewValues values = ValuesOf(*GetAction(), view);
  // The square depends on position alone, so bounds are returned even where the moment is zero.
  return MomentSquare(values.h, values.v);
}

bool MomentActionGraphic::IsAt(DrawingView view, const Length& h, const Length& v) const {
  const ViewValues values = ValuesOf(*GetAction(), view);
  // The zero test comes first, so a point inside the square still misses if the moment doesn't act
  // in this view.
  return values.m != 0 && Contains(MomentSquare(values.h, values.v), h, v);
}

void MomentActionGraphic::Draw(CanvasAdapter& adapter) {
  const ViewValues values = ValuesOf(*GetAction(), adapter.View());
  DrawCurl(adapter, values.h, values.v, values.m, values.plan);
}

void MomentActionGraphic::DrawFrame(CanvasAdapter& adapter, bool dragging) {
  const ViewValues values = ValuesOf(*GetAction(), adapter.View());
  if (values.m == 0) return;
  PaintSelectionFrame(adapter, MomentSquare(values.h, values.v), dragging, true);
}

void MomentActionGraphic::DrawHead(CanvasAdapter& adapter, const Length& h, const Length& v) {
  DrawMomentHead(adapter, h, v, true);
}

void MomentActionGraphic::DrawShaft(CanvasAdapter& adapter, const Length& h, const Length& v, const Angle&) {
  // The angle is ignored: the shaft is a horizontal line running one ArrowLength to the right of
  // (h, v).
  adapter.MoveTo(h, v);
  adapter.LineTo(h + ArrowLength, v);
}

}  // namespace Morrowfell
