#pragma once
// A plane ground: in the section a line falling in depth by tan(slope) a metre towards +x.

#include <graphics/GroundGraphic.h>

#include <grounds/PlaneGround.h>

namespace Morrowfell {

class PlaneGroundGraphic : public GroundGraphic {
 public:
  explicit PlaneGroundGraphic(std::shared_ptr<const PlaneGround> ground);
  static GraphicPtr Create(std::shared_ptr<const Item> item);

  // Within the extent and within 10 cm in depth of the drawn line.
  bool IsAtCrossSection(const Length& h, const Length& v) const override;
  bool IsAtElevation(const Length& h, const Length& v) const override;
  void DrawCrossSection(CanvasAdapter& adapter) override;
  void DrawCrossSectionHandles(CanvasAdapter& adapter, bool dragging) override;

 private:
  std::shared_ptr<const PlaneGround> Ground() const;
  Length SurfaceDepth(const PlaneGround& ground, const Length& x) const;
  // The section's ends: the ground's, or the view's where the ground is unbounded.
  std::pair<Length, Length> Ends(const PlaneGround& ground, const LengthRect& view) const;
};

}  // namespace Morrowfell
