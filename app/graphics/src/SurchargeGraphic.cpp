/*
 * Holds what surcharge graphics share: red pen and brush, and a band standing on the surcharge's
 * depth. Depth grows downwards, so the band's top is the depth less BandHeight(), and the vertical
 * test includes both ends. Drawing in elevation is empty here, and UniformSurchargeGraphic
 * replaces it.
 */
#include <graphics/SurchargeGraphic.h>

#include <engineering/SpaceItem.h>

namespace Morrowfell {

const Quantity<0, 1, 0> ArrowSpacing(0.4);
const Quantity<0, 1, 0> DefaultBandHeight(1.0);
// Turns a pressure into a length: 10 kPa is 10000 in SI units and gives 1 m.
const Quantity<-1, 2, 2> MagnitudeScale(0.0001);

SurchargeGraphic::SurchargeGraphic(ItemPtr item) : Graphic(std::move(item)) {}

Graphic::Length SurchargeGraphic::Depth() const { return dynamic_cast<const SpaceItem&>(*GetItem()).GetDepth(); }

bool SurchargeGraphic::IsAtCrossSection(const Length&, const Length& v) const {
  const Length depth = Depth();
  return depth - BandHeight() <= v && v <= depth;
}

bool SurchargeGraphic::IsAtElevation(const Length& h, const Length& v) const { return IsAtCrossSection(h, v); }

// Width, style and the brush style stay the canvas's own: red lines with red filled heads.
void SurchargeGraphic::PrepareCanvas(CanvasAdapter& adapter) {
  Canvas& canvas = *adapter.GetCanvas();
  canvas.GetBrush().SetColour(Colours::red);
  canvas.GetPen().colour = Colours::red;
}

void SurchargeGraphic::DrawElevation(CanvasAdapter&) {}
void SurchargeGraphic::DrawElevationHandles(CanvasAdapter&, bool) {}

Graphic::Length SurchargeGraphic::BandHeight() const { return DefaultBandHeight; }

}  // namespace Morrowfell
