#pragma once
// The base of the action graphics: maroon arrows for forces and maroon curls for moments, of a fixed
// size in world lengths whatever the magnitude, which only picks the direction or the sense.

#include <drawing/Graphic.h>

#include <actions/Action.h>
#include <morrowfell/Angle.h>

namespace Morrowfell {

// Length and base width of an arrowhead and of a curl's head.
extern const Quantity<0, 1, 0> HeadSize;
// Length of a force arrow; diameter of a moment's curl.
extern const Quantity<0, 1, 0> ArrowLength;

class ActionGraphic : public Graphic {
 public:
  // What one view shows of an action: its point, the two force components in the view's plane and the
  // moment about the view's normal (the elevation negates M_x so that it turns the way it looks).
  struct ViewValues {
    Length h;
    Length v;
    double fh = 0;
    double fv = 0;
    double m = 0;
    bool plan = false;
  };

  explicit ActionGraphic(ItemPtr item);

  void PrepareCanvas(CanvasAdapter& adapter) override;
  // Each view asks the kind's own hit test, drawing and frame with the view.
  bool IsAtCrossSection(const Length& h, const Length& v) const override;
  bool IsAtPlan(const Length& h, const Length& v) const override;
  bool IsAtElevation(const Length& h, const Length& v) const override;
  void DrawCrossSection(CanvasAdapter& adapter) override;
  void DrawCrossSectionHandles(CanvasAdapter& adapter, bool dragging) override;
  void DrawPlan(CanvasAdapter& adapter) override;
  void DrawPlanHandles(CanvasAdapter& adapter, bool dragging) override;
  void DrawElevation(CanvasAdapter& adapter) override;
  void DrawElevationHandles(CanvasAdapter& adapter, bool dragging) override;
  virtual void DrawHead(CanvasAdapter& adapter, const Length& h, const Length& v) = 0;
  virtual void DrawShaft(CanvasAdapter& adapter, const Length& h, const Length& v, const Angle& angle) = 0;

  static ViewValues ValuesOf(const Action& action, DrawingView view);
  // The direction of (fh, fv) measured from +v towards +h: its sine and cosine point along the force.
  static Angle ForceAngle(double fh, double fv);
  // Left <= h < right and top <= v < bottom, the rectangle taken as it is.
  static bool Contains(const LengthRect& rect, const Length& h, const Length& v);
  // The rectangle round a force arrow ending at (h, v), grown by half a head each way.
  static LengthRect ForceFrame(const Length& h, const Length& v, double fh, double fv);
  // A moment's square about its point.
  static LengthRect MomentSquare(const Length& h, const Length& v);

  // A triangle with its tip at (h, v), its base a head's length back along the angle.
  static void DrawArrowHead(CanvasAdapter& adapter, const Length& h, const Length& v, const Angle& angle);
  // The shaft of a force arrow ending at (h, v).
  static void DrawForceShaft(CanvasAdapter& adapter, const Length& h, const Length& v, const Angle& angle);
  // A curl's head at (h, v), its tip a head's length to the right or the left.
  static void DrawMomentHead(CanvasAdapter& adapter, const Length& h, const Length& v, bool pointsRight);

 protected:
  // An arrow (head, then the virtual shaft) along (fh, fv) ending at (h, v); nothing when both are zero.
  void DrawForceArrow(CanvasAdapter& adapter, const Length& h, const Length& v, double fh, double fv);
  // Three quarters of a circle about (h, v) with its head; clockwise on the screen for a positive moment.
  static void DrawCurl(CanvasAdapter& adapter, const Length& h, const Length& v, double m, bool plan);
  std::shared_ptr<const Action> GetAction() const;
  virtual bool IsAt(DrawingView view, const Length& h, const Length& v) const = 0;
  // The drawing of the adapter's view.
  virtual void Draw(CanvasAdapter& adapter) = 0;
  virtual void DrawFrame(CanvasAdapter& adapter, bool dragging) = 0;
};

}  // namespace Morrowfell
