#pragma once
// A borehole in a borehole strip beside the drawing: in the section a column of its layers, each band
// split into the layer's pattern on the left and its soil's on the right; in plan a circle as wide as
// the strip. The strip says where it is drawn and what part of it the user has picked.

#include <drawing/StripGraphic.h>

namespace Morrowfell {

class BoreholeGraphic : public StripGraphic {
 public:
  BoreholeGraphic(std::shared_ptr<const Item> borehole, bool visible = true);
  // The board keeps boreholes in its strips, not among its graphics: this one starts hidden.
  static GraphicPtr Create(std::shared_ptr<const Item> item);

  // The strip's width from depth 0 to 0.25 m below the borehole's length.
  LengthRect ColumnRect() const;
  static LengthRect PlanSymbolRect(const LengthRect& rect);

  // From the borehole's depth down to its length (h is not used); in plan a 2 m square.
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
};

// Draws a borehole's layers one below the other from depth 0, each in two halves of the column.
class DrawSoilColumnLayer {
 public:
  typedef Quantity<0, 1, 0> Length;

  DrawSoilColumnLayer(CanvasAdapter& adapter, const LengthRect& column);
  void operator()(const std::shared_ptr<const Layer>& layer);

 private:
  // The soil's pattern, green "/" hatch for a soil layer without a soil, or the layer's own pattern.
  void DrawSoilHalf(const Length& top, const Length& bottom);
  void DrawLayerHalf(const Length& top, const Length& bottom);

  CanvasAdapter& adapter_;
  Length depth_;
  LengthRect column_;
  std::shared_ptr<const Layer> layer_;
};

}  // namespace Morrowfell
