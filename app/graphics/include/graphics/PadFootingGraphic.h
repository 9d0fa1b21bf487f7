/*
 * Supplies the rectangles and hit tests that SpreadFoundationGraphic leaves open and inherits all
 * the drawing, so changing a rectangle moves both the shape and its selection frame, while the hit
 * tests are separate overrides to be kept in step.
 */
#pragma once
// A pad footing: its rectangle in each view.

#include <graphics/SpreadFoundationGraphic.h>

#include <vizerive/PadFooting.h>

namespace Morrowfell {

class PadFootingGraphic : public SpreadFoundationGraphic {
 public:
  explicit PadFootingGraphic(std::shared_ptr<const PadFooting> footing);
  static GraphicPtr Create(std::shared_ptr<const Item> item);

  bool IsAtCrossSection(const Length& h, const Length& v) const override;
  bool IsAtPlan(const Length& h, const Length& v) const override;
  bool IsAtElevation(const Length& h, const Length& v) const override;

  LengthRect CrossSectionRect() const override;
  LengthRect PlanRect(const CanvasAdapter& adapter) const override;
  LengthRect ElevationRect(const CanvasAdapter& adapter) const override;

 private:
  std::shared_ptr<const PadFooting> Footing() const;
};

}  // namespace Morrowfell
