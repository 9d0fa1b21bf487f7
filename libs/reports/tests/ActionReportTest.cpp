#include "ReportTestSupport.h"

#include <reports/ActionReport.h>

#include <actions/CombinationOfActions.h>
#include <actions/ForceAction.h>
#include <actions/MomentAction.h>
#include <actions/Variability.h>
#include <morrowfell/Units.h>

using namespace Morrowfell;
using ReportTests::ExpectFields;

TEST(ActionReport, ForcesMomentsAndTheirCombination) {
  ActionReport report;
  auto force = std::make_shared<ForceAction>("F1", "column load");
  force->SetF(3.0 * SIUnits::kN, 4.0 * SIUnits::kN, 12.0 * SIUnits::kN);
  force->SetVariability(Variability(Variability::Permanent));
  auto moment = std::make_shared<MomentAction>("M1", "");
  moment->SetM(Quantity<1, 2, -2>(), 100.0 * SIUnits::kNm, Quantity<1, 2, -2>());
  CombinationOfActions combination("C1", "");
  combination.AddAction(force);
  combination.AddAction(moment);

  EXPECT_EQ(static_cast<const Item&>(*force).Accept(report), 1);
  EXPECT_EQ(static_cast<const Item&>(*moment).Accept(report), 1);
  EXPECT_EQ(static_cast<const Item&>(combination).Accept(report), 1);

  // |F| = sqrt(3² + 4² + 12²) = 13
  ExpectFields(report, "F1",
               {{"type", "Force"},
                {"notes", "column load"},
                {"variability", "Permanent"},
                {"fx", "3 kN"},
                {"fy", "4 kN"},
                {"fz", "12 kN"},
                {"mx", "0 kNm"},
                {"my", "0 kNm"},
                {"mz", "0 kNm"},
                {"f", "13 kN"},
                {"m", "0 kNm"},
                {"depth", "0 m"}});
  ExpectFields(report, "M1",
               {{"type", "Moment"}, {"variability", "Variable"}, {"my", "100 kNm"}, {"m", "100 kNm"}, {"f", "0 kN"}});
  // Both members act at the combination's own point, so their moments add without lever arms.
  ExpectFields(report, "C1",
               {{"type", "Combination of Actions"},
                {"variability", "-"},
                {"actions", "F1, M1"},
                {"no_of_actions", "2"},
                {"fz", "12 kN"},
                {"my", "100 kNm"},
                {"f", "13 kN"},
                {"m", "100 kNm"}});
}

TEST(ActionReport, EmptyCombination) {
  ActionReport report;
  CombinationOfActions combination("Nothing", "");
  static_cast<const Item&>(combination).Accept(report);
  ExpectFields(report, "Nothing", {{"actions", ""}, {"no_of_actions", "0"}, {"f", "0 kN"}});
}
