#pragma once
// A uniform surcharge of any of the five uniform kinds: a band of downward arrows across the section
// and the elevation, as tall as the pressure asks, and a cross-hatched plan. With the half-space flag
// the section and the plan show only the side of x = 0 on which the surcharge lies.

#include <graphics/SurchargeGraphic.h>

#include <surcharges/Surcharge.h>

namespace Morrowfell {

class UniformSurchargeGraphic : public SurchargeGraphic {
 public:
  explicit UniformSurchargeGraphic(std::shared_ptr<const UniformSurcharge> surcharge);
  static GraphicPtr Create(std::shared_ptr<const Item> item);

  bool IsAtCrossSection(const Length& h, const Length& v) const override;
  bool IsAtPlan(const Length& h, const Length& v) const override;
  void DrawCrossSection(CanvasAdapter& adapter) override;
  void DrawCrossSectionHandles(CanvasAdapter& adapter, bool dragging) override;
  void DrawPlan(CanvasAdapter& adapter) override;
  void DrawPlanHandles(CanvasAdapter& adapter, bool dragging) override;
  void DrawElevation(CanvasAdapter& adapter) override;
  void DrawElevationHandles(CanvasAdapter& adapter, bool dragging) override;
  // 0.4 m plus 0.1 m per kilopascal.
  Length BandHeight() const override;

  // Arrows every 0.4 m from the smaller end up to the larger, then the loaded surface.
  void DrawBand(CanvasAdapter& adapter, const Length& a, const Length& b, const Length& depth) const;
  static void DrawSurchargeArrow(CanvasAdapter& adapter, const Length& h, const Length& depth, const Length& height);
  static void DrawArrowBlock(CanvasAdapter& adapter, const Length& h, const Length& top);

 private:
  std::shared_ptr<const UniformSurcharge> Surcharge() const;
  // The horizontal extent in the section (and the plan): the whole view, or the surcharge's half.
  std::pair<Length, Length> Extent(const LengthRect& view) const;
  bool IsOnItsSide(const Length& h) const;
};

}  // namespace Morrowfell
