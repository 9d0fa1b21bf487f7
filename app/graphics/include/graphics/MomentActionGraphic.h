#pragma once
// A moment: three quarters of a circle of radius 1.5 m about its point with a head at one end, turning
// clockwise on the screen when positive.

#include <graphics/ActionGraphic.h>

#include <actions/MomentAction.h>

namespace Morrowfell {

class MomentActionGraphic : public ActionGraphic {
 public:
  explicit MomentActionGraphic(std::shared_ptr<const MomentAction> moment);
  static GraphicPtr Create(std::shared_ptr<const Item> item);

  // Hit in the curl's square, half-open; never in a view whose moment is zero.
  void DrawHead(CanvasAdapter& adapter, const Length& h, const Length& v) override;
  void DrawShaft(CanvasAdapter& adapter, const Length& h, const Length& v, const Angle& angle) override;

  LengthRect Bounds(DrawingView view) const;

 protected:
  bool IsAt(DrawingView view, const Length& h, const Length& v) const override;
  void Draw(CanvasAdapter& adapter) override;
  void DrawFrame(CanvasAdapter& adapter, bool dragging) override;

 private:
};

}  // namespace Morrowfell
