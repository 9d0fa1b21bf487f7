#include <engineering/ReferencePoints.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Morrowfell;

namespace {

// Records which Visit answered; each may be told to answer 0 so the dispatch moves on.
struct Recorder : Visitor<OrdnanceDatum>, Visitor<ObservationPoint>, Visitor<SpaceItem>, Visitor<BaseVisitable<int>> {
  std::vector<std::string> calls;
  int own_answer = 1;
  int space_answer = 1;
  int Visit(OrdnanceDatum&) override {
    calls.push_back("datum");
    return own_answer;
  }
  int Visit(ObservationPoint&) override {
    calls.push_back("point");
    return own_answer;
  }
  int Visit(SpaceItem&) override {
    calls.push_back("space");
    return space_answer;
  }
  int Visit(BaseVisitable<int>&) override {
    calls.push_back("any");
    return 1;
  }
};

struct SpaceOnly : Visitor<SpaceItem> {
  int visits = 0;
  int Visit(SpaceItem&) override { return ++visits; }
};

struct ConstDatum : Visitor<const OrdnanceDatum> {
  std::string seen;
  int Visit(const OrdnanceDatum& datum) override {
    seen = datum.Name();
    return 1;
  }
};

struct Stranger : BaseVisitor {};

}  // namespace

TEST(ReferencePointDispatch, OwnClassThenSpaceItemThenCatchAll) {
  OrdnanceDatum datum("D", "");
  ObservationPoint point("P", "");
  Item& datum_item = datum;
  Item& point_item = point;

  Recorder first;
  EXPECT_EQ(datum_item.Accept(first), 1);
  EXPECT_EQ(point_item.Accept(first), 1);
  EXPECT_EQ(first.calls, (std::vector<std::string>{"datum", "point"}));

  Recorder second;
  second.own_answer = 0;
  EXPECT_EQ(datum_item.Accept(second), 1);
  EXPECT_EQ(second.calls, (std::vector<std::string>{"datum", "space"}));

  Recorder third;
  third.own_answer = 0;
  third.space_answer = 0;
  EXPECT_EQ(point_item.Accept(third), 1);
  EXPECT_EQ(third.calls, (std::vector<std::string>{"point", "space", "any"}));
}

TEST(ReferencePointDispatch, BaseVisitorAndUnknownVisitor) {
  ObservationPoint point("P", "");
  Item& item = point;
  SpaceOnly space;
  EXPECT_EQ(item.Accept(space), 1);
  EXPECT_EQ(space.visits, 1);

  Stranger stranger;
  EXPECT_EQ(item.Accept(stranger), 0);
}

TEST(ReferencePointDispatch, ConstAcceptReachesConstVisitor) {
  const OrdnanceDatum datum("Datum 1", "");
  const Item& item = datum;
  ConstDatum visitor;
  EXPECT_EQ(item.Accept(visitor), 1);
  EXPECT_EQ(visitor.seen, "Datum 1");

  // A non-const visitor is not offered to a const item.
  Recorder recorder;
  EXPECT_EQ(item.Accept(recorder), 0);
  EXPECT_TRUE(recorder.calls.empty());
}

TEST(SpaceItemDispatch, AFamilyWithoutItsOwnAcceptReachesSpaceItemVisitors) {
  struct Family : SpaceItem {
    Family() : SpaceItem("F", "") {}
    std::string Type() const override { return "F"; }
    std::string Kind() const override { return "F"; }
    std::string Category() const override { return "F"; }
    BitmapResource CategoryImage(bool) const override { return {}; }
    BitmapResource KindImage(bool) const override { return {}; }
    BitmapResource TypeImage(bool) const override { return {}; }
    Item* Clone() const override { return new Family(*this); }
    void Copy(const Item&) override {}
  } family;
  Item& item = family;
  Recorder recorder;
  recorder.space_answer = 0;
  EXPECT_EQ(item.Accept(recorder), 1);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"space", "any"}));
  Stranger stranger;
  EXPECT_EQ(item.Accept(stranger), 0);
}
