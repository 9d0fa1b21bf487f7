/*
 * Pins down how a construction stage treats its two lists and its design situation. Elements are
 * weak pointers that may expire in place, while components are shared and owned. The fixture
 * supplies three items and a stage, and the tests go through insertion, removal, expiry, copying
 * and swapping. The remaining tests build their own stage for situation names, components, texts
 * and picture numbers.
 */
#include "Fixtures.h"

#include <engineering/Situation.h>

#include <gtest/gtest.h>

#include <typeinfo>

using namespace ScenariosTest;

namespace {

// The fixture's pointers are the sole owners of the three items, so resetting one destroys its
// item and expires the stage's element.
struct StageFixture : ::testing::Test {
  std::shared_ptr<Thing> a = std::make_shared<Thing>("A");
  std::shared_ptr<Thing> b = std::make_shared<Thing>("B");
  std::shared_ptr<Thing> c = std::make_shared<Thing>("C");
  Stage stage{"S1"};

  // Renders the elements in order and shows an expired one as a placeholder, so a test can see
  // that it still takes up a place.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& element : stage.Elements()) {
      const auto item = element.lock();
      names.push_back(item ? item->Name() : "<expired>");
    }
    return names;
  }
};

TEST_F(StageFixture, InsertKeepsOrderAndRefusesDuplicatesAndExpiredPointers) {
  EXPECT_TRUE(stage.InsertElement(b));
  EXPECT_TRUE(stage.InsertElement(a));
  EXPECT_FALSE(stage.InsertElement(b));  // already an element
  std::weak_ptr<Item> gone;
  {
    // The item dies at the end of this block and leaves gone expired, unlike the pointer below
    // that was empty from the start. Both are refused.
    auto temporary = std::make_shared<Thing>("T");
    gone = temporary;
  }
  EXPECT_FALSE(stage.InsertElement(gone));
  EXPECT_FALSE(stage.InsertElement(std::weak_ptr<Item>()));
  EXPECT_EQ(Names(), (std::vector<std::string>{"B", "A"}));
}

TEST_F(StageFixture, RemoveAndFind) {
  stage.InsertElement(a);
  stage.InsertElement(b);
  EXPECT_TRUE(stage.FindElement(a));
  EXPECT_FALSE(stage.FindElement(c));
  EXPECT_FALSE(stage.RemoveElement(c));
  EXPECT_TRUE(stage.RemoveElement(a));
  EXPECT_FALSE(stage.FindElement(a));
  EXPECT_FALSE(stage.RemoveElement(a));
  EXPECT_EQ(Names(), (std::vector<std::string>{"B"}));
  stage.ClearElements();
  EXPECT_TRUE(stage.Elements().empty());
}

TEST_F(StageFixture, ExpiredElementsStayUntilErasedAndAreNeverFound) {
  stage.InsertElement(a);
  stage.InsertElement(b);
  stage.InsertElement(c);
  // A second weak pointer is needed to name the item once b has let go of it.
  std::weak_ptr<Item> kept = b;
  b.reset();
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "<expired>", "C"}));
  // Finding needs a living item; removing, below, does not.
  EXPECT_FALSE(stage.FindElement(kept));
  // The destroyed item can still be taken out through a pointer kept to it.
  EXPECT_TRUE(stage.RemoveElement(kept));
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "C"}));
  // A pointer that never pointed at anything removes nothing.
  EXPECT_FALSE(stage.RemoveElement(std::weak_ptr<Item>()));
}

TEST_F(StageFixture, EraseElementsGivesTheLockedItemAndKeepsOrder) {
  auto d = std::make_shared<Thing>("D");
  // The braced list holds copies of the pointers, but they end with the loop. Resetting c
  // afterwards therefore still destroys the item.
  for (const auto& item : {a, b, c, d}) {
    stage.InsertElement(item);
  }
  c.reset();
  int expiredSeen = 0;
  // The callback gets a null pointer for an expired element and answers true to erase. Here the
  // expired C and the living B go, which leaves A and D.
  stage.EraseElements([&expiredSeen](const std::shared_ptr<Item>& item) {
    if (!item) {
      ++expiredSeen;
      return true;
    }
    return item->Name() == "B";
  });
  EXPECT_EQ(expiredSeen, 1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "D"}));
}

// The stage is given a value in each part first, so that a part lost in copying or swapping would
// show.
TEST_F(StageFixture, CopyAndSwap) {
  stage.InsertElement(a);
  stage.InsertComponent(b);
  stage.SetDesignSituation(Situation(Situation::accidental));
  stage.SetNotes("first");

  Stage copy(stage);
  EXPECT_EQ(copy.Name(), "S1");
  EXPECT_EQ(copy.Notes(), "first");
  ASSERT_EQ(copy.Elements().size(), 1u);
  EXPECT_EQ(copy.Elements()[0].lock(), a);  // same object, held weakly
  // The fixture is still the only owner, although both stages list the item.
  EXPECT_EQ(a.use_count(), 1);
  EXPECT_TRUE(copy.FindComponent(b));  // shared
  EXPECT_EQ(copy.DesignSituation(), Situation(Situation::accidental));

  Stage other("S2");
  other.InsertElement(c);
  // The two stages trade everything, the name included: from here on other is S1 with A, B and the
  // accidental situation, and stage is S2 with C.
  other.Swap(stage);
  EXPECT_EQ(other.Name(), "S1");
  EXPECT_EQ(stage.Name(), "S2");
  EXPECT_TRUE(other.FindElement(a));
  EXPECT_TRUE(stage.FindElement(c));
  EXPECT_FALSE(stage.FindElement(a));
  EXPECT_TRUE(other.FindComponent(b));
  EXPECT_FALSE(stage.FindComponent(b));
  EXPECT_EQ(other.DesignSituation(), Situation(Situation::accidental));
  // S2 was given no situation, so this is the default that came over with the swap.
  EXPECT_EQ(stage.DesignSituation(), Situation(Situation::persistent));

  Stage assigned("S3");
  assigned.Copy(other);
  EXPECT_EQ(assigned.Name(), "S1");
  EXPECT_TRUE(assigned.FindElement(a));
  std::unique_ptr<Item> clone(other.Clone());
  EXPECT_TRUE(dynamic_cast<Stage&>(*clone).FindElement(a));
  // A thing is not a stage, so copying from it is refused with an exception.
  EXPECT_THROW(assigned.Copy(*a), std::bad_cast);
}

TEST(ConstructionStage, DesignSituationByName) {
  Stage stage("S");
  EXPECT_EQ(stage.DesignSituation(), Situation(Situation::persistent));
  stage.SetDesignSituationByName(Situation(Situation::transient).str());
  EXPECT_EQ(stage.DesignSituation(), Situation(Situation::transient));
  // Unknown and empty names both throw and leave the situation set before, transient, in force.
  EXPECT_THROW(stage.SetDesignSituationByName("Sometimes"), Situation::UnknownSituationError);
  EXPECT_THROW(stage.SetDesignSituationByName(""), Morrowfell::Error);
  EXPECT_EQ(stage.DesignSituation(), Situation(Situation::transient));
}

TEST(ConstructionStage, ComponentsAreAPlainListOfSharedItems) {
  Stage stage("S");
  auto a = std::make_shared<Thing>("A");
  auto b = std::make_shared<Thing>("B");
  // Four insertions leave two components: the repeated one and the null pointer are dropped
  // without an error.
  stage.InsertComponent(a);
  stage.InsertComponent(a);
  stage.InsertComponent(nullptr);
  stage.InsertComponent(b);
  ASSERT_EQ(stage.Components().size(), 2u);
  EXPECT_TRUE(stage.FindComponent(b));
  EXPECT_TRUE(stage.RemoveComponent(a));
  // The first removal took the only entry, as the second insertion had added none.
  EXPECT_FALSE(stage.RemoveComponent(a));
  EXPECT_FALSE(stage.FindComponent(a));
  stage.ClearComponents();
  EXPECT_TRUE(stage.Components().empty());
  EXPECT_FALSE(stage.IsComposite());
}

TEST(ConstructionStage, AcceptsEveryTypeAndHasItsTexts) {
  Stage stage("S");
  EXPECT_TRUE(stage.AcceptType("Construction Stage"));
  // A type name that has nothing to do with scenarios is accepted as well.
  EXPECT_TRUE(stage.AcceptType("Borehole"));
  EXPECT_EQ(stage.DefaultName(), "Stage");
  EXPECT_EQ(stage.Category(), "Construction Stage");
  EXPECT_EQ(stage.Kind(), "Scenario");
  EXPECT_EQ(stage.CategoryImage(false).Id(), 9501);
  // The large picture has the number of the small one plus 16: 9501 becomes 9517.
  EXPECT_EQ(stage.CategoryImage(true).Id(), 9517);
  EXPECT_EQ(stage.KindImage(false).Id(), 9500);
  EXPECT_EQ(stage.DroppingCursor().Id(), 9500);
  EXPECT_EQ(stage.CopyingCursor().Id(), 9501);
}

}  // namespace
