#include <drawing/GraphicGrid.h>

#include <drawing/StateSavers.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Morrowfell {

namespace {

typedef GraphicGrid::Length Length;

// The multiples k of s that lie strictly between low and high, each way from 0: k runs from 0 up while
// k·s < high, then from 0 down while k·s > low. Multiples are counted, not summed, so no rounding
// builds up.
struct Steps {
  long first_up_end;    // k = 0 .. first_up_end - 1
  long first_down_end;  // k = 0 .. -(first_down_end - 1)
};

Steps StepsBetween(double low, double high, double s) {
  long up = 0;
  if (high > 0) {
    up = static_cast<long>(std::ceil(high / s));
    while (up > 0 && (up - 1) * s >= high) --up;
    while (up * s < high) ++up;
  }
  long down = 0;
  if (low < 0) {
    down = static_cast<long>(std::ceil(-low / s));
    while (down > 0 && -(down - 1) * s <= low) --down;
    while (-down * s > low) ++down;
  }
  return {up, down};
}

// Keeps only the multiples whose pixel can fall inside the visible part.
void Restrict(long& from, long& to, double s, const CanvasAdapter& adapter, bool horizontal, const PixelRect& visible) {
  const int lowPixel = horizontal ? visible.left : visible.top;
  const int highPixel = horizontal ? visible.right : visible.bottom;
  const Length a = horizontal ? adapter.HorizontalLength(lowPixel) : adapter.VerticalLength(lowPixel);
  const Length b = horizontal ? adapter.HorizontalLength(highPixel) : adapter.VerticalLength(highPixel);
  const double lo = std::min(a.SIValue(), b.SIValue());
  const double hi = std::max(a.SIValue(), b.SIValue());
  from = std::max(from, static_cast<long>(std::floor(lo / s)) - 1);
  to = std::min(to, static_cast<long>(std::ceil(hi / s)) + 1);
}

}  // namespace

GraphicGrid::GraphicGrid(const Length& xSpacing, const Length& ySpacing, Style style, Colour colour, bool visible)
    : spacing_(xSpacing, ySpacing), style_(style), colour_(colour), visible_(visible) {}

Length GraphicGrid::DotSpacing(unsigned scale) {
  // One centimetre of paper; whole metres from 1:100 up, as the scale's whole hundreds.
  if (scale >= 100) return Length(static_cast<double>(scale / 100));
  return Length(std::max(scale, 1u) / 100.0);
}

void GraphicGrid::Paint(CanvasAdapter& adapter) const {
  Canvas* canvas = adapter.GetCanvas();
  if (!canvas) return;
  PenStateSaver pen(*canvas);
  canvas->GetPen().colour = colour_;
  const double s = DotSpacing(adapter.Scale()).SIValue();
  const LengthRect view = adapter.ViewRect();
  const Steps columns = StepsBetween(view.Left().SIValue(), view.Right().SIValue(), s);
  const Steps rows = StepsBetween(view.Top().SIValue(), view.Bottom().SIValue(), s);
  // Multiples k in [from, to] with k ≥ 0 below the up end and k ≤ 0 above the down end.
  long column_from = -(columns.first_down_end - 1), column_to = columns.first_up_end - 1;
  long row_from = -(rows.first_down_end - 1), row_to = rows.first_up_end - 1;
  if (canvas->VisibleRect()) {
    Restrict(column_from, column_to, s, adapter, true, *canvas->VisibleRect());
    Restrict(row_from, row_to, s, adapter, false, *canvas->VisibleRect());
  }
  const auto in_range = [](long k, const Steps& steps) {
    return (k >= 0 && k < steps.first_up_end) || (k <= 0 && -k < steps.first_down_end);
  };
  // Each column's and row's pixel worked out once, and the dots handed over in one call.
  std::vector<int> row_pixels;
  for (long j = row_from; j <= row_to; ++j)
    if (in_range(j, rows)) row_pixels.push_back(adapter.VerticalPixel(Length(j * s)));
  std::vector<PixelPoint> dots;
  for (long i = column_from; i <= column_to; ++i) {
    if (!in_range(i, columns)) continue;
    const int x = adapter.HorizontalPixel(Length(i * s));
    for (const int y : row_pixels) dots.push_back({x, y});
  }
  canvas->SetPixels(dots, colour_);
}

}  // namespace Morrowfell
