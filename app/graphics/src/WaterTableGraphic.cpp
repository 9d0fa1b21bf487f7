/*
 * Draws water tables in cross-section and elevation as a triangle standing on the water level with
 * a symbol beneath it, and draws nothing in plan. The base class does the placing, hit tests and
 * frames, with X as the horizontal position in cross-section and Y in elevation. It draws the
 * triangle itself and leaves the rest to DrawWaterSymbol(), specialised for each kind of table.
 * Hit area and selection frame are the same square, SymbolSize to each side of the point.
 */
#include <graphics/WaterTableGraphic.h>

namespace Morrowfell {

const Quantity<0, 1, 0> SymbolSize(0.6);

BaseWaterTableGraphic::BaseWaterTableGraphic(std::shared_ptr<const Item> item) : SpaceItemGraphic(std::move(item)) {}

bool BaseWaterTableGraphic::IsAtCrossSection(const Length& h, const Length& v) const {
  const SpaceItem& table = Placed();
  // Only the symbol can be hit, not the level elsewhere: a table at x = 0 and depth 2 answers from
  // -0.6 to 0.6 across and from 1.4 to 2.6 in depth, edges included.
  return (v - table.GetDepth()).Abs() <= SymbolSize && (h - table.GetX()).Abs() <= SymbolSize;
}

// Matches the empty plan drawing below: what is not shown cannot be picked.
bool BaseWaterTableGraphic::IsAtPlan(const Length&, const Length&) const { return false; }

bool BaseWaterTableGraphic::IsAtElevation(const Length& h, const Length& v) const {
  const SpaceItem& table = Placed();
  return (v - table.GetDepth()).Abs() <= SymbolSize && (h - table.GetY()).Abs() <= SymbolSize;
}

// Width and styles stay the canvas's own: a solid one-pixel pen and a solid fill by default.
void BaseWaterTableGraphic::PrepareCanvas(CanvasAdapter& adapter) {
  Canvas& canvas = *adapter.GetCanvas();
  canvas.GetPen().colour = Colours::blue;
  canvas.GetBrush().SetColour(Colours::blue);
}

void BaseWaterTableGraphic::DrawCrossSection(CanvasAdapter& adapter) {
  const SpaceItem& table = Placed();
  DrawWaterTriangle(adapter, table.GetX(), table.GetDepth());
  DrawWaterSymbol(adapter, table.GetX(), table.GetDepth());
}

void BaseWaterTableGraphic::DrawElevation(CanvasAdapter& adapter) {
  const SpaceItem& table = Placed();
  DrawWaterTriangle(adapter, table.GetY(), table.GetDepth());
  DrawWaterSymbol(adapter, table.GetY(), table.GetDepth());
}

void BaseWaterTableGraphic::DrawPlan(CanvasAdapter&) {}
void BaseWaterTableGraphic::DrawPlanHandles(CanvasAdapter&, bool) {}

void BaseWaterTableGraphic::DrawCrossSectionHandles(CanvasAdapter& adapter, bool dragging) {
  const SpaceItem& table = Placed();
  const Length x = table.GetX(), d = table.GetDepth();
  PaintSelectionFrame(adapter, LengthRect(x - SymbolSize, d - SymbolSize, x + SymbolSize, d + SymbolSize), dragging,
                      true);
}

void BaseWaterTableGraphic::DrawElevationHandles(CanvasAdapter& adapter, bool dragging) {
  const SpaceItem& table = Placed();
  const Length y = table.GetY(), d = table.GetDepth();
  PaintSelectionFrame(adapter, LengthRect(y - SymbolSize, d - SymbolSize, y + SymbolSize, d + SymbolSize), dragging,
                      true);
}

void BaseWaterTableGraphic::DrawWaterTriangle(CanvasAdapter& adapter, const Length& h, const Length& v) {
  const Length s = SymbolSize;
  // The tip touches the level and the base lies SymbolSize above it, since smaller depths are
  // higher.
  adapter.Polygon({LengthPoint(h, v), LengthPoint(h - s, v - s), LengthPoint(h + s, v - s)});
}

void BaseWaterTableGraphic::Stroke(CanvasAdapter& adapter, const Length& h1, const Length& v1, const Length& h2,
                                   const Length& v2) {
  adapter.MoveTo(h1, v1);
  adapter.LineTo(h2, v2);
}

void BaseWaterTableGraphic::DrawGroundWaterLines(CanvasAdapter& adapter, const Length& h, const Length& v) {
  // w is half the length of a line and d its distance below the level. The steps give half lengths
  // of 0.6, 0.45, 0.3 and 0.15 at 0, 0.15, 0.3 and 0.45, each worked out from the one before, so
  // their order matters.
  Length w = SymbolSize, d = SymbolSize;
  Stroke(adapter, h - w, v, h + w, v);
  w = w / 4 * 3;
  d = d / 4;
  Stroke(adapter, h - w, v + d, h + w, v + d);
  w = w / 3 * 2;
  d = d * 2;
  Stroke(adapter, h - w, v + d, h + w, v + d);
  w = w / 2;
  d = d / 2 * 3;
  Stroke(adapter, h - w, v + d, h + w, v + d);
}

template <>
void WaterTableGraphic<GroundWaterTable>::DrawWaterSymbol(CanvasAdapter& adapter, const Length& h, const Length& v) {
  DrawGroundWaterLines(adapter, h, v);
}

// Pieces kept to the outer ends, the gap between them widening downwards.
template <>
void WaterTableGraphic<LinearSeepageWaterTable>::DrawWaterSymbol(CanvasAdapter& adapter, const Length& h,
                                                                 const Length& v) {
  const Length s = SymbolSize;
  Stroke(adapter, h - s, v, h + s, v);
  // r serves both as the depth below the level and as half the gap. It takes the values 0.15, 0.3
  // and 0.45, which leaves pieces 0.45, 0.3 and 0.15 long at each end.
  Length r = s / 4;
  for (int piece = 0; piece < 3; ++piece) {
    Stroke(adapter, h - s, v + r, h - r, v + r);
    Stroke(adapter, h + r, v + r, h + s, v + r);
    r = piece == 0 ? r * 2 : r / 2 * 3;
  }
}

template <>
void WaterTableGraphic<StandingWaterTable>::DrawWaterSymbol(CanvasAdapter& adapter, const Length& h, const Length& v) {
  const LengthRect view = ViewRect(adapter);
  Length from = view.Left(), to = view.Right();
  // In a half space the water line stops at x = 0, on the table's own side; a table at x = 0
  // counts as left. In elevation the horizontal axis is Y, so the line keeps the full width there.
  if (adapter.View() == DrawingView::CrossSection && SpaceItem::half_space) {
    if (h <= Length())
      to = Length();
    else
      from = Length();
  }
  Stroke(adapter, from, v, to, v);
  DrawGroundWaterLines(adapter, h, v);
  const auto& table = *table_;
  if (table.IsTidal()) {
    const Length s = SymbolSize, d = table.GetDepth();
    // Half of each range lies on either side of the table's depth: a neap range of 2 m slopes from
    // 1 m above the level at the right to 1 m below it at the left. The two lines cross at the
    // symbol's point.
    const Length neap = table.NeapTidalRange() / 2, spring = table.SpringTidalRange() / 2;
    Stroke(adapter, h + s, d - neap, h - s, d + neap);
    Stroke(adapter, h + s, d - spring, h - s, d + spring);
  }
}

}  // namespace Morrowfell
