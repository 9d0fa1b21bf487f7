#include "ReportTestSupport.h"

#include <reports/WaterTableReport.h>

#include <morrowfell/Units.h>
#include <pelmuir/GroundWaterTable.h>
#include <pelmuir/LinearSeepageWaterTable.h>
#include <pelmuir/StandingWaterTable.h>

using namespace Morrowfell;
using ReportTests::ExpectFields;

TEST(WaterTableReport, GroundWaterShowsThePressureItActsWith) {
  WaterTableReport report;
  GroundWaterTable ground("Brine", "");
  ground.SetDensity(1020.0 * SIUnits::kg_per_m3);
  ground.SpecifyHydraulicGradient(true);
  ground.SetHydraulicGradient(12.0 * SIUnits::kN_per_m3);
  // Stored while switched off: the table acts with no pressure at its level.
  ground.SetHydraulicPressure(-20.0 * SIUnits::kPa);
  ground.SetDepth(1.5 * SIUnits::m);
  LinearSeepageWaterTable seepage("Seepage", "");

  EXPECT_EQ(static_cast<const Item&>(ground).Accept(report), 1);
  EXPECT_EQ(static_cast<const Item&>(seepage).Accept(report), 1);
  // 1020 kg/m³ × 9.80665 = 10 003 N/m³; 1000 kg/m³ gives 9.807 kN/m³
  ExpectFields(report, "Brine",
               {{"type", "Ground Water Table"},
                {"depth", "1.5 m"},
                {"density", "1020 kg/m³"},
                {"unit_weight", "10 kN/m³"},
                {"hydraulic_gradient", "12 kN/m³"},
                {"hydraulic_pressure", "0 kPa"},
                {"hydraulic_gradient_specified", "Yes"},
                {"hydraulic_pressure_specified", "No"},
                {"tidal", ""}});
  ExpectFields(report, "Seepage",
               {{"type", "Linear Seepage Water Table"},
                {"density", "1000 kg/m³"},
                {"unit_weight", "9.807 kN/m³"},
                {"hydraulic_gradient_specified", "Yes"}});
}

TEST(WaterTableReport, StandingWaterShowsItsTides) {
  WaterTableReport report;
  StandingWaterTable sea("Sea", "");
  sea.SetTidal(true);
  sea.SetSpringTidalRange(4.5 * SIUnits::m);
  sea.SetNeapTidalRange(2.0 * SIUnits::m);
  StandingWaterTable lake("Lake", "");
  lake.SetSpringTidalRange(4.5 * SIUnits::m);

  static_cast<const Item&>(sea).Accept(report);
  static_cast<const Item&>(lake).Accept(report);
  ExpectFields(report, "Sea",
               {{"type", "Standing Water Table"},
                {"tidal", "Yes"},
                {"spring_tidal_range", "4.5 m"},
                {"neap_tidal_range", "2 m"},
                {"hydraulic_gradient", ""}});
  ExpectFields(report, "Lake", {{"tidal", "No"}, {"spring_tidal_range", "0 m"}});
}
