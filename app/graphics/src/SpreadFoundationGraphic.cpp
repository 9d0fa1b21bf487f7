#include <graphics/SpreadFoundationGraphic.h>

namespace Morrowfell {

SpreadFoundationGraphic::SpreadFoundationGraphic(ItemPtr item) : SpaceItemGraphic(std::move(item)) {}

// Width, style and mode stay the canvas's own: a solid one-pixel outline on a solid fill by default.
void SpreadFoundationGraphic::PrepareCanvas(CanvasAdapter& adapter) {
  Canvas& canvas = *adapter.GetCanvas();
  canvas.GetPen().colour = Colours::gray;
  canvas.GetBrush().SetColour(Colours::gray);
}

bool SpreadFoundationGraphic::Within(const Length& value, const Length& centre, const Length& half) {
  return (value - centre).Abs() <= half;
}

const SpreadFoundation& SpreadFoundationGraphic::Foundation() const {
  return dynamic_cast<const SpreadFoundation&>(Placed());
}

bool SpreadFoundationGraphic::IsAtDepth(const Length& v) const {
  const SpreadFoundation& footing = Foundation();
  return Within(v, footing.GetDepth(), footing.Thickness());
}

void SpreadFoundationGraphic::DrawShape(CanvasAdapter& adapter, const LengthRect& rect) { adapter.Rectangle(rect); }

void SpreadFoundationGraphic::DrawFrame(CanvasAdapter& adapter, const LengthRect& rect, bool dragging) {
  PaintSelectionFrame(adapter, rect, dragging, true);
}

}  // namespace Morrowfell
