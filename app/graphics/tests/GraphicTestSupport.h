#pragma once
// What the graphics tests share: an adapter on a recording canvas at 96 dpi (1 m = 37 px at 1:100)
// with the adapter's default extents (x and y -10..10 m, depth -5..10 m), and world-to-pixel helpers.

#include <drawing/CanvasAdapter.h>
#include <drawing/Graphic.h>
#include <drawing/RecordingCanvas.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace Morrowfell::testing {

typedef Quantity<0, 1, 0> Length;
inline Length M(double metres) { return Length(metres); }

struct Board {
  explicit Board(DrawingView view = DrawingView::CrossSection, unsigned scale = 100) {
    adapter.SetCanvas(&canvas);
    adapter.SetView(view);
    adapter.SetScale(scale);
  }
  int H(double metres) const { return adapter.HorizontalPixel(M(metres)); }
  int V(double metres) const { return adapter.VerticalPixel(M(metres)); }
  // A world rectangle as the canvas receives it (normalised pixels).
  std::vector<int> Box(double left, double top, double right, double bottom) const {
    const PixelRect r = adapter.ToPixelRect(LengthRect(M(left), M(top), M(right), M(bottom)));
    return {r.left, r.top, r.right, r.bottom};
  }
  std::vector<int> Points(const std::vector<std::pair<double, double>>& points) const {
    std::vector<int> pixels;
    for (const auto& [h, v] : points) {
      pixels.push_back(H(h));
      pixels.push_back(V(v));
    }
    return pixels;
  }
  // A stroke as the canvas receives it: from, then to.
  std::vector<int> Line(double h1, double v1, double h2, double v2) const { return {H(h1), V(v1), H(h2), V(v2)}; }
  void Paint(Graphic& graphic) {
    canvas.Clear();
    graphic.Paint(adapter);
  }
  void Handles(Graphic& graphic, bool dragging = false) {
    canvas.Clear();
    graphic.PaintHandles(adapter, dragging);
  }

  RecordingCanvas canvas;
  CanvasAdapter adapter;
};

// Every MoveTo-LineTo stroke recorded, as (from x, from y, to x, to y).
inline std::vector<std::vector<int>> Strokes(const RecordingCanvas& canvas) {
  std::vector<std::vector<int>> strokes;
  for (const auto& call : canvas.CallsOf("LineTo"))
    strokes.push_back({call.from.x, call.from.y, call.arguments[0], call.arguments[1]});
  return strokes;
}

// The blue frame that PaintSelectionFrame leaves: its FrameRect.
inline std::vector<int> FrameOf(const RecordingCanvas& canvas) {
  const auto frames = canvas.CallsOf("FrameRect");
  return frames.size() == 1 ? frames.front().arguments : std::vector<int>{};
}

// Pixels that went through a length and back (a frame, a sloping line) may land one pixel off.
inline ::testing::AssertionResult PixelsNear(const std::vector<int>& actual, const std::vector<int>& expected) {
  bool near = actual.size() == expected.size();
  for (std::size_t i = 0; near && i < actual.size(); ++i) near = std::abs(actual[i] - expected[i]) <= 1;
  if (near) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure() << "pixels";
  for (int value : actual) failure << ' ' << value;
  failure << " are not within a pixel of";
  for (int value : expected) failure << ' ' << value;
  return failure;
}

inline std::vector<int> Grown(std::vector<int> box, int by = 5) {
  box[0] -= by;
  box[1] -= by;
  box[2] += by;
  box[3] += by;
  return box;
}

}  // namespace Morrowfell::testing
