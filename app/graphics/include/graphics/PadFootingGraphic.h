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
  std::shared_ptr<const PadFooting> Footing() const;
};

}  // namespace Morrowfell
