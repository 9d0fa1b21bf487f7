/*
 * Draws a uniform surcharge as a row of arrows on a base line in cross-section and elevation, and
 * as a hatched area in plan. In a half space the surcharge acts on one side of x = 0 only;
 * Extent() gives that side for drawing and IsOnItsSide() for hit tests, so the two must change
 * together. Both section views go through DrawBand(), which takes the horizontal range and leaves
 * out arrows beyond the part being painted.
 */
#include <graphics/UniformSurchargeGraphic.h>

#include <drawing/StateSavers.h>

#include <cmath>

namespace Morrowfell {

UniformSurchargeGraphic::UniformSurchargeGraphic(std::shared_ptr<const UniformSurcharge> surcharge)
    : SurchargeGraphic(std::move(surcharge)) {}

GraphicPtr UniformSurchargeGraphic::Create(std::shared_ptr<const Item> item) {
  return std::make_shared<UniformSurchargeGraphic>(std::dynamic_pointer_cast<const UniformSurcharge>(item));
}

std::shared_ptr<const UniformSurcharge> UniformSurchargeGraphic::Surcharge() const {
  return std::dynamic_pointer_cast<const UniformSurcharge>(GetItem());
}

Graphic::Length UniformSurchargeGraphic::BandHeight() const {
  // The first term leaves room for the arrow head, which is one spacing high, even at zero
  // magnitude. At 10 kPa the band is 0.4 + 1 = 1.4 m high.
  return ArrowSpacing + Surcharge()->Magnitude() * MagnitudeScale;
}

// A surcharge at x = 0 takes the left side.
bool UniformSurchargeGraphic::IsOnItsSide(const Length& h) const {
  if (!SpaceItem::half_space) return true;
  // Both comparisons include x = 0, so the centre line is a hit whichever side the surcharge is
  // on.
  return Surcharge()->GetX() > Length() ? h >= Length() : h <= Length();
}

std::pair<Graphic::Length, Graphic::Length> UniformSurchargeGraphic::Extent(const LengthRect& view) const {
  if (!SpaceItem::half_space) return {view.Left(), view.Right()};
  if (Surcharge()->GetX() > Length()) return {Length(), view.Right()};
  return {view.Left(), Length()};
}

bool UniformSurchargeGraphic::IsAtCrossSection(const Length& h, const Length& v) const {
  return SurchargeGraphic::IsAtCrossSection(h, v) && IsOnItsSide(h);
}

bool UniformSurchargeGraphic::IsAtPlan(const Length& h, const Length&) const { return IsOnItsSide(h); }

void UniformSurchargeGraphic::DrawSurchargeArrow(CanvasAdapter& adapter, const Length& h, const Length& depth,
                                                 const Length& height) {
  const Length half = ArrowSpacing / 2;
  // The tip rests on the surcharge's depth, and the head is one spacing wide and high.
  // Neighbouring heads therefore just touch at their base corners.
  adapter.Polygon({LengthPoint(h, depth), LengthPoint(h + half, depth - ArrowSpacing),
                   LengthPoint(h - half, depth - ArrowSpacing)});
  adapter.MoveTo(h, depth);
  adapter.LineTo(h, depth - height);
}

void UniformSurchargeGraphic::DrawArrowBlock(CanvasAdapter& adapter, const Length& h, const Length& top) {
  const Length half = ArrowSpacing / 4;
  adapter.Rectangle(LengthRect(h - half, top, h + half, top + half * 2));
}

void UniformSurchargeGraphic::DrawBand(CanvasAdapter& adapter, const Length& a, const Length& b,
                                       const Length& depth) const {
  // Extent() gives its ends in reverse when x = 0 lies outside the view: a left-side surcharge in
  // a view from 5 to 15 yields 5 and 0.
  const Length lo = std::min(a, b), hi = std::max(a, b);
  const Length height = BandHeight();
  // Counted rather than summed, so that rounding neither drops nor adds the arrow at the far end.
  const double spacing = ArrowSpacing.SIValue();
  // The small tolerance matters when the width is a whole number of spacings: 1.2 / 0.4 comes out
  // just below 3 in floating point and would lose the fourth arrow. A band of no width still gets
  // one arrow.
  const long arrows = static_cast<long>(std::floor((hi - lo).SIValue() / spacing + 1e-9)) + 1;
  // A band runs across the whole picture; only the arrows in the part being painted are drawn.
  long first = 0, last = arrows - 1;
  if (const auto& visible = adapter.GetCanvas()->VisibleRect()) {
    const Length a1 = adapter.HorizontalLength(visible->left), a2 = adapter.HorizontalLength(visible->right);
    const Length v1 = adapter.VerticalLength(visible->top), v2 = adapter.VerticalLength(visible->bottom);
    // A head reaches half a spacing to each side of its shaft, so an arrow just outside the
    // painted part can still show in it. The margin keeps such arrows.
    const Length margin = ArrowSpacing;
    if (depth + margin < std::min(v1, v2) || depth - height - margin > std::max(v1, v2)) {
      // Leaves the loop below with nothing to do; the base line is still drawn.
      last = -1;
    } else {
      // Rounds outwards to whole arrows. With the band starting at -20 and painting from -1, (-1 -
      // 0.4 + 20) / 0.4 = 46.5 gives arrow 46, at -1.6. Positions stay multiples of the spacing
      // from the band's start, so a partial repaint meets the arrows already on the screen.
      first = std::max(0L, static_cast<long>(std::floor((std::min(a1, a2) - margin - lo).SIValue() / spacing)));
      last = std::min(last, static_cast<long>(std::ceil((std::max(a1, a2) + margin - lo).SIValue() / spacing)));
    }
  }
  for (long i = first; i <= last; ++i) {
    const Length h = lo + ArrowSpacing * static_cast<double>(i);
    DrawSurchargeArrow(adapter, h, depth, height);
    DrawArrowBlock(adapter, h, depth - height);
  }
  adapter.MoveTo(lo, depth);
  adapter.LineTo(hi, depth);
}

void UniformSurchargeGraphic::DrawCrossSection(CanvasAdapter& adapter) {
  const auto [start, end] = Extent(ViewRect(adapter));
  DrawBand(adapter, start, end, Depth());
}

void UniformSurchargeGraphic::DrawElevation(CanvasAdapter& adapter) {
  const LengthRect view = ViewRect(adapter);
  DrawBand(adapter, view.Left(), view.Right(), Depth());
}

void UniformSurchargeGraphic::DrawPlan(CanvasAdapter& adapter) {
  // Restores the brush on leaving, so the hatching does not carry over to whatever is painted
  // next.
  BrushStateSaver brush(*adapter.GetCanvas());
  adapter.GetCanvas()->GetBrush().SetStyle(BrushStyle::diagonal_cross);
  const LengthRect view = ViewRect(adapter);
  const auto [start, end] = Extent(view);
  adapter.Rectangle(LengthRect(start, view.Top(), end, view.Bottom()));
}

void UniformSurchargeGraphic::DrawCrossSectionHandles(CanvasAdapter& adapter, bool dragging) {
  const auto [start, end] = Extent(ViewRect(adapter));
  const Length depth = Depth();
  PaintSelectionFrame(adapter, LengthRect(start, depth - BandHeight(), end, depth), dragging, true);
}

void UniformSurchargeGraphic::DrawElevationHandles(CanvasAdapter& adapter, bool dragging) {
  const LengthRect view = ViewRect(adapter);
  const Length depth = Depth();
  PaintSelectionFrame(adapter, LengthRect(view.Left(), depth - BandHeight(), view.Right(), depth), dragging, true);
}

// The whole plan is the surcharge; a frame round it would only frame the view.
void UniformSurchargeGraphic::DrawPlanHandles(CanvasAdapter&, bool) {}

}  // namespace Morrowfell
