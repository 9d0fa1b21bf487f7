// Round trips of the project information, actions and surcharges.

#include <gtest/gtest.h>

#include <actions/CombinationOfActions.h>
#include <actions/ForceAction.h>
#include <actions/MomentAction.h>
#include <morrowfell/Units.h>
#include <project/Amendment.h>
#include <project/ConstructionSite.h>
#include <project/Party.h>
#include <surcharges/UniformSurcharges.h>

#include "Support.h"

using namespace TavMLTest;
using namespace std::chrono;

namespace {

template <class T>
std::shared_ptr<T> Find(const std::shared_ptr<BaseDocument>& document, const std::string& name) {
  auto item = std::dynamic_pointer_cast<T>(document->FindItem(name));
  EXPECT_TRUE(item) << name;
  return item;
}

using Length = Quantity<0, 1, 0>;

}  // namespace

TEST(ProjectInformation, RoundTrip) {
  auto site = std::make_shared<ConstructionSite>("Site 1", "notes\nof the site");
  site->SetDescription("A footing\nfor a pump house");
  site->SetProjectID("P-42/7");
  site->SetAddress(Address("1 High Street\nLowtown"));
  auto party = std::make_shared<Party>("Party 1", "");
  party->SetRole(3);
  party->SetAddress(Address("Works Road"));
  auto amendment = std::make_shared<Amendment>("Amendment 1", "");
  amendment->SetRevision('C');
  amendment->SetMadeBy("J. Smith");
  amendment->SetDate(year_month_day(year(2024), month(2), day(29)));
  auto blank = std::make_shared<Amendment>("Amendment 2", "");
  blank->SetRevision(' ');
  blank->SetDate(year_month_day(year(1900), month(1), day(1)));

  const std::string text = WriteItems({site, party, amendment, blank});
  EXPECT_NE(text.find("<Party.role value=\"3\">Contractor</Party.role>"), std::string::npos) << text;
  EXPECT_NE(text.find("<Amendment.date value=\"2024-02-29\" />"), std::string::npos) << text;
  EXPECT_NE(text.find("<Amendment.revision value=\" \" />"), std::string::npos) << text;

  const auto document = ReadItems(text);
  ASSERT_EQ(document->Items().size(), 4u);
  const auto s = Find<ConstructionSite>(document, "Site 1");
  EXPECT_EQ(s->Notes(), "notes\nof the site");
  EXPECT_EQ(s->Description(), site->Description());
  EXPECT_EQ(s->ProjectID(), "P-42/7");
  EXPECT_EQ(s->GetAddress().str(), "1 High Street\nLowtown");
  const auto p = Find<Party>(document, "Party 1");
  EXPECT_EQ(p->Role(), 3);
  EXPECT_EQ(p->GetAddress().str(), "Works Road");
  EXPECT_EQ(p->Description(), "");
  const auto a = Find<Amendment>(document, "Amendment 1");
  EXPECT_EQ(a->Revision(), 'C');
  EXPECT_EQ(a->MadeBy(), "J. Smith");
  EXPECT_EQ(a->Date(), amendment->Date());
  const auto b = Find<Amendment>(document, "Amendment 2");
  EXPECT_EQ(b->Revision(), ' ');
  EXPECT_EQ(b->Date(), blank->Date());
}

TEST(ProjectInformation, BadValuesNameTheProblem) {
  const struct {
    const char* body;
    const char* expected;
  } cases[] = {
      {"<Amendment name=\"A\"><Amendment.date value=\"29/02/2024\"/></Amendment>",
       "The value '29/02/2024' of 'Amendment.date' in 'A' is not a date (YYYY-MM-DD)"},
      {"<Amendment name=\"A\"><Amendment.revision value=\"AB\"/></Amendment>",
       "The value 'AB' of 'Amendment.revision' in 'A' is not one of its options"},
      {"<Party name=\"P\"><Party.role value=\"2.5\"/></Party>",
       "The value '2.5' of 'Party.role' in 'P' is not a whole number"},
  };
  for (const auto& c : cases) {
    std::string error = "(no error)";
    try {
      ReadItems(Project(std::string("<ProjectInformation>") + c.body + "</ProjectInformation>"));
    } catch (const Morrowfell::Error& e) {
      error = e.what();
    }
    EXPECT_EQ(error, c.expected) << c.body;
  }
}

TEST(Actions, RoundTripWithCombinationMembersByName) {
  auto force = std::make_shared<ForceAction>("Force 1", "");
  force->SetDepth(Length(0.1));
  force->SetX(Length(-2.5));
  force->SetVariability(Variability(Variability::Permanent));
  force->SetF(Quantity<1, 1, -2>(1e-7), Quantity<1, 1, -2>(-12500.5), Quantity<1, 1, -2>(1e8));
  auto moment = std::make_shared<MomentAction>("Moment 1", "m");
  moment->SetVariability(Variability(Variability::Seismic));
  moment->SetM(Quantity<1, 2, -2>(0.1), Quantity<1, 2, -2>(2e6), Quantity<1, 2, -2>(-3.25));
  auto combination = std::make_shared<CombinationOfActions>("Combination 1", "");
  combination->SetY(Length(4));
  combination->AddAction(moment);
  combination->AddAction(force);

  const std::string text = WriteItems({force, moment, combination});
  EXPECT_NE(text.find("<DirectAction.variability value=\"0\">Permanent</DirectAction.variability>"), std::string::npos)
      << text;
  EXPECT_NE(text.find("<ForceAction.f_z value=\"1e+08\" units=\"N\" />"), std::string::npos) << text;

  const auto document = ReadItems(text);
  ASSERT_EQ(document->Items().size(), 3u);
  const auto f = Find<ForceAction>(document, "Force 1");
  EXPECT_EQ(f->GetDepth(), force->GetDepth());
  EXPECT_EQ(f->GetX(), force->GetX());
  EXPECT_EQ(f->GetVariability(), force->GetVariability());
  EXPECT_EQ(f->F_x(), force->F_x());
  EXPECT_EQ(f->F_y(), force->F_y());
  EXPECT_EQ(f->F_z(), force->F_z());
  const auto m = Find<MomentAction>(document, "Moment 1");
  EXPECT_EQ(m->Notes(), "m");
  EXPECT_EQ(m->GetVariability(), moment->GetVariability());
  EXPECT_EQ(m->M_x(), moment->M_x());
  EXPECT_EQ(m->M_y(), moment->M_y());
  EXPECT_EQ(m->M_z(), moment->M_z());
  const auto c = Find<CombinationOfActions>(document, "Combination 1");
  EXPECT_EQ(c->GetY(), combination->GetY());
  ASSERT_EQ(c->Actions().size(), 2u);
  EXPECT_EQ(c->Actions()[0], m);
  EXPECT_EQ(c->Actions()[1], f);
}

TEST(Actions, RefusalsAndBadReferencesStopTheReading) {
  const struct {
    const char* body;
    const char* expected;
  } cases[] = {
      {"<ForceAction name=\"F\"><DirectAction.variability value=\"4\"/></ForceAction>",
       "The value '4' of 'DirectAction.variability' in 'F' is not one of its options"},
      {"<ForceAction name=\"F\"><ForceAction.f_x value=\"1e9\" units=\"N\"/></ForceAction>", ""},
      {"<ForceAction name=\"F\"><ForceAction.f_x value=\"1\" units=\"kNm\"/></ForceAction>",
       "The unit 'kNm' of 'ForceAction.f_x' in 'F' is not known"},
      {"<CombinationOfActions name=\"C\"><CombinationOfActions.action ref=\"Nothing\"/></CombinationOfActions>",
       "The item 'Nothing' that 'CombinationOfActions.action' of 'C' refers to is not in the project"},
      {"<CombinationOfActions name=\"C\"/><CombinationOfActions name=\"D\"><CombinationOfActions.action ref=\"C\"/>"
       "</CombinationOfActions>",
       "The item 'C' that 'CombinationOfActions.action' of 'D' refers to is of the wrong kind"},
  };
  for (const auto& c : cases) {
    std::string error = "(no error)";
    try {
      ReadItems(Project(std::string("<Actions>") + c.body + "</Actions>"));
    } catch (const Morrowfell::Error& e) {
      error = e.what();
    }
    // An empty expectation: the action's own refusal, whatever its wording.
    if (*c.expected)
      EXPECT_EQ(error, c.expected) << c.body;
    else
      EXPECT_NE(error, "(no error)") << c.body;
  }
}

TEST(Surcharges, RoundTrip) {
  const Length zero;
  const Variability permanent(Variability::Permanent);
  auto custom = std::make_shared<CustomUniformSurcharge>("Custom", Quantity<1, -1, -2>(12345.5), Length(0.5), Length(1),
                                                         Length(2), permanent, "c");
  auto highway = std::make_shared<HighwaySurcharge>("Highway", 2, zero, Length(-3), zero, Variability(), "");
  auto railway = std::make_shared<RailwaySurcharge>("Railway", 1, zero, zero, Length(7.5), Variability(), "");
  auto footpath = std::make_shared<FootpathSurcharge>("Footpath", Length(1e-7), zero, zero, permanent, "");
  auto building =
      std::make_shared<BuildingSurcharge>("Building", 4, zero, zero, zero, Variability(Variability::Accidental), "");

  const std::string text = WriteItems({custom, highway, railway, footpath, building});
  const auto document = ReadItems(text);
  ASSERT_EQ(document->Items().size(), 5u);
  const auto c = Find<CustomUniformSurcharge>(document, "Custom");
  EXPECT_EQ(c->Notes(), "c");
  EXPECT_EQ(c->Magnitude(), custom->Magnitude());
  EXPECT_EQ(c->GetDepth(), custom->GetDepth());
  EXPECT_EQ(c->GetX(), custom->GetX());
  EXPECT_EQ(c->GetY(), custom->GetY());
  EXPECT_EQ(c->GetVariability(), permanent);
  const auto h = Find<HighwaySurcharge>(document, "Highway");
  EXPECT_EQ(h->LoadingType(), 2u);
  EXPECT_EQ(h->GetX(), highway->GetX());
  EXPECT_EQ(h->GetVariability(), Variability());
  const auto r = Find<RailwaySurcharge>(document, "Railway");
  EXPECT_EQ(r->LoadingType(), 1u);
  EXPECT_EQ(r->GetY(), railway->GetY());
  const auto f = Find<FootpathSurcharge>(document, "Footpath");
  EXPECT_EQ(f->GetDepth(), footpath->GetDepth());
  EXPECT_EQ(f->GetVariability(), permanent);
  const auto b = Find<BuildingSurcharge>(document, "Building");
  EXPECT_EQ(b->NoOfStories(), 4u);
  EXPECT_EQ(b->GetVariability(), Variability(Variability::Accidental));
}
