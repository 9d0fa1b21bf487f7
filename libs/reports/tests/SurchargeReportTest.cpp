#include "ReportTestSupport.h"

#include <reports/SurchargeReport.h>

#include <actions/Variability.h>
#include <morrowfell/Units.h>
#include <surcharges/AreaSurcharge.h>
#include <surcharges/LineSurcharge.h>
#include <surcharges/PointSurcharge.h>
#include <surcharges/StripSurcharge.h>
#include <surcharges/UniformSurcharges.h>

using namespace Morrowfell;
using ReportTests::ExpectFields;

// Each kind's magnitude in its own dimension: a pressure, a line load or a point load.
TEST(SurchargeReport, MagnitudeAndExtentOfEachKind) {
  SurchargeReport report;
  CustomUniformSurcharge uniform("Plant", "");
  uniform.SetMagnitude(12.5 * SIUnits::kPa);
  uniform.SetVariability(Variability(Variability::Permanent));
  HighwaySurcharge highway("Road", "");
  highway.SetLoadingType(2);
  BuildingSurcharge building("Houses", "");
  building.SetNoOfStories(3);
  PerpLineSurcharge line("Wall load", "");
  line.SetMagnitude(25.0 * SIUnits::kN_per_m);
  PointSurcharge point("Crane pad", "");
  point.SetMagnitude(250.0 * SIUnits::kN);
  TriangularSurcharge triangle("Stockpile", "");
  triangle.SetMagnitude(40.0 * SIUnits::kPa);
  triangle.SetWidth(6.0 * SIUnits::m);
  triangle.SetPeakOffset(2.0 * SIUnits::m);
  AreaSurcharge area("Storage", "");
  area.SetMagnitude(15.0 * SIUnits::kPa);
  area.SetXWidth(4.0 * SIUnits::m);
  area.SetYWidth(2.5 * SIUnits::m);

  for (const Item* item :
       {static_cast<const Item*>(&uniform), static_cast<const Item*>(&highway), static_cast<const Item*>(&building),
        static_cast<const Item*>(&line), static_cast<const Item*>(&point), static_cast<const Item*>(&triangle),
        static_cast<const Item*>(&area)})
    EXPECT_EQ(item->Accept(report), 1);

  ExpectFields(report, "Plant",
               {{"type", "Custom Uniform Surcharge"}, {"variability", "Permanent"}, {"magnitude", "12.5 kPa"}});
  // HA and 45 units HB: 20 kPa
  ExpectFields(report, "Road",
               {{"loading", "HA and 45 units HB"}, {"magnitude", "20 kPa"}, {"variability", "Variable"}});
  // 10 kPa per storey
  ExpectFields(report, "Houses", {{"no_of_stories", "3"}, {"magnitude", "30 kPa"}, {"loading", ""}});
  ExpectFields(report, "Wall load",
               {{"type", "Perpendicular Line Surcharge"}, {"magnitude", "25 kN/m"}, {"width", ""}});
  ExpectFields(report, "Crane pad", {{"magnitude", "250 kN"}});
  ExpectFields(report, "Stockpile",
               {{"type", "Triangular Surcharge"}, {"magnitude", "40 kPa"}, {"width", "6 m"}, {"peak_offset", "2 m"}});
  ExpectFields(report, "Storage", {{"magnitude", "15 kPa"}, {"x_width", "4 m"}, {"y_width", "2.5 m"}, {"width", ""}});
}
