#include <reports/WaterTableReport.h>

#include <morrowfell/Quantity.h>
#include <morrowfell/Units.h>
#include <pelmuir/GroundWaterTable.h>
#include <pelmuir/LinearSeepageWaterTable.h>
#include <pelmuir/StandingWaterTable.h>
#include <pelmuir/WaterTable.h>

namespace Morrowfell {

int WaterTableReport::Visit(const GroundWaterTable& table) { return RecordGroundWater(table); }

int WaterTableReport::Visit(const LinearSeepageWaterTable& table) { return RecordGroundWater(table); }

int WaterTableReport::Visit(const StandingWaterTable& table) {
  RecordWater(table);
  RecordGuarded(table, "tidal", [&] { return Text(table.IsTidal()); });
  RecordGuarded(table, "spring_tidal_range", [&] { return Text(table.SpringTidalRange(), SIUnits::m); });
  RecordGuarded(table, "neap_tidal_range", [&] { return Text(table.NeapTidalRange(), SIUnits::m); });
  return 1;
}

void WaterTableReport::RecordWater(const WaterTable& table) {
  BeginItem(table);
  RecordGuarded(table, "density", [&] { return Text(table.Density(), SIUnits::kg_per_m3); });
  RecordGuarded(table, "unit_weight", [&] { return Text(DensityToWeight(table.Density()), SIUnits::kN_per_m3); });
}

int WaterTableReport::RecordGroundWater(const GroundWaterTable& table) {
  RecordWater(table);
  RecordGuarded(table, "hydraulic_gradient", [&] { return Text(table.HydraulicGradient(), SIUnits::kN_per_m3); });
  RecordGuarded(table, "hydraulic_pressure", [&] { return Text(table.HydraulicPressure(), SIUnits::kPa); });
  RecordGuarded(table, "hydraulic_gradient_specified", [&] { return Text(table.IsHydraulicGradientSpecified()); });
  RecordGuarded(table, "hydraulic_pressure_specified", [&] { return Text(table.IsHydraulicPressureSpecified()); });
  return 1;
}

}  // namespace Morrowfell
