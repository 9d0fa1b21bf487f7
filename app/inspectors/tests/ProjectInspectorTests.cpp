// The project inspector: the site, party and amendment rows in their own category, the fixed role and
// revision lists, addresses of several lines and the amendment's date.

#include "InspectorFixture.h"

#include <project/Amendment.h>
#include <project/ConstructionSite.h>
#include <project/Party.h>

#include <QDate>

namespace Morrowfell::Testing {
namespace {

using Strings = std::vector<std::string>;

// Expected top-level order for both the site and the party.
const Strings top{"General", "Project Information", "Design Properties", "Units", "More Information"};

class ProjectInspectorTest : public InspectorFixture {};

TEST_F(ProjectInspectorTest, SiteShowsDescriptionIdentifierAndAddress) {
  auto site = Add(std::make_shared<ConstructionSite>("Site", ""));
  Select(site);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(TopLevel(), top);
  EXPECT_EQ(Captions("Project Information"), (Strings{"Description", "Project ID", "Address"}));
  // The line breaks must survive in both directions, into the item's address and back into the
  // displayed text.
  EXPECT_TRUE(Write(Row("Project Information", "Address"), "1 Quay Street\nHarbourtown\nHT1 2AB"));
  EXPECT_EQ(site->GetAddress().str(), "1 Quay Street\nHarbourtown\nHT1 2AB");
  EXPECT_EQ(Shown(Row("Project Information", "Address")), "1 Quay Street\nHarbourtown\nHT1 2AB");
  EXPECT_TRUE(Write(Row("Project Information", "Project ID"), "P-1024"));
  EXPECT_EQ(site->ProjectID(), "P-1024");
  EXPECT_TRUE(Write(Row("Project Information", "Description"), "Warehouse extension"));
  EXPECT_EQ(site->Description(), "Warehouse extension");
  // Shows that the three accepted edits raised nothing, so the single message counted below comes
  // from the refused identifier.
  EXPECT_TRUE(messages.empty());
  // An identifier of several lines is refused with the site's own message.
  Write(Row("Project Information", "Project ID"), "P-1\nP-2");
  EXPECT_EQ(site->ProjectID(), "P-1024");
  // Stops the test here if the count is wrong, since the next line reads the first element.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].severity, Message::error);
}

TEST_F(ProjectInspectorTest, PartyChoosesOneOfFiveRoles) {
  auto party = Add(std::make_shared<Party>("Acme", ""));
  Select(party);
  EXPECT_EQ(TopLevel(), top);
  EXPECT_EQ(Captions("Project Information"), (Strings{"Role", "Address"}));
  // The same row pointer serves both writes. Settle is not called in between, so no rebuild the
  // grid has put off is run by the test while the pointer is in use.
  GridRow* role = Row("Project Information", "Role");
  EXPECT_EQ(Options(role), (QStringList{"Client", "Consultant", "Engineer", "Contractor", "Other"}));
  EXPECT_TRUE(Write(role, "Contractor"));
  EXPECT_EQ(party->RoleName(), "Contractor");
  // A name outside the five options must leave the earlier role in place and raise one message.
  Write(role, "Landlord");
  EXPECT_EQ(party->RoleName(), "Contractor");
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(ProjectInspectorTest, AmendmentRevisionIsABlankOrALetterAndTheDateHasNoTime) {
  auto amendment = Add(std::make_shared<Amendment>("Rev", ""));
  Select(amendment);
  EXPECT_EQ(Captions("Project Information"), (Strings{"Revision", "Description", "Made by", "Date"}));
  GridRow* revision = Row("Project Information", "Revision");
  const QStringList options = Options(revision);
  // One blank and 26 letters. The test stops on another size, because the lines below index into
  // the list.
  ASSERT_EQ(options.size(), 27);
  EXPECT_EQ(options.front(), " ");
  EXPECT_EQ(options[1], "A");
  EXPECT_EQ(options.back(), "Z");

  EXPECT_TRUE(Write(revision, "C"));
  EXPECT_EQ(amendment->Revision(), 'C');
  // The blank revision is a space character, a valid option that differs from the empty string
  // tried below.
  EXPECT_TRUE(Write(revision, " "));
  EXPECT_EQ(amendment->Revision(), ' ');
  EXPECT_EQ(Shown(revision), " ");
  // An empty choice is no revision: refused, the blank kept.
  Write(revision, "");
  EXPECT_EQ(amendment->Revision(), ' ');
  EXPECT_EQ(messages.size(), 1u);
  // Forgets the expected refusal, so the final check covers only the edits that follow.
  messages.clear();

  EXPECT_TRUE(Write(Row("Project Information", "Made by"), "J. Smith"));
  EXPECT_EQ(amendment->MadeBy(), "J. Smith");
  // The date is checked on both sides: as the calendar date the amendment holds, and as the QDate
  // the model returns for editing.
  EXPECT_TRUE(Write(Row("Project Information", "Date"), QDate(2026, 3, 14)));
  EXPECT_EQ(amendment->Date(), Amendment::Date_t(std::chrono::year(2026), std::chrono::month(3), std::chrono::day(14)));
  EXPECT_EQ(grid->Model()->IndexOf(Row("Project Information", "Date"), 1).data(Qt::EditRole).toDate(),
            QDate(2026, 3, 14));
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace Morrowfell::Testing
