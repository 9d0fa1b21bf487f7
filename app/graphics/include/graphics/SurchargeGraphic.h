#pragma once
// The base of the surcharge graphics: red, hit in a band of a height of its own above the loaded surface.
// A surcharge spreads over the ground, so it is not a placed item's graphic: only its depth (and, for
// the half-space drawing, the side of its x) matters.

#include <drawing/Graphic.h>

namespace Morrowfell {

// Distance between a band's arrows, also an arrow's head size and the band height of zero pressure.
extern const Quantity<0, 1, 0> ArrowSpacing;
extern const Quantity<0, 1, 0> DefaultBandHeight;
// Metres of band height per pascal.
extern const Quantity<-1, 2, 2> MagnitudeScale;

class SurchargeGraphic : public Graphic {
 public:
  explicit SurchargeGraphic(ItemPtr item);

  // Between the top of the band and the loaded surface, both included; h is not looked at.
  bool IsAtCrossSection(const Length& h, const Length& v) const override;
  bool IsAtElevation(const Length& h, const Length& v) const override;
  void PrepareCanvas(CanvasAdapter& adapter) override;
  void DrawElevation(CanvasAdapter& adapter) override;
  void DrawElevationHandles(CanvasAdapter& adapter, bool dragging) override;
  virtual Length BandHeight() const;

 protected:
  Length Depth() const;
};

}  // namespace Morrowfell
