/*
 * Runs one DocumentReport over whole documents and over a single item. Visiting a document walks
 * its items in the order they were added and records display text that is later looked up by item
 * name and field, so two items of one name share a slot. The header getters take the document
 * itself and work without an earlier visit, which is why some tests use a const report.
 */
#include <corvale/Document.h>
#include <corvale/DocumentReport.h>
#include <corvale/Stage.h>
#include <corvale/Validation.h>

#include <project/Amendment.h>
#include <project/ConstructionSite.h>
#include <project/Party.h>
#include <soils/Clay.h>
#include <soils/Sand.h>
#include <vizerive/PadFooting.h>

#include <gtest/gtest.h>

namespace Morrowfell::Corvale {
namespace {

std::shared_ptr<Party> MakeParty(const std::string& name, std::uint8_t role) {
  auto party = std::make_shared<Party>(name, "");
  party->SetRole(role);
  return party;
}

TEST(DocumentReport, AnEmptyDocumentGivesOneAndEmptyHeaderValues) {
  const auto document = std::make_shared<Document>();
  DocumentReport report;
  EXPECT_EQ(report.Visit(*document), 1);
  EXPECT_EQ(report.Client(*document), "");
  EXPECT_EQ(report.Engineer(*document), "");
  EXPECT_EQ(report.Site(*document), "");
  EXPECT_EQ(report.ProjectID(*document), "");
  EXPECT_EQ(report.MadeBy(*document), "");
  // The revision is a single character, so a missing one reads as '-' where the text getters give
  // an empty string.
  EXPECT_EQ(report.Revision(*document), '-');
}

TEST(DocumentReport, EveryItemReachesTheReportOfItsFamilyInTheDocumentsOrder) {
  const auto document = std::make_shared<Document>();
  const auto stage = std::make_shared<Stage>("S1", true, "");
  const auto pad = std::make_shared<PadFooting>("P1", "");
  // The validation gets an empty weak pointer for its design standard, so the visit has to manage
  // without one.
  const auto validation = std::make_shared<Validation>("V1", stage, std::weak_ptr<DesignStandard>(), "");
  const auto sand = std::make_shared<Sand>("Sand 1");
  // Two items of one name: the later visit replaces what the earlier one recorded.
  const auto party = MakeParty("X", Party::client);
  const auto clay = std::make_shared<Clay>("X");
  // The later check of the stage's "elements" text means nothing unless the pad went in, so a
  // failure stops the test here.
  ASSERT_TRUE(stage->InsertElement(pad));
  for (const std::shared_ptr<Item>& item :
       std::vector<std::shared_ptr<Item>>{pad, validation, sand, stage, party, clay}) {
    // The order counts: the clay is added after the party, and that decides what the name "X"
    // holds at the end.
    document->AddItem(item);
  }

  DocumentReport report;
  EXPECT_EQ(report.Visit(*document), 1);

  // Items without a family visit get the common fields, and the walk goes on after them.
  EXPECT_EQ(report.GetDisplayText("P1", "name"), "P1");
  EXPECT_EQ(report.GetDisplayText("P1", "type"), pad->Type());
  EXPECT_EQ(report.GetDisplayText("V1", "type"), "Validation");
  // The soil reached the soil report, the stage the scenario report.
  EXPECT_NE(report.GetDisplayText("Sand 1", "dry_weight"), "");
  EXPECT_EQ(report.GetDisplayText("S1", "elements"), "P1");
  // The clay came after the party.
  EXPECT_EQ(report.GetDisplayText("X", "type"), clay->Type());
  // An empty role shows that the party's whole record went, not just the fields both items have. A
  // merged record would still show the role.
  EXPECT_EQ(report.GetDisplayText("X", "role"), "");
  EXPECT_NE(report.GetDisplayText("X", "cu_min"), "");
}

TEST(DocumentReport, ForwardsADirectVisitToTheFamilyReport) {
  const Sand sand("Sand 1");
  DocumentReport report;
  EXPECT_EQ(report.Visit(sand), 1);
  EXPECT_NE(report.GetDisplayText("Sand 1", "dry_weight"), "");
}

TEST(DocumentReport, HeaderValuesComeFromTheFirstMatchingItems) {
  const auto document = std::make_shared<Document>();
  auto first_site = std::make_shared<ConstructionSite>("Quay", "");
  first_site->SetProjectID("P-101");
  auto second_site = std::make_shared<ConstructionSite>("Yard", "");
  second_site->SetProjectID("P-202");
  auto first_amendment = std::make_shared<Amendment>("A", "");
  first_amendment->SetMadeBy("J. Smith");
  first_amendment->SetRevision('C');
  auto second_amendment = std::make_shared<Amendment>("B", "");
  second_amendment->SetMadeBy("K. Jones");
  second_amendment->SetRevision('D');
  // The consultant comes first and must be passed over for the client. Later items of each kind
  // carry different values, so taking the last match would give "Second owner" or 'D'.
  for (const std::shared_ptr<Item>& item : std::vector<std::shared_ptr<Item>>{
           MakeParty("Consultant", Party::consultant), MakeParty("Owner", Party::client), first_site,
           MakeParty("Designer", Party::engineer), MakeParty("Second owner", Party::client), first_amendment,
           second_site, MakeParty("Second designer", Party::engineer), second_amendment}) {
    document->AddItem(item);
  }

  const DocumentReport report;
  EXPECT_EQ(report.Client(*document), "Owner");
  EXPECT_EQ(report.Engineer(*document), "Designer");
  EXPECT_EQ(report.Site(*document), "Quay");
  // The project ID comes from the same first site as the name, so "Quay" goes with "P-101", not
  // "P-202".
  EXPECT_EQ(report.ProjectID(*document), "P-101");
  EXPECT_EQ(report.MadeBy(*document), "J. Smith");
  EXPECT_EQ(report.Revision(*document), 'C');
}

TEST(DocumentReport, APartyOfAnotherRoleIsNeitherClientNorEngineer) {
  const auto document = std::make_shared<Document>();
  document->AddItem(MakeParty("Consultant", Party::consultant));
  const DocumentReport report;
  // A document with parties but no matching role answers just as an empty one does.
  EXPECT_EQ(report.Client(*document), "");
  EXPECT_EQ(report.Engineer(*document), "");
}

}  // namespace
}  // namespace Morrowfell::Corvale
