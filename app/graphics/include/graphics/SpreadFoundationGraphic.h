#pragma once
// The base of the footing graphics: a footing is drawn grey, outline and fill. Nothing is cached: every
// paint and hit test reads the footing again, so an edit shows at the next paint.

#include <drawing/SpaceItemGraphic.h>

#include <vizerive/SpreadFoundation.h>

namespace Morrowfell {

class SpreadFoundationGraphic : public SpaceItemGraphic {
 public:
  explicit SpreadFoundationGraphic(ItemPtr item);
  void PrepareCanvas(CanvasAdapter& adapter) override;

  // |value - centre| <= half, the edges included.
  static bool Within(const Length& value, const Length& centre, const Length& half);

 protected:
  // A footing is hit from one thickness above its top face down to its underside.
  bool IsAtDepth(const Length& v) const;
  // The shape drawn with the current pen and brush, and the selection frame 5 pixels outside it.
  static void DrawShape(CanvasAdapter& adapter, const LengthRect& rect);
  void DrawFrame(CanvasAdapter& adapter, const LengthRect& rect, bool dragging);

 private:
  const SpreadFoundation& Foundation() const;
};

}  // namespace Morrowfell
