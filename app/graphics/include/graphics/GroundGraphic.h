#pragma once
// The base of the ground-surface graphics: a thick green line, sloping in the section, level in the
// elevation with a row of hatch strokes, nothing in plan.

#include <drawing/SpaceItemGraphic.h>

#include <grounds/Ground.h>

namespace Morrowfell {

class GroundGraphic : public SpaceItemGraphic {
 public:
  explicit GroundGraphic(ItemPtr item);

  // Within the ground's extent along x (or y in the elevation); an unbounded end excludes nothing.
  bool IsAtCrossSection(const Length& h, const Length& v) const override;
  bool IsAtPlan(const Length& h, const Length& v) const override;
  bool IsAtElevation(const Length& h, const Length& v) const override;
  void PrepareCanvas(CanvasAdapter& adapter) override;
  void DrawPlan(CanvasAdapter& adapter) override;
  void DrawPlanHandles(CanvasAdapter& adapter, bool dragging) override;
  void DrawElevation(CanvasAdapter& adapter) override;
  void DrawElevationHandles(CanvasAdapter& adapter, bool dragging) override;

  // Six strokes 0.5 m down to the left under the level every 8 m from `from` while short of `to`.
  static void DrawGroundHatch(CanvasAdapter& adapter, const Length& from, const Length& to, const Length& level);

 protected:
  std::shared_ptr<const Ground> GetGround() const;
};

}  // namespace Morrowfell
