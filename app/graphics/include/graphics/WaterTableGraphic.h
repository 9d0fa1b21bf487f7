#pragma once
// The water-table symbol: a blue triangle standing on its apex at the water level, with short lines
// below it whose pattern tells the kind; a standing water also shows its surface across the view and,
// when tidal, its two tidal ranges. Nothing in plan. One class per kind, each holding its own item.

#include <drawing/SpaceItemGraphic.h>

#include <pelmuir/GroundWaterTable.h>
#include <pelmuir/LinearSeepageWaterTable.h>
#include <pelmuir/StandingWaterTable.h>

namespace Morrowfell {

// Half width and height of the triangle, half width of the first line, half size of the hit square.
extern const Quantity<0, 1, 0> SymbolSize;

class BaseWaterTableGraphic : public SpaceItemGraphic {
 public:
  explicit BaseWaterTableGraphic(std::shared_ptr<const Item> item);

  // The square of the symbol, edges included; never in plan.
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
  virtual void DrawWaterTriangle(CanvasAdapter& adapter, const Length& h, const Length& v);
  virtual void DrawWaterSymbol(CanvasAdapter& adapter, const Length& h, const Length& v) = 0;

 protected:
  // Four centred lines, 1.2, 0.9, 0.6 and 0.3 m long, 0.15 m apart.
  static void DrawGroundWaterLines(CanvasAdapter& adapter, const Length& h, const Length& v);
  static void Stroke(CanvasAdapter& adapter, const Length& h1, const Length& v1, const Length& h2, const Length& v2);
};

template <class T>
class WaterTableGraphic : public BaseWaterTableGraphic {
 public:
  explicit WaterTableGraphic(std::shared_ptr<const T> table) : BaseWaterTableGraphic(table), table_(table) {}
  std::shared_ptr<const T> Table() const { return table_; }
  void DrawWaterSymbol(CanvasAdapter& adapter, const Length& h, const Length& v) override;

 private:
  std::shared_ptr<const T> table_;
};

template <>
void WaterTableGraphic<GroundWaterTable>::DrawWaterSymbol(CanvasAdapter& adapter, const Length& h, const Length& v);
template <>
void WaterTableGraphic<LinearSeepageWaterTable>::DrawWaterSymbol(CanvasAdapter& adapter, const Length& h,
                                                                 const Length& v);
template <>
void WaterTableGraphic<StandingWaterTable>::DrawWaterSymbol(CanvasAdapter& adapter, const Length& h, const Length& v);

}  // namespace Morrowfell
