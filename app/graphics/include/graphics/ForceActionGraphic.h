#pragma once
// A force: a 3 m arrow whose tip is the point of application, pointing along the force's components
// in the view's plane.

#include <graphics/ActionGraphic.h>

#include <actions/ForceAction.h>

namespace Morrowfell {

class ForceActionGraphic : public ActionGraphic {
 public:
  explicit ForceActionGraphic(std::shared_ptr<const ForceAction> force);
  static GraphicPtr Create(std::shared_ptr<const Item> item);

  // Hit on the arrow's frame, half-open; never in a view where the force has no component.
  void DrawHead(CanvasAdapter& adapter, const Length& h, const Length& v) override;
  void DrawShaft(CanvasAdapter& adapter, const Length& h, const Length& v, const Angle& angle) override;

  // The arrow's frame; for a force without components in the view, that of a force along +h.
  LengthRect Bounds(DrawingView view) const;

 protected:
  bool IsAt(DrawingView view, const Length& h, const Length& v) const override;
  void Draw(CanvasAdapter& adapter) override;
  void DrawFrame(CanvasAdapter& adapter, bool dragging) override;

 private:
};

}  // namespace Morrowfell
