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
  void DrawCrossSection(CanvasAdapter& adapter) override;
  void DrawCrossSectionHandles(CanvasAdapter& adapter, bool dragging) override;
  void DrawPlan(CanvasAdapter& adapter) override;
  void DrawPlanHandles(CanvasAdapter& adapter, bool dragging) override;
  void DrawElevation(CanvasAdapter& adapter) override;
  void DrawElevationHandles(CanvasAdapter& adapter, bool dragging) override;

  // The shape's rectangle in each view, also the one its selection frame surrounds.
  LengthRect CrossSectionRect() const;
  LengthRect PlanRect(const CanvasAdapter& adapter) const;
  LengthRect ElevationRect(const CanvasAdapter& adapter) const;

 private:
  std::shared_ptr<const CircularFooting> Footing() const;
};

}  // namespace Morrowfell
