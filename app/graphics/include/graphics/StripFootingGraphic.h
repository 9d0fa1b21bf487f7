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

  LengthRect CrossSectionRect() const override;
  LengthRect PlanRect(const CanvasAdapter& adapter) const override;
  LengthRect ElevationRect(const CanvasAdapter& adapter) const override;

 private:
  std::shared_ptr<const StripFooting> Footing() const;
};

}  // namespace Morrowfell
