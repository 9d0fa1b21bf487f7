#include <actions/CombinationOfActions.h>
#include <actions/ForceAction.h>
#include <actions/MomentAction.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Morrowfell;

namespace {

// Records which of its Visit members ran; each answers with its own result.
class Recorder : public Visitor<ForceAction, int>,
                 public Visitor<DirectAction, int>,
                 public Visitor<SpaceItem, int>,
                 public Visitor<const CombinationOfActions, int>,
                 public Visitor<const Action, int> {
 public:
  int force = 1, direct = 1, space = 1, combination = 1, action = 1;
  std::vector<std::string> calls;

  int Visit(ForceAction&) override {
    calls.push_back("ForceAction");
    return force;
  }
  int Visit(DirectAction&) override {
    calls.push_back("DirectAction");
    return direct;
  }
  int Visit(SpaceItem&) override {
    calls.push_back("SpaceItem");
    return space;
  }
  int Visit(const CombinationOfActions&) override {
    calls.push_back("const Combination");
    return combination;
  }
  int Visit(const Action&) override {
    calls.push_back("const Action");
    return action;
  }
};

}  // namespace

TEST(ActionVisitors, OwnClassFirstThenTheBasesInTurn) {
  ForceAction f("F", "");
  Recorder r;
  EXPECT_EQ(f.Accept(r), 1);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"ForceAction"}));

  r.calls.clear();
  r.force = 0;
  EXPECT_EQ(f.Accept(r), 1);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"ForceAction", "DirectAction"}));

  r.calls.clear();
  r.direct = 0;
  r.space = 0;
  EXPECT_EQ(f.Accept(r), 0);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"ForceAction", "DirectAction", "SpaceItem"}));

  // A moment reaches the bases it shares with a force.
  MomentAction m("M", "");
  r.calls.clear();
  r.direct = 1;
  EXPECT_EQ(m.Accept(r), 1);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"DirectAction"}));
}

TEST(ActionVisitors, ConstFormUsesConstVisitorsAndACombinationIsNotADirectAction) {
  const CombinationOfActions c("C", "");
  Recorder r;
  EXPECT_EQ(c.Accept(r), 1);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"const Combination"}));

  r.calls.clear();
  r.combination = 0;
  EXPECT_EQ(c.Accept(r), 1);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"const Combination", "const Action"}));

  CombinationOfActions mutableCombination("C", "");
  r.calls.clear();
  EXPECT_EQ(mutableCombination.Accept(r), 1);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"SpaceItem"}));

  const ForceAction f("F", "");
  r.calls.clear();
  r.action = 0;
  EXPECT_EQ(f.Accept(r), 0);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"const Action"}));
}
