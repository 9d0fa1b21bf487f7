#pragma once

#include <reports/Report.h>

namespace Morrowfell {

class WaterTable;
class GroundWaterTable;
class LinearSeepageWaterTable;
class StandingWaterTable;

// Water tables: density and unit weight of the water; for ground water the pore-pressure profile, for
// standing water the tides.
class WaterTableReport : public virtual Report,
                         public Visitor<const GroundWaterTable, int>,
                         public Visitor<const LinearSeepageWaterTable, int>,
                         public Visitor<const StandingWaterTable, int> {
 public:
  using Report::Visit;
  int Visit(const GroundWaterTable& table) override;
  int Visit(const LinearSeepageWaterTable& table) override;
  int Visit(const StandingWaterTable& table) override;

 private:
  void RecordWater(const WaterTable& table);
  int RecordGroundWater(const GroundWaterTable& table);
};

}  // namespace Morrowfell
