/*
 * Exercises the setters, copying, visitor dispatch and resources of the project items. The refusal
 * tests share one pattern: store a valid value, try a bad one, compare the exact message, then
 * check that the first value is still there. The expected messages are the real texts of the
 * library, so rewording a text in its string table also means changing it here.
 */
#include <project/Amendment.h>
#include <project/ConstructionSite.h>
#include <project/Party.h>
#include <project/ProjectDLL.h>

#include <platform/Error.h>

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using namespace Morrowfell;
using namespace std::chrono;

// The cases sit on both sides of the limit, 40 and 41 characters, and try each of the two
// line-break characters separately.
TEST(ConstructionSite, ProjectIdOfOneLineUpToFortyCharacters) {
  const struct {
    std::string id;
    bool accepted;
  } cases[] = {
      {"", true},
      {std::string(40, 'X'), true},
      {std::string(41, 'X'), false},
      {"P-2026/001", true},
      {"two\nlines", false},
      {"carriage\rreturn", false},
      // Forty characters of two bytes each: counted as characters, not bytes.
      {[] {
         std::string s;
         // Each pass appends one "é", so the text ends with 80 bytes, twice the limit if bytes
         // were counted.
         for (int i = 0; i < 40; ++i) s += "\xc3\xa9";
         return s;
       }(),
       true},
  };
  for (const auto& c : cases) {
    ConstructionSite site("Site 1", "");
    // A known earlier value shows whether a refused call has altered the identifier.
    site.SetProjectID("OLD");
    if (c.accepted) {
      EXPECT_NO_THROW(site.SetProjectID(c.id)) << c.id;
      EXPECT_EQ(site.ProjectID(), c.id);
    } else {
      try {
        site.SetProjectID(c.id);
        // ADD_FAILURE records the failure without leaving the test, so the remaining cases still
        // run.
        ADD_FAILURE() << "accepted " << c.id;
      } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "The project ID of 'Site 1' must be one line of at most 40 characters");
      }
      EXPECT_EQ(site.ProjectID(), "OLD");
    }
  }
}

TEST(ConstructionSite, DescriptionAndAddressTakeAnyText) {
  ConstructionSite site("S", "");
  site.SetDescription("Line one\nLine two");
  EXPECT_EQ(site.Description(), "Line one\nLine two");
  site.SetAddress(Address("1 High Street\nTown"));
  EXPECT_EQ(site.GetAddress().str(), "1 High Street\nTown");
}

// The steps build on each other: the swap moves the values of A into b, and the clone and the
// final Copy then take them from there.
TEST(ConstructionSite, CopyCloneSwapAndCopyFrom) {
  ConstructionSite a("A", "notes a");
  a.SetDescription("desc a");
  a.SetProjectID("ID-A");
  a.SetAddress(Address("addr a"));

  const ConstructionSite copy(a);
  EXPECT_EQ(copy.Name(), "A");
  EXPECT_EQ(copy.Notes(), "notes a");
  EXPECT_EQ(copy.Description(), "desc a");
  EXPECT_EQ(copy.ProjectID(), "ID-A");
  EXPECT_EQ(copy.GetAddress().str(), "addr a");

  ConstructionSite b("B", "notes b");
  b.SetProjectID("ID-B");
  // The swap must cover the fields of every level: the name from Item, the description from
  // ProjectInfo and the identifier from the site itself.
  a.Swap(b);
  EXPECT_EQ(a.Name(), "B");
  EXPECT_EQ(a.ProjectID(), "ID-B");
  EXPECT_EQ(a.Description(), "");
  EXPECT_EQ(b.Name(), "A");
  EXPECT_EQ(b.Description(), "desc a");
  EXPECT_EQ(b.GetAddress().str(), "addr a");

  std::unique_ptr<Item> clone(b.Clone());
  // Clone returns a plain Item pointer, so the cast proves that the copy kept its full type and
  // was not sliced.
  auto* site = dynamic_cast<ConstructionSite*>(clone.get());
  ASSERT_NE(site, nullptr);
  EXPECT_EQ(site->ProjectID(), "ID-A");

  a.Copy(b);
  EXPECT_EQ(a.Name(), "A");
  EXPECT_EQ(a.ProjectID(), "ID-A");
  const Party party("P", "");
  // A source of another class has no site fields to give, and Copy reports this with
  // std::bad_cast.
  EXPECT_THROW(a.Copy(party), std::bad_cast);
}

// The array is indexed by role code, so it checks the order of the texts as well as their wording.
// Each direction gets its own party, so that an error in one cannot hide an error in the other.
TEST(Party, RoleNamesRoundTripForEveryCode) {
  const char* names[] = {"Client", "Consultant", "Engineer", "Contractor", "Other"};
  for (std::uint8_t code = 0; code <= 4; ++code) {
    Party party("P", "");
    party.SetRole(code);
    EXPECT_EQ(party.RoleName(), names[code]);
    Party other("Q", "");
    other.SetRoleName(names[code]);
    EXPECT_EQ(other.Role(), code);
  }
  EXPECT_EQ(Party("P", "").Role(), 0);
}

// "client" differs from the real name only in its capital, which shows that the comparison is
// case-sensitive.
TEST(Party, UnknownRoleNameAndCodeAreRefusedAndTheRoleKept) {
  Party party("P", "");
  party.SetRole(Party::engineer);
  for (const char* name : {"client", "Architect", ""}) {
    try {
      party.SetRoleName(name);
      ADD_FAILURE() << "accepted " << name;
    } catch (const Error& e) {
      EXPECT_EQ(std::string(e.what()), "'" + std::string(name) + "' is not a role of a party");
    }
    EXPECT_EQ(party.Role(), Party::engineer);
  }
  try {
    // 5 is the first code past the last role, and 255 below is the largest a byte can hold. The
    // message must show the digit 5, which it would not if the code were printed as a character.
    party.SetRole(5);
    FAIL() << "accepted 5";
  } catch (const OutOfRangeError& e) {
    EXPECT_EQ(std::string(e.what()), "A role code must be >= 0 and <= 4. Value entered = 5");
  }
  EXPECT_THROW(party.SetRole(255), OutOfRangeError);
  EXPECT_EQ(party.Role(), Party::engineer);
}

TEST(Party, CopyAndSwap) {
  Party a("A", "");
  a.SetRole(Party::contractor);
  a.SetAddress(Address("yard"));
  Party b(a);
  EXPECT_EQ(b.Role(), Party::contractor);
  EXPECT_EQ(b.GetAddress().str(), "yard");
  Party c("C", "");
  // The contractor role passes from a to c here and comes back by the assignment below, which
  // brings the name "A" with it.
  c.Swap(a);
  EXPECT_EQ(c.Role(), Party::contractor);
  EXPECT_EQ(a.Role(), Party::client);
  EXPECT_EQ(a.Name(), "C");
  a = c;
  EXPECT_EQ(a.Name(), "A");
  EXPECT_EQ(a.Role(), Party::contractor);
}

TEST(Amendment, RevisionIsABlankOrACapitalLetter) {
  const std::string options = " ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (char c : options) {
    Amendment amendment("A", "");
    EXPECT_NO_THROW(amendment.SetRevision(c)) << c;
    EXPECT_EQ(amendment.Revision(), c);
  }
  const struct {
    char c;
    // '@' and '[' are the ASCII neighbours of 'A' and 'Z', so they catch a range that is one too
    // wide. The last three cannot be printed as they are and must appear as an escape of four
    // visible characters.
    const char* shown;
  } refused[] = {{'a', "a"}, {'1', "1"}, {'@', "@"}, {'[', "["}, {'\0', "\\x00"}, {'\n', "\\x0A"}, {'\xE9', "\\xE9"}};
  for (const auto& [c, shown] : refused) {
    Amendment amendment("A", "");
    amendment.SetRevision('C');
    try {
      amendment.SetRevision(c);
      ADD_FAILURE() << "accepted " << int(c);
    } catch (const Error& e) {
      EXPECT_EQ(std::string(e.what()),
                "A revision must be a blank or a capital letter A to Z. Value entered = '" + std::string(shown) + "'");
    }
    EXPECT_EQ(amendment.Revision(), 'C');
  }
  EXPECT_EQ(Amendment("A", "").Revision(), ' ');
}

TEST(Amendment, AuthorOfOneLineUpToFortyCharacters) {
  Amendment amendment("A", "");
  amendment.SetMadeBy(std::string(40, 'j'));
  EXPECT_EQ(amendment.MadeBy(), std::string(40, 'j'));
  // One text breaks the length rule alone and the other the line rule alone, so neither test can
  // stand in for the other.
  for (const std::string& bad : {std::string(41, 'j'), std::string("J.\nSmith")}) {
    try {
      amendment.SetMadeBy(bad);
      ADD_FAILURE() << "accepted";
    } catch (const Error& e) {
      EXPECT_EQ(std::string(e.what()), "The author of an amendment must be one line of at most 40 characters");
    }
    EXPECT_EQ(amendment.MadeBy(), std::string(40, 'j'));
  }
}

// The two limits are accepted and the days just outside them refused. 29 February passes in the
// leap year 2024 but not in 2023. A month of 13 can be constructed, since the calendar types store
// such values unchecked, and the message must repeat it as entered.
TEST(Amendment, DatesFrom1900To2200) {
  const struct {
    year_month_day date;
    bool accepted;
    const char* shown;
  } cases[] = {
      {1900y / January / 1d, true, ""},
      {2200y / December / 31d, true, ""},
      {2024y / February / 29d, true, ""},
      {1899y / December / 31d, false, "The date 1899-12-31 is not a valid date between 1900 and 2200"},
      {2201y / January / 1d, false, "The date 2201-01-01 is not a valid date between 1900 and 2200"},
      {2023y / February / 29d, false, "The date 2023-02-29 is not a valid date between 1900 and 2200"},
      {2023y / month(13) / 1d, false, "The date 2023-13-01 is not a valid date between 1900 and 2200"},
  };
  for (const auto& c : cases) {
    Amendment amendment("A", "");
    amendment.SetDate(2000y / June / 15d);
    if (c.accepted) {
      EXPECT_NO_THROW(amendment.SetDate(c.date));
      EXPECT_EQ(amendment.Date(), c.date);
    } else {
      try {
        amendment.SetDate(c.date);
        ADD_FAILURE() << "accepted " << c.shown;
      } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), c.shown);
      }
      EXPECT_EQ(amendment.Date(), 2000y / June / 15d);
    }
  }
}

TEST(Amendment, NewAmendmentIsDatedToday) {
  // The clock is read before the amendment is made, so if midnight falls between, the amendment
  // carries the later day.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const Amendment amendment("A", "");
  const year_month_day date = amendment.Date();
  // Allow for midnight passing between the two readings.
  const year_month_day today{year(local.tm_year + 1900), month(local.tm_mon + 1), day(local.tm_mday)};
  // Adding a day to sys_days carries over the end of a month, so 31 January is followed by 1
  // February.
  EXPECT_TRUE(date == today || sys_days(date) == sys_days(today) + days(1));
}

TEST(Amendment, CopyAndSwap) {
  Amendment a("A", "");
  a.SetRevision('B');
  a.SetMadeBy("JS");
  a.SetDate(2010y / February / 25d);
  a.SetDescription("second issue");
  Amendment b(a);
  EXPECT_EQ(b.Revision(), 'B');
  EXPECT_EQ(b.MadeBy(), "JS");
  EXPECT_EQ(b.Date(), 2010y / February / 25d);
  EXPECT_EQ(b.Description(), "second issue");
  Amendment c("C", "");
  c.SetDate(2001y / January / 1d);
  // Amendment c has only its date set, so afterwards a must show the blank revision of a new
  // amendment, which proves that defaults are swapped too.
  c.Swap(a);
  EXPECT_EQ(a.Name(), "C");
  EXPECT_EQ(a.Revision(), ' ');
  EXPECT_EQ(a.Date(), 2001y / January / 1d);
  EXPECT_EQ(c.MadeBy(), "JS");
}

namespace {

// Notes the order in which the handlers are called. The value of own is what the three handlers
// for the item classes return: with 1 the dispatch ends there, with 0 it goes on to the
// ProjectInfo handler.
struct Recorder : Visitor<ConstructionSite>, Visitor<Party>, Visitor<Amendment>, Visitor<ProjectInfo> {
  std::vector<std::string> calls;
  int own = 1;
  int Visit(ConstructionSite&) override {
    calls.push_back("site");
    return own;
  }
  int Visit(Party&) override {
    calls.push_back("party");
    return own;
  }
  int Visit(Amendment&) override {
    calls.push_back("amendment");
    return own;
  }
  int Visit(ProjectInfo&) override {
    calls.push_back("info");
    return 1;
  }
};

// Handles only the shared base class, and only const items, so an amendment can reach it solely
// through the fallback.
struct InfoOnly : Visitor<const ProjectInfo> {
  int Visit(const ProjectInfo&) override { return 1; }
};

}  // namespace

TEST(ProjectInfoDispatch, OwnClassThenProjectInfo) {
  ConstructionSite site("S", "");
  Party party("P", "");
  Amendment amendment("A", "");
  Recorder first;
  for (Item* item : std::vector<Item*>{&site, &party, &amendment}) {
    EXPECT_EQ(item->Accept(first), 1);
  }
  EXPECT_EQ(first.calls, (std::vector<std::string>{"site", "party", "amendment"}));

  Recorder second;
  // With 0 from the party's own handler, the result 1 must come from the ProjectInfo handler, and
  // both calls are recorded in that order.
  second.own = 0;
  EXPECT_EQ(static_cast<Item&>(party).Accept(second), 1);
  EXPECT_EQ(second.calls, (std::vector<std::string>{"party", "info"}));

  InfoOnly info;
  const Item& constant = amendment;
  EXPECT_EQ(constant.Accept(info), 1);
  EXPECT_EQ(static_cast<Item&>(site).Accept(info), 0);  // a const visitor does not visit a non-const item
}

TEST(ProjectInfo, TextsPicturesAndCategory) {
  ConstructionSite site("S", "");
  Party party("P", "");
  Amendment amendment("A", "");
  EXPECT_EQ(site.Type(), "Construction Site");
  EXPECT_EQ(site.DefaultName(), "Site");
  EXPECT_EQ(party.Type(), "Party");
  EXPECT_EQ(amendment.Type(), "Amendment");
  // Going through the base pointer checks the virtual overrides of each class. The items are newly
  // made, so IsValid also confirms that the default values pass their own tests.
  for (const ProjectInfo* info : std::vector<const ProjectInfo*>{&site, &party, &amendment}) {
    EXPECT_EQ(info->Kind(), "Project Information");
    EXPECT_EQ(info->Category(), info->Kind());
    for (bool large : {false, true}) {
      EXPECT_TRUE(info->TypeImage(large).Load().has_value());
      EXPECT_TRUE(info->KindImage(large).Load().has_value());
    }
    EXPECT_TRUE(info->DroppingCursor().Load().has_value());
    EXPECT_TRUE(info->CopyingCursor().Load().has_value());
    EXPECT_TRUE(info->IsValid());
  }
}

// Numbers 2011 to 2014 have no enumerator, because the role texts are reached as first_role plus a
// code; a gap there would show up only when that role is used.
TEST(ProjectDLL, EveryTextTheProgramLoadsIsPresent) {
  const Module& module = ProjectDLL::Instance();
  for (int id : {2000, 2001, 2002, 2003, 2004, 2008, 2009, 2010, 2011, 2012, 2013, 2014,
                 2015, 2016, 2017, 2018, 2019, 2030, 2031, 2032, 2033, 2034, 2035}) {
    EXPECT_TRUE(module.HasString(id)) << id;
  }
  // The prototype's factory name is the site's type.
  EXPECT_EQ(module.LoadString(2001), ConstructionSite("S", "").Type());
}
