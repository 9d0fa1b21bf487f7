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
  // Each view draws its rectangle (the circle's plan draws its own) and frames it 5 pixels outside.
  void DrawCrossSection(CanvasAdapter& adapter) override;
  void DrawCrossSectionHandles(CanvasAdapter& adapter, bool dragging) override;
  void DrawPlan(CanvasAdapter& adapter) override;
  void DrawPlanHandles(CanvasAdapter& adapter, bool dragging) override;
  void DrawElevation(CanvasAdapter& adapter) override;
  void DrawElevationHandles(CanvasAdapter& adapter, bool dragging) override;

  // The shape's rectangle in each view, also the one its selection frame surrounds.
  virtual LengthRect CrossSectionRect() const = 0;
  virtual LengthRect PlanRect(const CanvasAdapter& adapter) const = 0;
  virtual LengthRect ElevationRect(const CanvasAdapter& adapter) const = 0;

  // |value - centre| <= half, the edges included.
  static bool Within(const Length& value, const Length& centre, const Length& half);

 protected:
  // A footing is hit from one thickness above its top face down to its underside.
  bool IsAtDepth(const Length& v) const;
  // A pad's or a strip's rectangle in the section: the breadth about x, the top face to the underside.
  LengthRect BreadthRect(const Length& breadth) const;

 private:
  const SpreadFoundation& Foundation() const;
};

}  // namespace Morrowfell
