#pragma once
// The inspector of water tables: position and density of the water, then the pore-pressure rows of
// each kind in a category of their own.

#include <inspector/ItemInspector.h>

#include <morrowfell/Visitor.h>

namespace Morrowfell {

class BishopRuWaterTable;
class GroundWaterTable;
class LinearSeepageWaterTable;
class SlopeFlowWaterTable;
class StandingWaterTable;
class WaterTable;

class WaterTableInspector : public SpaceItemInspector,
                            public Visitor<GroundWaterTable, int>,
                            public Visitor<LinearSeepageWaterTable, int>,
                            public Visitor<StandingWaterTable, int>,
                            public Visitor<SlopeFlowWaterTable, int>,
                            public Visitor<BishopRuWaterTable, int> {
 public:
  WaterTableInspector(TMfVerticalGrid& grid, const BaseDocument& document);
  ~WaterTableInspector() override;

  int Visit(GroundWaterTable& table) override;
  int Visit(LinearSeepageWaterTable& table) override;
  int Visit(StandingWaterTable& table) override;
  int Visit(SlopeFlowWaterTable& table) override;
  int Visit(BishopRuWaterTable& table) override;

  // The common and location rows, then the density of the water; returns 1.
  int AddWaterTableRows(WaterTable& table);

  CategoryRow* WaterTableCategory() const { return water_table_; }

 private:
  CategoryRow* water_table_ = nullptr;
};

}  // namespace Morrowfell
