#include "ReportTestSupport.h"

#include <reports/ProjectInfoReport.h>

#include <morrowfell/Address.h>
#include <project/Amendment.h>
#include <project/ConstructionSite.h>
#include <project/Party.h>

using namespace Morrowfell;
using ReportTests::ExpectFields;

TEST(ProjectInfoReport, SitePartyAndAmendment) {
  ProjectInfoReport report;
  ConstructionSite site("Harbour", "");
  site.SetDescription("North quay extension");
  site.SetProjectID("H-12");
  site.SetAddress(Address("1 Quay Road\nPortlow"));
  Party party("Smith Associates", "");
  party.SetRole(2);
  party.SetAddress(Address("2 High Street"));
  Amendment amendment("First issue", "");
  amendment.SetRevision('A');
  amendment.SetMadeBy("J. Brown");
  amendment.SetDate(std::chrono::year(2024) / 3 / 5);

  for (const Item* item :
       {static_cast<const Item*>(&site), static_cast<const Item*>(&party), static_cast<const Item*>(&amendment)})
    EXPECT_EQ(item->Accept(report), 1);

  ExpectFields(report, "Harbour",
               {{"type", "Construction Site"},
                {"kind", "Project Information"},
                {"description", "North quay extension"},
                {"project_id", "H-12"},
                {"address", "1 Quay Road\nPortlow"}});
  ExpectFields(
      report, "Smith Associates",
      {{"type", "Party"}, {"role", "Engineer"}, {"role_code", "2"}, {"address", "2 High Street"}, {"description", ""}});
  ExpectFields(report, "First issue",
               {{"type", "Amendment"}, {"revision", "A"}, {"made_by", "J. Brown"}, {"date", "2024-03-05"}});
}
