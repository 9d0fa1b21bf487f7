#include <graphics/GroundGraphic.h>

namespace Morrowfell {

namespace {

typedef Quantity<0, 1, 0> Length;

// Inside [start, end], where an end at the stand-in for infinity is no bound at all.
bool WithinExtent(const Length& value, const Length& start, const Length& end) {
  const Length infinity = SpaceItem::Infinity();
  if (start > -infinity && value < start) return false;
  if (end < infinity && value > end) return false;
  return true;
}

}  // namespace

GroundGraphic::GroundGraphic(ItemPtr item) : SpaceItemGraphic(std::move(item)) {}

std::shared_ptr<const Ground> GroundGraphic::GetGround() const {
  return std::dynamic_pointer_cast<const Ground>(GetItem());
}

bool GroundGraphic::IsAtCrossSection(const Length& h, const Length&) const {
  const auto ground = GetGround();
  return WithinExtent(h, ground->XStart(), ground->XEnd());
}

bool GroundGraphic::IsAtPlan(const Length&, const Length&) const { return false; }

bool GroundGraphic::IsAtElevation(const Length& h, const Length&) const {
  const auto ground = GetGround();
  return WithinExtent(h, ground->YStart(), ground->YEnd());
}

// The pen's style and the brush stay the canvas's own.
void GroundGraphic::PrepareCanvas(CanvasAdapter& adapter) {
  Pen& pen = adapter.GetCanvas()->GetPen();
  pen.colour = Colours::green;
  pen.width = 3;
}

void GroundGraphic::DrawPlan(CanvasAdapter&) {}
void GroundGraphic::DrawPlanHandles(CanvasAdapter&, bool) {}

// The line lies at the ground's depth across the whole view whatever its y extent; the hatch marks the
// datum level below which the ground is measured.
void GroundGraphic::DrawElevation(CanvasAdapter& adapter) {
  const LengthRect view = ViewRect(adapter);
  const Length depth = GetGround()->GetDepth();
  adapter.MoveTo(view.Left(), depth);
  adapter.LineTo(view.Right(), depth);
  DrawGroundHatch(adapter, view.Left(), view.Right(), Length());
}

void GroundGraphic::DrawElevationHandles(CanvasAdapter& adapter, bool dragging) {
  const LengthRect view = ViewRect(adapter);
  const Length depth = GetGround()->GetDepth(), tolerance = HitTolerance();
  PaintSelectionFrame(adapter, LengthRect(view.Left(), depth - tolerance, view.Right(), depth + tolerance), dragging,
                      true);
}

void GroundGraphic::DrawGroundHatch(CanvasAdapter& adapter, const Length& from, const Length& to, const Length& level) {
  const Length gap(5.0), step = gap / 10;
  Length x = from;
  while (x < to) {
    for (int i = 0; i < 3; ++i) {
      adapter.MoveTo(x, level);
      adapter.LineTo(x - step, level + step);
      x += step;
    }
    for (int i = 0; i < 3; ++i) {
      adapter.MoveTo(x + step, level);
      adapter.LineTo(x, level + step);
      x += step;
    }
    x += gap;
  }
}

}  // namespace Morrowfell
