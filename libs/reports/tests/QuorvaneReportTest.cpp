#include "ReportTestSupport.h"

#include <reports/QuorvaneReport.h>

#include <quorvane/Quorvane.h>

using namespace Morrowfell;
using ReportTests::ExpectFields;

// The factors at φ' = 30°: Annex D (Prandtl-Reissner) Nq = e^(π tan 30°) tan² 60° = 18.40,
// Nc = (Nq − 1) cot 30° = 30.14, Nγ = 2 (Nq − 1) tan 30° = 20.09; API RP 2A Nq = 20, Nc = 9, Nγ = 0.
TEST(QuorvaneReport, FactorsAtThirtyDegrees) {
  QuorvaneReport report;
  Eurocode7BearingCapacityFactors annexD("Annex D", "");
  APIRP2ABearingCapacityFactors api("API", "");
  CustomBearingCapacityFactors custom("Own", "");
  custom.SetNq(Quantity<0, 0, 0>(25.0));
  custom.SetNc(Quantity<0, 0, 0>(40.5));
  custom.SetNy(Quantity<0, 0, 0>(12.25));

  for (const Item* item :
       {static_cast<const Item*>(&annexD), static_cast<const Item*>(&api), static_cast<const Item*>(&custom)})
    EXPECT_EQ(item->Accept(report), 1);

  ExpectFields(report, "Annex D",
               {{"type", "EN 1997-1 Annex D"},
                {"description", annexD.Description()},
                {"nq_30", "18.4"},
                {"nc_30", "30.14"},
                {"ny_30", "20.09"}});
  ExpectFields(report, "API", {{"type", "API RP 2A"}, {"nq_30", "20"}, {"nc_30", "9"}, {"ny_30", "0"}});
  ExpectFields(report, "Own", {{"type", "User-defined"}, {"nq_30", "25"}, {"nc_30", "40.5"}, {"ny_30", "12.25"}});
}
