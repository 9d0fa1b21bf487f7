/*
 * Checks how a Stage keeps its list of elements and answers questions from it: which insertions
 * replace an earlier element, which are refused, and which element a search picks when several
 * would do. The stage refers to its items weakly, so a test has to hold the shared pointers for as
 * long as it expects to find the items, and resetting one leaves an expired entry behind. Tests
 * that need several boreholes call the base class's InsertElement, since the stage's own version
 * keeps only one. The last tests turn to copying, swapping and the order in which visitors are
 * tried.
 */
#include "Support.h"

#include <corvale/Stage.h>

#include <actions/CombinationOfActions.h>
#include <actions/ForceAction.h>
#include <boreholes/Borehole.h>
#include <boreholes/RigidLayer.h>
#include <engineering/ReferencePoints.h>
#include <grounds/PlaneGround.h>
#include <morrowfell/Units.h>
#include <pelmuir/GroundWaterTable.h>
#include <pelmuir/StandingWaterTable.h>
#include <project/Party.h>
#include <surcharges/UniformSurcharges.h>
#include <vizerive/PadFooting.h>
#include <vizerive/StripFooting.h>

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

namespace Morrowfell::Corvale {
namespace {

using Testing::Metres;

// Depths count downwards, so the bottom lies at depth plus length: a hole from -1 m with 2.5 m of
// layer ends at 1.5 m. The length comes from a single rigid layer, and a length of zero or less
// leaves the borehole without layers.
std::shared_ptr<Borehole> MakeBorehole(const std::string& name, double depth, double length, double x = 0,
                                       double y = 0) {
  auto borehole = std::make_shared<Borehole>(name, Metres(depth), Metres(x), Metres(y), "");
  if (length > 0) {
    auto layer = std::make_shared<RigidLayer>(name + " layer", "");
    layer->SetThickness(Metres(length));
    Borehole::AppendLayer(*borehole, layer);
  }
  return borehole;
}

// Returns the base type so that several tables can stand together in one braced list.
std::shared_ptr<WaterTable> MakeWaterTable(const std::string& name, double depth) {
  return std::make_shared<GroundWaterTable>(name, Metres(depth), Metres(0), Metres(0), "");
}

// The names of the stage's live elements, in order.
std::vector<std::string> Names(const Stage& stage) {
  std::vector<std::string> names;
  for (const auto& element : stage.Elements()) {
    // An expired entry gives null here and is skipped, so the result can be shorter than
    // Elements().
    if (auto item = element.lock()) names.push_back(item->Name());
  }
  return names;
}

// Holds functions instead of items, so each case makes its pair only when it runs, and classes as
// different as a footing and a surcharge fit one type.
struct ReplacementCase {
  const char* kind;
  std::function<std::shared_ptr<Item>()> first;
  std::function<std::shared_ptr<Item>()> second;
};

// The old element goes in before the water table, and the expected order is water, then new. So
// the old one is taken out and the new one appended at the end, not put into the old place.
TEST(Stage, ANewElementOfOneOfTheFourKindsReplacesTheOld) {
  // A kind is wider than a class: a strip footing replaces a pad footing, and forces, surcharges
  // and combinations all count as the one action.
  const std::vector<ReplacementCase> cases = {
      {"ground", [] { return std::make_shared<PlaneGround>("old"); },
       [] { return std::make_shared<PlaneGround>("new"); }},
      {"borehole", [] { return MakeBorehole("old", 0, 2); }, [] { return MakeBorehole("new", 0, 5); }},
      {"foundation", [] { return std::make_shared<PadFooting>("old", ""); },
       [] { return std::make_shared<StripFooting>("new", ""); }},
      {"force by surcharge", [] { return std::make_shared<ForceAction>("old", ""); },
       [] { return std::make_shared<FootpathSurcharge>("new", ""); }},
      {"surcharge by combination", [] { return std::make_shared<CustomUniformSurcharge>("old", ""); },
       [] { return std::make_shared<CombinationOfActions>("new", ""); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Stage stage("S", true, "");
    // Belongs to none of the replaced kinds, so it has to survive the exchange.
    const auto table = MakeWaterTable("water", 1);
    // These locals own the items; without them the stage would be left with expired entries.
    const auto first = c.first();
    const auto second = c.second();
    ASSERT_TRUE(stage.InsertElement(first));
    ASSERT_TRUE(stage.InsertElement(table));
    EXPECT_TRUE(stage.InsertElement(second));
    EXPECT_EQ(Names(stage), (std::vector<std::string>{"water", "new"}));
  }
}

// Ground, borehole, foundation and action are limited to one each, while water tables and other
// items with a position may pile up.
TEST(Stage, KeepsOneOfEachKindAndEveryOtherPositionedItem) {
  Stage stage("S", true, "");
  const auto ground = std::make_shared<PlaneGround>("ground");
  const auto borehole = MakeBorehole("borehole", 0, 3);
  const auto pad = std::make_shared<PadFooting>("pad", "");
  const auto force = std::make_shared<ForceAction>("force", "");
  const auto w1 = MakeWaterTable("w1", 1);
  const auto w2 = std::make_shared<StandingWaterTable>("w2", Metres(2), Metres(0), Metres(0), "");
  const auto w3 = MakeWaterTable("w3", 3);
  const auto point = std::make_shared<ObservationPoint>("point", "");
  // The pointers have different types, so the list is spelled out as pointers to Item for the loop
  // to compile.
  for (const std::shared_ptr<Item>& item :
       std::vector<std::shared_ptr<Item>>{ground, borehole, pad, force, w1, w2, w3, point}) {
    EXPECT_TRUE(stage.InsertElement(item)) << item->Name();
  }
  // One each of the four limited kinds, three water tables and the observation point make eight.
  EXPECT_EQ(stage.Elements().size(), 8u);
  EXPECT_EQ(stage.NoOfBoreholes(), 1u);
  EXPECT_TRUE(stage.HasGround());
  EXPECT_TRUE(stage.HasBorehole());
  EXPECT_TRUE(stage.HasWaterTable());
  EXPECT_TRUE(stage.HasFoundation());
  EXPECT_TRUE(stage.HasAction());
  // The searches must return the very object inserted, as pointers are compared and not contents.
  EXPECT_EQ(stage.FindFoundation(), pad);
  EXPECT_EQ(stage.FindAction(), force);
  EXPECT_EQ(stage.FindBorehole(), borehole);

  // A second borehole replaces the first.
  const auto other = MakeBorehole("other", 0, 4);
  EXPECT_TRUE(stage.InsertElement(other));
  EXPECT_EQ(stage.NoOfBoreholes(), 1u);
  EXPECT_EQ(stage.FindBorehole(), other);
}

// A party and a stage are items but have no position, and an empty weak pointer has no item at
// all. Each must be refused by a false result, without disturbing what is already there.
TEST(Stage, RefusesItemsWithoutPositionAndLeavesTheListAlone) {
  Stage stage("S", true, "");
  const auto ground = std::make_shared<PlaneGround>("ground");
  ASSERT_TRUE(stage.InsertElement(ground));
  const auto party = std::make_shared<Party>("client", "");
  const auto nested = std::make_shared<Stage>("nested", false, "");
  EXPECT_FALSE(stage.InsertElement(party));
  EXPECT_FALSE(stage.InsertElement(nested));
  EXPECT_FALSE(stage.InsertElement(std::weak_ptr<Item>()));
  EXPECT_EQ(Names(stage), (std::vector<std::string>{"ground"}));
}

// With nothing to find, the searches return null and the count is zero; none of them throws. The
// stage is const, so the queries must be callable without changing it.
TEST(Stage, AnEmptyStageAnswersNothing) {
  const Stage stage("S", true, "");
  EXPECT_FALSE(stage.HasGround());
  EXPECT_FALSE(stage.HasBorehole());
  EXPECT_FALSE(stage.HasWaterTable());
  EXPECT_FALSE(stage.HasFoundation());
  EXPECT_FALSE(stage.HasAction());
  EXPECT_EQ(stage.NoOfBoreholes(), 0u);
  EXPECT_EQ(stage.FindBorehole(), nullptr);
  EXPECT_EQ(stage.FindShallowestBorehole(), nullptr);
  EXPECT_EQ(stage.FindShallowestWaterTable(), nullptr);
  EXPECT_EQ(stage.FindDeepestWaterTableAbove(Metres(100)), nullptr);
  EXPECT_EQ(stage.FindAction(), nullptr);
  EXPECT_EQ(stage.FindFoundation(), nullptr);
}

// An item may be destroyed while the stage still lists it, so each query has to check whether its
// entry is alive.
TEST(Stage, ElementsWhoseItemsAreDestroyedAreOfNoKind) {
  Stage stage("S", true, "");
  auto borehole = MakeBorehole("borehole", 0, 2);
  auto table = MakeWaterTable("water", 1);
  auto pad = std::make_shared<PadFooting>("pad", "");
  auto force = std::make_shared<ForceAction>("force", "");
  const auto ground = std::make_shared<PlaneGround>("ground");
  // The vector holds extra owners, but it lives only as long as the loop. The resets below
  // therefore release the last owner of each item.
  for (const std::shared_ptr<Item>& item : std::vector<std::shared_ptr<Item>>{borehole, table, pad, force, ground}) {
    ASSERT_TRUE(stage.InsertElement(item));
  }
  borehole.reset();
  table.reset();
  pad.reset();
  force.reset();
  // Expired entries are not removed from the list, so its size says nothing about how many items
  // are alive.
  EXPECT_EQ(stage.Elements().size(), 5u);
  EXPECT_FALSE(stage.HasBorehole());
  EXPECT_EQ(stage.NoOfBoreholes(), 0u);
  EXPECT_EQ(stage.FindBorehole(), nullptr);
  EXPECT_EQ(stage.FindShallowestBorehole(), nullptr);
  EXPECT_FALSE(stage.HasWaterTable());
  EXPECT_EQ(stage.FindShallowestWaterTable(), nullptr);
  EXPECT_EQ(stage.FindDeepestWaterTableAbove(Metres(5)), nullptr);
  EXPECT_FALSE(stage.HasFoundation());
  EXPECT_FALSE(stage.HasAction());
  // The ground still has its owner and must be found among the expired entries.
  EXPECT_TRUE(stage.HasGround());

  // A new borehole still goes in, and the expired one no longer counts.
  const auto fresh = MakeBorehole("fresh", 0, 2);
  EXPECT_TRUE(stage.InsertElement(fresh));
  EXPECT_EQ(stage.FindBorehole(), fresh);
}

// The tables go in unsorted, so the answer cannot come from their place in the list.
TEST(Stage, DeepestWaterTableAboveADepth) {
  Stage stage("S", true, "");
  const auto at1 = MakeWaterTable("1 m", 1);
  const auto at2 = MakeWaterTable("2 m", 2);
  const auto atHalf = MakeWaterTable("0.5 m", 0.5);
  const auto alsoAt1 = MakeWaterTable("1 m again", 1);
  for (const auto& table : {at1, at2, atHalf, alsoAt1}) ASSERT_TRUE(stage.InsertElement(table));
  // Strictly above: the table at 2 m does not count at 2 m; of the two at 1 m the first wins.
  EXPECT_EQ(stage.FindDeepestWaterTableAbove(Metres(2)), at1);
  // All four lie above 2.5 m and the deepest wins; at 0.75 m only the one at half a metre
  // qualifies.
  EXPECT_EQ(stage.FindDeepestWaterTableAbove(Metres(2.5)), at2);
  EXPECT_EQ(stage.FindDeepestWaterTableAbove(Metres(0.75)), atHalf);
  EXPECT_EQ(stage.FindDeepestWaterTableAbove(Metres(0.5)), nullptr);
}

TEST(Stage, ShallowestWaterTableTakesTheFirstOfEqualDepths) {
  Stage stage("S", true, "");
  // A negative depth is a level above the surface. The sign counts, so -3 m is shallower than 0.5
  // m.
  auto gone = MakeWaterTable("gone", -3);
  const auto first = MakeWaterTable("first", 0.5);
  const auto deeper = MakeWaterTable("deeper", 4);
  const auto second = MakeWaterTable("second", 0.5);
  for (const auto& table : {gone, deeper, first, second}) ASSERT_TRUE(stage.InsertElement(table));
  EXPECT_EQ(stage.FindShallowestWaterTable(), gone);
  // Once its owner is gone the shallowest table must be passed over, and the first of the two at
  // 0.5 m takes its place.
  gone.reset();
  EXPECT_EQ(stage.FindShallowestWaterTable(), first);
}

TEST(Stage, ShallowestBoreholeIsTheOneWhoseBottomIsShallowest) {
  // More than one borehole only arises when elements are placed past the stage's own rule.
  Stage stage("S", true, "");
  const auto fromSurface = MakeBorehole("from surface", 0, 3);  // bottom at 3 m
  const auto raised = MakeBorehole("raised", -1, 2.5);          // bottom at 1.5 m
  const auto ground = std::make_shared<PlaneGround>("ground");
  // Stands first in the list, so the search has to step over an element that is not a borehole.
  ASSERT_TRUE(stage.InsertElement(ground));
  ASSERT_TRUE(stage.ConstructionStage::InsertElement(fromSurface));
  ASSERT_TRUE(stage.ConstructionStage::InsertElement(raised));
  EXPECT_EQ(stage.FindShallowestBorehole(), raised);

  // Equal bottoms: the first in the list.
  Stage tie("T", true, "");
  // Both end at 3 m, as 1 + 2 and 0 + 3. The second starts higher up but does not win, because
  // only the bottoms are compared.
  const auto a = MakeBorehole("a", 1, 2);
  const auto b = MakeBorehole("b", 0, 3);
  ASSERT_TRUE(tie.ConstructionStage::InsertElement(a));
  ASSERT_TRUE(tie.ConstructionStage::InsertElement(b));
  EXPECT_EQ(tie.FindShallowestBorehole(), a);

  // Only a ground and a water table: no borehole at all.
  Stage none("N", true, "");
  ASSERT_TRUE(none.InsertElement(ground));
  ASSERT_TRUE(none.InsertElement(MakeWaterTable("water", 1)));
  EXPECT_EQ(none.FindShallowestBorehole(), nullptr);
}

// Nearness is judged by horizontal distance, and the first in the list wins a tie.
TEST(Stage, NearestBorehole) {
  Stage one("One", true, "");
  const auto far = MakeBorehole("far", 0, 2, 10, 10);
  ASSERT_TRUE(one.InsertElement(far));
  // A single borehole is the answer however far away the point is.
  EXPECT_EQ(one.FindNearestBoreholeTo(Metres(-50), Metres(3)), far);
  EXPECT_EQ(one.FindBorehole(), far);

  Stage several("Several", true, "");
  const auto east = MakeBorehole("east", 0, 2, 3, 0);       // 9 m² from the origin
  const auto northWest = MakeBorehole("nw", 0, 2, -1, 1);   // 2 m²
  const auto southWest = MakeBorehole("sw", 0, 2, -1, -1);  // 2 m² too, but later
  for (const auto& b : {east, northWest, southWest}) ASSERT_TRUE(several.ConstructionStage::InsertElement(b));
  EXPECT_EQ(several.NoOfBoreholes(), 3u);
  // With several boreholes, FindBorehole gives the one nearest the origin: the two at 2 m² beat
  // the one at 9 m², and the earlier of them is taken.
  EXPECT_EQ(several.FindBorehole(), northWest);
  // From (3, 1) the squared distances are 1 to east, 16 to nw and 20 to sw.
  EXPECT_EQ(several.FindNearestBoreholeTo(Metres(3), Metres(1)), east);
  // The point lies 0.1 m from sw and 1.9 m from nw, so the tie seen from the origin is broken.
  EXPECT_EQ(several.FindNearestBoreholeTo(Metres(-1), Metres(-0.9)), southWest);
}

// Only the exact text of the stage's own type is refused, which keeps a stage out of a stage. The
// comparison heeds case, and even an empty text is accepted.
TEST(Stage, AcceptsEveryTypeButItsOwn) {
  const Stage stage("S", true, "");
  EXPECT_EQ(stage.Type(), "Construction Stage");
  EXPECT_FALSE(stage.AcceptType("Construction Stage"));
  EXPECT_TRUE(stage.AcceptType("Pad Footing"));
  EXPECT_TRUE(stage.AcceptType("construction stage"));
  EXPECT_TRUE(stage.AcceptType(""));
}

TEST(Stage, IdentityAndPictures) {
  const Stage stage("S", true, "");
  EXPECT_TRUE(stage.IsComposite());
  EXPECT_TRUE(stage.IsValid());
  // Type and category share their pictures, but the two states of the flag must look different.
  EXPECT_EQ(stage.TypeImage(false), stage.CategoryImage(false));
  EXPECT_EQ(stage.TypeImage(true), stage.CategoryImage(true));
  EXPECT_FALSE(stage.TypeImage(true) == stage.TypeImage(false));
}

TEST(Stage, CopiesCloneAndSwap) {
  const auto ground = std::make_shared<PlaneGround>("ground");
  Stage stage("S", true, "notes");
  ASSERT_TRUE(stage.InsertElement(ground));

  // Clone returns a plain pointer that the caller owns, so it goes straight into a unique_ptr.
  std::unique_ptr<Stage> clone(dynamic_cast<Stage*>(stage.Clone()));
  EXPECT_EQ(clone->Name(), "S");
  EXPECT_EQ(clone->Notes(), "notes");
  EXPECT_TRUE(clone->Flag());
  EXPECT_EQ(Names(*clone), (std::vector<std::string>{"ground"}));

  Stage other("T", false, "");
  // Copy overwrites name and flag as well as the elements, so nothing of "T" remains.
  other.Copy(stage);
  EXPECT_EQ(other.Name(), "S");
  EXPECT_TRUE(other.Flag());
  EXPECT_EQ(Names(other), (std::vector<std::string>{"ground"}));

  Stage plain("P", false, "");
  plain.Swap(stage);
  EXPECT_EQ(plain.Name(), "S");
  EXPECT_TRUE(plain.Flag());
  EXPECT_EQ(stage.Name(), "P");
  EXPECT_FALSE(stage.Flag());
  // Swapping a stage with itself must leave it as it was.
  stage.Swap(stage);
  EXPECT_FALSE(stage.Flag());
}

// The source's class has to be checked before any member is touched; otherwise the stage could end
// up with the party's name and its own old elements.
TEST(Stage, CopyFromAnotherClassThrowsBadCastAndChangesNothing) {
  Stage stage("S", true, "");
  const auto ground = std::make_shared<PlaneGround>("ground");
  ASSERT_TRUE(stage.InsertElement(ground));
  const Party party("client", "");
  EXPECT_THROW(stage.Copy(party), std::bad_cast);
  EXPECT_EQ(stage.Name(), "S");
  EXPECT_TRUE(stage.Flag());
  EXPECT_EQ(Names(stage), (std::vector<std::string>{"ground"}));
}

// Answers its Visit with a chosen result and counts the calls.
template <class T>
struct Counting : public Visitor<T, int> {
  // Zero means not handled and lets Accept try the next visitor; a nonzero result ends the search.
  int result = 0;
  int calls = 0;
  int Visit(T&) override {
    ++calls;
    return result;
  }
};

// One object is a visitor for three classes. Each base brings its own result and calls, so the
// tests must cast to the base they mean.
struct StageVisitors : Counting<Stage>, Counting<ConstructionStage>, Counting<BaseVisitable<int>> {};
// A visitor of const objects is a different type from one of mutable objects, so the const
// overload of Accept needs its own set.
struct ConstVisitors : Counting<const Stage>, Counting<const ConstructionStage>, Counting<const BaseVisitable<int>> {};

TEST(Stage, AcceptTriesTheStageThenTheConstructionStageThenTheCatchAll) {
  Stage stage("S", true, "");
  {
    // Each block makes a fresh visitor, so the counts start at zero.
    StageVisitors v;
    static_cast<Counting<Stage>&>(v).result = 1;
    EXPECT_EQ(stage.Accept(v), 1);
    EXPECT_EQ(static_cast<Counting<Stage>&>(v).calls, 1);
    EXPECT_EQ(static_cast<Counting<ConstructionStage>&>(v).calls, 0);
  }
  {
    StageVisitors v;
    // The Stage visitor is asked first and answers zero, so the call moves on and stops here
    // before the catch-all.
    static_cast<Counting<ConstructionStage>&>(v).result = 1;
    EXPECT_EQ(stage.Accept(v), 1);
    EXPECT_EQ(static_cast<Counting<Stage>&>(v).calls, 1);
    EXPECT_EQ(static_cast<Counting<ConstructionStage>&>(v).calls, 1);
    EXPECT_EQ(static_cast<Counting<BaseVisitable<int>>&>(v).calls, 0);
  }
  {
    StageVisitors v;
    // When nobody handles the stage, the catch-all has still been asked once and Accept returns
    // zero.
    EXPECT_EQ(stage.Accept(v), 0);
    EXPECT_EQ(static_cast<Counting<BaseVisitable<int>>&>(v).calls, 1);
  }
  {
    // The const reference selects the const overload.
    const Stage& constant = stage;
    ConstVisitors v;
    static_cast<Counting<const BaseVisitable<int>>&>(v).result = 7;
    // The catch-all answers 7 but Accept returns 1, so callers learn whether the stage was handled
    // and not the visitor's own number.
    EXPECT_EQ(constant.Accept(v), 1);
    EXPECT_EQ(static_cast<Counting<const Stage>&>(v).calls, 1);
    EXPECT_EQ(static_cast<Counting<const ConstructionStage>&>(v).calls, 1);
    EXPECT_EQ(static_cast<Counting<const BaseVisitable<int>>&>(v).calls, 1);
  }
}

}  // namespace
}  // namespace Morrowfell::Corvale
