/*
 * Tests how visitors are dispatched on scenario items, and how a construction sequence describes,
 * clones, swaps and copies itself. Recording visitors leave a trace in seen, so a test can check
 * which overload ran, and in what order, as well as the answer Accept returns. An answer of 0 from
 * the stage overload sends the stage on to the catch-all.
 */
#include "Fixtures.h"

#include <scenarios/ConstructionSequence.h>

#include <gtest/gtest.h>

#include <typeinfo>

using namespace ScenariosTest;

namespace {

class StageVisitor : public Visitor<ConstructionStage, int>, public Visitor<BaseVisitable<int>, int> {
 public:
  explicit StageVisitor(int stageAnswer) : stage_answer(stageAnswer) {}
  int Visit(ConstructionStage&) override {
    seen += "stage;";
    return stage_answer;
  }
  int Visit(BaseVisitable<int>&) override {
    seen += "any;";
    return 1;
  }
  // 0 declines the stage, so Accept goes on to the catch-all; 1 ends the visit there.
  int stage_answer;
  std::string seen;
};

class ConstStageVisitor : public Visitor<const ConstructionStage, int> {
 public:
  int Visit(const ConstructionStage& stage) override {
    seen = stage.Name();
    return 1;
  }
  std::string seen;
};

class SequenceVisitor : public Visitor<ConstructionSequence, int> {
 public:
  int Visit(ConstructionSequence& sequence) override {
    seen = sequence.Name();
    return 1;
  }
  std::string seen;
};

// Handles neither stages nor the catch-all, so Accept has nothing to call on a stage and returns
// 0.
class Stranger : public Visitor<Thing, int> {
 public:
  int Visit(Thing&) override { return 1; }
};

TEST(ScenarioVisiting, StageOwnVisitorFirstThenCatchAll) {
  Stage stage("S1");
  StageVisitor answering(1);
  EXPECT_EQ(stage.Accept(answering), 1);
  EXPECT_EQ(answering.seen, "stage;");

  StageVisitor declining(0);
  EXPECT_EQ(stage.Accept(declining), 1);
  EXPECT_EQ(declining.seen, "stage;any;");

  Stranger stranger;
  EXPECT_EQ(stage.Accept(stranger), 0);

  const Stage& constant = stage;
  ConstStageVisitor reader;
  EXPECT_EQ(constant.Accept(reader), 1);
  EXPECT_EQ(reader.seen, "S1");
}

TEST(ScenarioVisiting, SequenceVisitor) {
  ConstructionSequence sequence("Q1", "");
  SequenceVisitor visitor;
  EXPECT_EQ(sequence.Accept(visitor), 1);
  EXPECT_EQ(visitor.seen, "Q1");
  StageVisitor stageOnly(1);
  EXPECT_EQ(sequence.Accept(stageOnly), 1);  // only its catch-all answers
  EXPECT_EQ(stageOnly.seen, "any;");
}

TEST(ConstructionSequence, TextsPicturesCopyAndSwap) {
  ConstructionSequence sequence("Q1", "notes");
  EXPECT_EQ(sequence.DefaultName(), "Sequence");
  EXPECT_EQ(sequence.Type(), "Construction Sequence");
  EXPECT_EQ(sequence.Category(), "Construction Sequence");
  EXPECT_EQ(sequence.Kind(), "Scenario");
  EXPECT_EQ(sequence.TypeImage(false).Id(), 9502);
  EXPECT_EQ(sequence.TypeImage(true).Id(), 9518);
  EXPECT_EQ(sequence.CategoryImage(false).Id(), 9502);
  EXPECT_TRUE(sequence.TypeImage(true).Load().has_value());

  std::unique_ptr<Item> clone(sequence.Clone());
  // The reference cast throws std::bad_cast if the clone has another type, which fails the test.
  auto& copy = dynamic_cast<ConstructionSequence&>(*clone);
  EXPECT_EQ(copy.Name(), "Q1");
  EXPECT_EQ(copy.Notes(), "notes");

  ConstructionSequence other("Q2", "");
  // Before the swap copy is Q1 and other is Q2; afterwards the names have changed places.
  other.Swap(copy);
  EXPECT_EQ(other.Name(), "Q1");
  EXPECT_EQ(copy.Name(), "Q2");
  copy.Copy(sequence);
  EXPECT_EQ(copy.Name(), "Q1");
  Stage stage("S");
  // A stage is not a sequence, so Copy must throw and leave the target's name as it was.
  EXPECT_THROW(copy.Copy(stage), std::bad_cast);
  EXPECT_EQ(copy.Name(), "Q1");
}

}  // namespace
