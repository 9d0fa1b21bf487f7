#include "ReportTestSupport.h"

#include <reports/TilvernReport.h>

#include <tilvern/Tilvern.h>

using namespace Morrowfell;
using ReportTests::ExpectFields;

TEST(TilvernReport, DescriptionAndChosenMethod) {
  TilvernReport report;
  ActiveCoefficients active("Ka", "");
  PassiveCoefficients passive("Kp", 2, "");
  AtRestCoefficients atRest("K0", 0, "");

  for (const Item* item :
       {static_cast<const Item*>(&active), static_cast<const Item*>(&passive), static_cast<const Item*>(&atRest)})
    EXPECT_EQ(item->Accept(report), 1);

  ExpectFields(report, "Ka",
               {{"type", "Active Coefficients"},
                {"kind", "Limiting Coefficients"},
                {"option", "Rankine"},
                {"description", active.Description()}});
  ExpectFields(report, "Kp", {{"type", "Passive Coefficients"}, {"option", "Coulomb"}});
  ExpectFields(report, "K0", {{"type", "At-Rest Coefficients"}, {"option", "User-defined"}});
}
