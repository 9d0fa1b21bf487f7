#pragma once
// A strip footing: its rectangle in each view; having no length, it runs across the whole view in plan and elevation.

#include <graphics/SpreadFoundationGraphic.h>

#include <vizerive/StripFooting.h>

namespace Morrowfell {

class StripFootingGraphic : public SpreadFoundationGraphic {
 public:
  explicit StripFootingGraphic(std::shared_ptr<const StripFooting> footing);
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
  std::shared_ptr<const StripFooting> Footing() const;
};

}  // namespace Morrowfell
