#include <engineering/Situation.h>

#include <platform/Error.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Morrowfell;

TEST(Situation, TextsOfTheFourSituationsInOrderThenEnd) {
  std::vector<std::string> texts;
  for (Situation s(Situation::persistent); s != Situation(Situation::end); ++s) {
    texts.push_back(s.str());
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"Persistent", "Transient", "Accidental", "Seismic"}));
  EXPECT_EQ(Situation(Situation::end).str(), "");
}

TEST(Situation, IncrementStopsAtEnd) {
  Situation s(Situation::seismic);
  ++s;
  EXPECT_EQ(s.GetPersistence(), Situation::end);
  ++s;
  EXPECT_EQ(s.GetPersistence(), Situation::end);
  EXPECT_EQ(Situation().GetPersistence(), Situation::persistent);
}

TEST(Situation, SetByNameAcceptsTheWizardLiterals) {
  const struct {
    const char* name;
    Situation::Persistence expected;
  } cases[] = {{"Persistent", Situation::persistent},
               {"Transient", Situation::transient},
               {"Accidental", Situation::accidental},
               {"Seismic", Situation::seismic}};
  for (const auto& c : cases) {
    Situation s;
    s.SetPersistenceByName(c.name);
    EXPECT_EQ(s.GetPersistence(), c.expected) << c.name;
    EXPECT_EQ(s.str(), c.name);
  }
}

TEST(Situation, SetByNameRefusesOtherTextsAndKeepsThePersistence) {
  for (const char* name : {"persistent", "Persistent ", "", "Seismic\n"}) {
    Situation s(Situation::accidental);
    try {
      s.SetPersistenceByName(name);
      ADD_FAILURE() << "accepted '" << name << "'";
    } catch (const Situation::UnknownSituationError& e) {
      EXPECT_EQ(std::string(e.what()), "'" + std::string(name) + "' is not a design situation");
    }
    EXPECT_EQ(s.GetPersistence(), Situation::accidental);
  }
}

TEST(Situation, CopyAndCompare) {
  Situation a(Situation::transient);
  Situation b;
  EXPECT_NE(a, b);
  b = a;
  EXPECT_EQ(a, b);
  const Situation c(b);
  EXPECT_EQ(c.GetPersistence(), Situation::transient);
}

TEST(Situation, PersistenceOutsideTheEnumerationIsRefused) {
  EXPECT_THROW(Situation(static_cast<Situation::Persistence>(5)), InvalidArgument);
  EXPECT_THROW(Situation(static_cast<Situation::Persistence>(-1)), InvalidArgument);
  EXPECT_NO_THROW(Situation(static_cast<Situation::Persistence>(4)));
}
