#pragma once
// Remember a canvas's pen, brush or font and give it back when the scope ends, also when an exception leaves
// it. Every graphic's painting is bracketed by one of each.

#include <drawing/Canvas.h>

namespace Morrowfell {

class PenStateSaver {
 public:
  explicit PenStateSaver(Canvas& canvas) : canvas_(canvas), pen_(canvas.GetPen()) {}
  ~PenStateSaver() { canvas_.GetPen() = pen_; }
  PenStateSaver(const PenStateSaver&) = delete;
  PenStateSaver& operator=(const PenStateSaver&) = delete;

 private:
  Canvas& canvas_;
  Pen pen_;
};

class BrushStateSaver {
 public:
  explicit BrushStateSaver(Canvas& canvas) : canvas_(canvas), brush_(canvas.GetBrush()) {}
  ~BrushStateSaver() { canvas_.GetBrush() = brush_; }
  BrushStateSaver(const BrushStateSaver&) = delete;
  BrushStateSaver& operator=(const BrushStateSaver&) = delete;

 private:
  Canvas& canvas_;
  Brush brush_;
};

// The font, for code that writes labels in a font of its own.
class FontStateSaver {
 public:
  explicit FontStateSaver(Canvas& canvas) : canvas_(canvas), font_(canvas.GetFont()) {}
  ~FontStateSaver() { canvas_.GetFont() = font_; }
  FontStateSaver(const FontStateSaver&) = delete;
  FontStateSaver& operator=(const FontStateSaver&) = delete;

 private:
  Canvas& canvas_;
  Font font_;
};

}  // namespace Morrowfell
