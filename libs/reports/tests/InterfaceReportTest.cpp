#include "ReportTestSupport.h"

#include <reports/InterfaceReport.h>

#include <interfaces/Interfaces.h>
#include <morrowfell/Units.h>

using namespace Morrowfell;
using ReportTests::ExpectFields;

TEST(InterfaceReport, DocumentRatiosAndValues) {
  InterfaceReport report;
  BS8002Interface document("BS 8002 wall", "");
  CustomInterfaceRatios ratios("Ratios", "");
  ratios.SetFrictionRatio(Quantity<0, 0, 0>(0.75));
  ratios.SetAdhesionRatio(Quantity<0, 0, 0>(0.4));
  ratios.SetUndrainedAdhesionRatio(Quantity<0, 0, 0>(0.45));
  ratios.SetFrictionLimit(Angle(25.0));
  ratios.SetAdhesionLimit(40.0 * SIUnits::kPa);
  ratios.SetUndrainedAdhesionLimit(60.0 * SIUnits::kPa);
  CustomInterfaceValues values("Values", "");
  values.SetFriction(Angle(18.0));
  values.SetAdhesion(5.0 * SIUnits::kPa);
  values.SetUndrainedAdhesion(22.5 * SIUnits::kPa);

  for (const Item* item :
       {static_cast<const Item*>(&document), static_cast<const Item*>(&ratios), static_cast<const Item*>(&values)})
    EXPECT_EQ(item->Accept(report), 1);

  ExpectFields(report, "BS 8002 wall",
               {{"type", "BS 8002 Interface"}, {"description", document.Description()}, {"friction_ratio", ""}});
  EXPECT_FALSE(report.GetDisplayText("BS 8002 wall", "description").empty());
  ExpectFields(report, "Ratios",
               {{"type", "Custom Interface Ratios"},
                {"friction_ratio", "0.75"},
                {"adhesion_ratio", "0.4"},
                {"undrained_adhesion_ratio", "0.45"},
                {"friction_limit", "25°"},
                {"adhesion_limit", "40 kPa"},
                {"undrained_adhesion_limit", "60 kPa"},
                {"friction", ""}});
  ExpectFields(report, "Values",
               {{"type", "Custom Interface Values"},
                {"friction", "18°"},
                {"adhesion", "5 kPa"},
                {"undrained_adhesion", "22.5 kPa"},
                {"friction_ratio", ""}});
}
