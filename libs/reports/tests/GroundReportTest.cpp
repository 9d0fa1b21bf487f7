#include "ReportTestSupport.h"

#include <reports/GroundReport.h>

#include <grounds/PlaneGround.h>
#include <grounds/SteppedGround.h>
#include <morrowfell/Units.h>

using namespace Morrowfell;
using ReportTests::ExpectFields;

TEST(GroundReport, PlaneAndSteppedGround) {
  GroundReport report;
  PlaneGround plane("Slope", "");
  plane.SetSlopeAngle(Angle(-12.5));
  plane.SetDepth(0.5 * SIUnits::m);
  SteppedGround stepped("Step", "");
  stepped.SetWidth(2.0 * SIUnits::m);
  stepped.SetHeight(1.5 * SIUnits::m);
  stepped.SetFlat(3.0 * SIUnits::m);

  EXPECT_EQ(static_cast<const Item&>(plane).Accept(report), 1);
  EXPECT_EQ(static_cast<const Item&>(stepped).Accept(report), 1);
  ExpectFields(report, "Slope",
               {{"type", "Plane Ground"}, {"slope_angle", "-12.5°"}, {"depth", "0.5 m"}, {"width", ""}});
  ExpectFields(
      report, "Step",
      {{"type", "Stepped Ground"}, {"width", "2 m"}, {"height", "1.5 m"}, {"flat", "3 m"}, {"slope_angle", ""}});
}
