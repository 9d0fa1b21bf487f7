/*
 * Supplies the rectangles and hit tests that SpreadFoundationGraphic leaves open and replaces just
 * its plan drawing, so the grey pen and brush, the section and elevation drawing and the selection
 * frames stay inherited.
 */
#pragma once
// A circular footing: its rectangle in each view, a circle in plan.

#include <graphics/SpreadFoundationGraphic.h>

#include <vizerive/CircularFooting.h>

namespace Morrowfell {

class CircularFootingGraphic : public SpreadFoundationGraphic {
 public:
  explicit CircularFootingGraphic(std::shared_ptr<const CircularFooting> footing);
  static GraphicPtr Create(std::shared_ptr<const Item> item);

  bool IsAtCrossSection(const Length& h, const Length& v) const override;
  bool IsAtPlan(const Length& h, const Length& v) const override;
  bool IsAtElevation(const Length& h, const Length& v) const override;
  void DrawPlan(CanvasAdapter& adapter) override;

  LengthRect CrossSectionRect() const override;
  // The inherited plan frame surrounds this rectangle, so it has to bound the circle DrawPlan
  // draws.
  LengthRect PlanRect(const CanvasAdapter& adapter) const override;
  LengthRect ElevationRect(const CanvasAdapter& adapter) const override;

 private:
  std::shared_ptr<const CircularFooting> Footing() const;
};

}  // namespace Morrowfell
