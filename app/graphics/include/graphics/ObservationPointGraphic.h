#pragma once
// An observation point: a small circle with a cross in every view.

#include <graphics/ReferencePointGraphics.h>

#include <engineering/ReferencePoints.h>

namespace Morrowfell {

class ObservationPointGraphic : public SpaceItemGraphic {
 public:
  explicit ObservationPointGraphic(std::shared_ptr<const ObservationPoint> point);
  static GraphicPtr Create(std::shared_ptr<const Item> item);

  bool IsAtCrossSection(const Length& h, const Length& v) const override;
  bool IsAtPlan(const Length& h, const Length& v) const override;
  bool IsAtElevation(const Length& h, const Length& v) const override;
  // A maroon pen; the circle is filled with whatever brush the canvas holds.
  void PrepareCanvas(CanvasAdapter& adapter) override;
  void DrawCrossSection(CanvasAdapter& adapter) override;
  void DrawCrossSectionHandles(CanvasAdapter& adapter, bool dragging) override;
  void DrawPlan(CanvasAdapter& adapter) override;
  void DrawPlanHandles(CanvasAdapter& adapter, bool dragging) override;
  void DrawElevation(CanvasAdapter& adapter) override;
  void DrawElevationHandles(CanvasAdapter& adapter, bool dragging) override;

  static void DrawMarker(CanvasAdapter& adapter, const Length& h, const Length& v);
  void DrawMarkerFrame(CanvasAdapter& adapter, const Length& h, const Length& v, bool dragging);
};

}  // namespace Morrowfell
