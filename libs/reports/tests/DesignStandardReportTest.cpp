#include "ReportTestSupport.h"

#include <reports/DesignStandardReport.h>

#include <standards/EN1997.h>
#include <standards/ENV1997.h>
#include <standards/OtherStandards.h>
#include <standards/WorkingStressStandards.h>

using namespace Morrowfell;
using ReportTests::ExpectFields;

namespace {
const auto spread = DesignStandard::StructureType::SpreadFoundations;
}

TEST(DesignStandardReport, PartialFactorsOfThePersistentSituation) {
  DesignStandardReport report;
  EN1997 en("EC7", spread, EN1997::LimitState::GEO, 1u, 2u, "");
  ENV1997 env("ENV", spread, ENV1997::DesignCase::C, "");
  BS8004 bs("BS 8004", "");
  CP2 cp("Old code", "");

  for (const Item* item : {static_cast<const Item*>(&en), static_cast<const Item*>(&env), static_cast<const Item*>(&bs),
                           static_cast<const Item*>(&cp)})
    EXPECT_EQ(item->Accept(report), 1);

  // Design Approach 1, Combination 2: sets A2 and M2.
  ExpectFields(report, "EC7",
               {{"type", "EN 1997-1"},
                {"description", "Eurocode 7: Geotechnical design – Part 1: General rules (recommended values)"},
                {"description2", "CEN"},
                {"number", "2004"},
                {"gamma_g", "1"},
                {"gamma_q", "1.3"},
                {"gamma_phi", "1.25"},
                {"gamma_c", "1.25"},
                {"gamma_cu", "1.4"},
                {"limit_state", "GEO (ground)"},
                {"design_approach", "Design Approach 1"},
                {"combination", "Combination 2 (A2 + M2 + R1)"},
                {"design_case", "-"}});
  ExpectFields(report, "ENV",
               {{"number", "1994"},
                {"gamma_g", "1"},
                {"gamma_q", "1.3"},
                {"gamma_phi", "1.25"},
                {"gamma_c", "1.6"},
                {"gamma_cu", "1.4"},
                {"design_case", "Case C"},
                {"limit_state", "-"},
                {"combination", "-"}});
  ExpectFields(report, "BS 8004",
               {{"number", "1986"},
                {"gamma_g", "1"},
                {"gamma_q", "1"},
                {"gamma_phi", "1"},
                {"gamma_c", "1"},
                {"gamma_cu", "1"},
                {"design_case", "-"}});
  ExpectFields(report, "Old code", {{"type", "CP 2"}, {"number", "1951"}, {"gamma_q", "1"}, {"limit_state", "-"}});
}

// A standard of the EN 1997 family without a slot of its own is recorded as an EN 1997.
TEST(DesignStandardReport, CustomEN1997RecordedThroughItsBase) {
  DesignStandardReport report;
  CustomEN1997 custom("Own factors", spread, EN1997::LimitState::GEO, 1u, "");
  EXPECT_EQ(static_cast<const Item&>(custom).Accept(report), 1);
  ExpectFields(report, "Own factors",
               {{"type", "Custom EN 1997-1"},
                {"combination", "Combination 1 (A1 + M1 + R1)"},
                {"gamma_g", "1.35"},
                {"gamma_q", "1.5"},
                {"gamma_phi", "1"}});
}
