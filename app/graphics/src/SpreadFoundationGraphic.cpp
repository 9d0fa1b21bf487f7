/*
 * Paints and frames footings in all three views from rectangles that the derived graphics supply.
 * Drawing and handles ask for the same rectangle, so the frame fits the painted shape. The helpers
 * turn depth, position and breadth into those rectangles and into hit tests.
 */
#include <graphics/SpreadFoundationGraphic.h>

#include <vizerive/FootingGeometry.h>

namespace Morrowfell {

SpreadFoundationGraphic::SpreadFoundationGraphic(ItemPtr item) : SpaceItemGraphic(std::move(item)) {}

// Width, style and mode stay the canvas's own: a solid one-pixel outline on a solid fill by default.
void SpreadFoundationGraphic::PrepareCanvas(CanvasAdapter& adapter) {
  Canvas& canvas = *adapter.GetCanvas();
  canvas.GetPen().colour = Colours::gray;
  canvas.GetBrush().SetColour(Colours::gray);
}

bool SpreadFoundationGraphic::Within(const Length& value, const Length& centre, const Length& half) {
  // Takes half the width, not the full width, and includes both ends: centre 5 and half 1 accept 4
  // to 6.
  return (value - centre).Abs() <= half;
}

const SpreadFoundation& SpreadFoundationGraphic::Foundation() const {
  // Casting to a reference throws std::bad_cast if the item is not a SpreadFoundation, so there is
  // no null to test for.
  return dynamic_cast<const SpreadFoundation&>(Placed());
}

bool SpreadFoundationGraphic::IsAtDepth(const Length& v) const {
  const SpreadFoundation& footing = Foundation();
  return Within(v, footing.GetDepth(), footing.Thickness());
}

LengthRect SpreadFoundationGraphic::BreadthRect(const Length& breadth) const {
  const SpreadFoundation& footing = Foundation();
  const Length x = footing.GetX(), half = breadth / 2;
  // The breadth is spread evenly about x, and the rectangle runs from the footing's depth down to
  // its base.
  return LengthRect(x - half, footing.GetDepth(), x + half, FootingBaseDepth(footing));
}

void SpreadFoundationGraphic::DrawCrossSection(CanvasAdapter& adapter) { adapter.Rectangle(CrossSectionRect()); }
// A footing that isn't rectangular in plan has to override this, as the circular one does.
void SpreadFoundationGraphic::DrawPlan(CanvasAdapter& adapter) { adapter.Rectangle(PlanRect(adapter)); }
void SpreadFoundationGraphic::DrawElevation(CanvasAdapter& adapter) { adapter.Rectangle(ElevationRect(adapter)); }

void SpreadFoundationGraphic::DrawCrossSectionHandles(CanvasAdapter& adapter, bool dragging) {
  PaintSelectionFrame(adapter, CrossSectionRect(), dragging, true);
}
void SpreadFoundationGraphic::DrawPlanHandles(CanvasAdapter& adapter, bool dragging) {
  PaintSelectionFrame(adapter, PlanRect(adapter), dragging, true);
}
void SpreadFoundationGraphic::DrawElevationHandles(CanvasAdapter& adapter, bool dragging) {
  PaintSelectionFrame(adapter, ElevationRect(adapter), dragging, true);
}

}  // namespace Morrowfell
