#pragma once
// The graphic of an item kind whose drawing is not written yet: it draws nothing and is never hit.

#include <drawing/Graphic.h>

namespace Morrowfell {

class UndrawnGraphic : public Graphic {
 public:
  explicit UndrawnGraphic(ItemPtr item) : Graphic(std::move(item)) {}

  bool IsAtCrossSection(const Length&, const Length&) const override { return false; }
  bool IsAtPlan(const Length&, const Length&) const override { return false; }
  bool IsAtElevation(const Length&, const Length&) const override { return false; }
  void DrawCrossSection(CanvasAdapter&) override {}
  void DrawCrossSectionHandles(CanvasAdapter&, bool) override {}
  void DrawPlan(CanvasAdapter&) override {}
  void DrawPlanHandles(CanvasAdapter&, bool) override {}
  void DrawElevation(CanvasAdapter&) override {}
  void DrawElevationHandles(CanvasAdapter&, bool) override {}
};

}  // namespace Morrowfell
