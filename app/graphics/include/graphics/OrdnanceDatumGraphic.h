#pragma once
// The ordnance datum: a level line with a filled triangle standing on it, in the section and the
// elevation; invisible and not hit in plan, yet framed there when selected.

#include <graphics/ReferencePointGraphics.h>

#include <engineering/ReferencePoints.h>

namespace Morrowfell {

class OrdnanceDatumGraphic : public SpaceItemGraphic {
 public:
  explicit OrdnanceDatumGraphic(std::shared_ptr<const OrdnanceDatum> datum);
  static GraphicPtr Create(std::shared_ptr<const Item> item);

  bool IsAtCrossSection(const Length& h, const Length& v) const override;
  bool IsAtPlan(const Length& h, const Length& v) const override;
  bool IsAtElevation(const Length& h, const Length& v) const override;
  void PrepareCanvas(CanvasAdapter& adapter) override;
  void DrawCrossSection(CanvasAdapter& adapter) override;
  void DrawCrossSectionHandles(CanvasAdapter& adapter, bool dragging) override;
  void DrawPlan(CanvasAdapter& adapter) override;
  void DrawPlanHandles(CanvasAdapter& adapter, bool dragging) override;
  void DrawElevation(CanvasAdapter& adapter) override;
  void DrawElevationHandles(CanvasAdapter& adapter, bool dragging) override;

  static void DrawDatumMarker(CanvasAdapter& adapter, const Length& h, const Length& v);
  // The box of the line and the triangle above it.
  void DrawDatumFrame(CanvasAdapter& adapter, const Length& h, const Length& v, bool dragging);
};

}  // namespace Morrowfell
