#include "ReportTestSupport.h"

#include <reports/AlgorithmReport.h>

#include <algorithms/AlphaAlgorithm.h>
#include <algorithms/ReesePYCurve.h>
#include <algorithms/WallFriction.h>

using namespace Morrowfell;
using ReportTests::ExpectFields;

TEST(AlgorithmReport, DescriptionAndChosenMethod) {
  AlgorithmReport report;
  AlphaAlgorithm alpha("Alpha", 1, "");
  WallFriction friction("Precast", 2, true, "");
  ReesePYCurve curves("Reese", "");

  for (const Item* item :
       {static_cast<const Item*>(&alpha), static_cast<const Item*>(&friction), static_cast<const Item*>(&curves)})
    EXPECT_EQ(item->Accept(report), 1);

  ExpectFields(report, "Alpha",
               {{"type", "Adhesion Factor"}, {"option", "API RP 2A (1987)"}, {"description", alpha.Description()}});
  ExpectFields(report, "Precast", {{"type", "Wall Friction"}, {"option", "δ = ⅔φ' (precast concrete or steel)"}});
  // A choice of curves has no methods to choose among.
  ExpectFields(report, "Reese", {{"type", "Reese P-Y Curve"}, {"option", "-"}, {"description", curves.Description()}});
  EXPECT_FALSE(report.GetDisplayText("Reese", "description").empty());
}

TEST(AlgorithmReport, UserDefinedMethod) {
  AlgorithmReport report;
  AlphaAlgorithm alpha("Own alpha", 1, "");
  alpha.SetCustomAlpha(Quantity<0, 0, 0>(0.45));
  static_cast<const Item&>(alpha).Accept(report);
  EXPECT_EQ(report.GetDisplayText("Own alpha", "option"), "User-defined");
}
