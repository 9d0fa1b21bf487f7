/*
 * Follows scenario commands through attaching, running, copying and swapping, with the journal of
 * the test commands as evidence of what was executed. A command holds its stage and standard
 * weakly and needs a living stage to run. The later tests cover what sets validations and
 * calculations apart: a validation executes its checks when validated, and a calculation can start
 * suspended and carries an option.
 */
#include "Fixtures.h"

#include <morrowfell/Message.h>
#include <standards/WorkingStressStandards.h>

#include <gtest/gtest.h>

using namespace ScenariosTest;

namespace {

// Flattens the message tree depth first and keeps the order of the messages. Composites themselves
// are left out, so one without children adds nothing.
std::vector<std::shared_ptr<Message>> Leaves(const std::shared_ptr<CompositeMessage>& root) {
  std::vector<std::shared_ptr<Message>> leaves;
  for (const auto& child : root->children) {
    if (auto composite = std::dynamic_pointer_cast<CompositeMessage>(child)) {
      for (const auto& leaf : Leaves(composite)) {
        leaves.push_back(leaf);
      }
    } else {
      leaves.push_back(child);
    }
  }
  return leaves;
}

TEST(ScenarioCommand, StageAndStandardAreHeldWeakly) {
  auto stage = std::make_shared<Stage>("Stage 1");
  auto standard = std::make_shared<CustomWorkingStressDesignStandard>("Code 1", "");
  CheckCommand command("V1", stage, nullptr);
  command.SetStandard(standard);
  EXPECT_EQ(command.StageName(), "Stage 1");
  EXPECT_EQ(command.StandardName(), "Code 1");
  EXPECT_EQ(command.GetStage().lock(), stage);
  // The test is still the only owner, although the command refers to the stage.
  EXPECT_EQ(stage.use_count(), 1);

  stage.reset();
  standard.reset();
  // Once stage and standard are destroyed, the names read as empty, just as for a command that was
  // never attached.
  EXPECT_EQ(command.StageName(), "");
  EXPECT_EQ(command.StandardName(), "");
  EXPECT_TRUE(command.GetStage().expired());

  CheckCommand unattached("V2", {}, nullptr);
  EXPECT_EQ(unattached.StageName(), "");
  EXPECT_EQ(unattached.StandardName(), "");
}

TEST(ScenarioCommand, RunWithoutStageFailsWithItsMessageAndNeverExecutes) {
  auto journal = std::make_shared<std::vector<std::string>>();
  CheckCommand command("V1", {}, journal);
  // The refusal comes before Execute: the command ends as failed, the journal stays empty and a
  // single error message is logged.
  EXPECT_FALSE(command.Run(true));
  EXPECT_EQ(command.State(), Command::failed);
  EXPECT_TRUE(journal->empty());
  const auto leaves = Leaves(command.RootLog());
  ASSERT_EQ(leaves.size(), 1u);
  EXPECT_EQ(leaves[0]->Text(), "'V1' is not attached to a construction stage");
  EXPECT_EQ(leaves[0]->Severity(), Message::error);
  EXPECT_EQ(command.RootLog()->Text(), "Checking V1");  // the log title is the description

  // A stage that has gone since is refused the same way.
  auto stage = std::make_shared<Stage>("S");
  // The stage is attached alive and destroyed before the run, so the check has to be made at the
  // time of running.
  command.SetStage(stage);
  stage.reset();
  EXPECT_FALSE(command.Run(true));
  EXPECT_TRUE(journal->empty());
}

TEST(ScenarioCommand, RunWithStageExecutes) {
  auto journal = std::make_shared<std::vector<std::string>>();
  auto stage = std::make_shared<Stage>("S");
  CheckCommand command("V1", stage, journal);
  // With true an idle command runs without having been scheduled first.
  EXPECT_TRUE(command.Run(true));
  EXPECT_EQ(command.State(), Command::done);
  EXPECT_EQ(*journal, std::vector<std::string>{"V1"});
  // Brings a finished command back to idle.
  command.Reset();
  EXPECT_EQ(command.State(), Command::idle);
}

TEST(ScenarioCommand, CopyStartsIdleAndSharesStageAndComponents) {
  auto stage = std::make_shared<Stage>("S");
  auto standard = std::make_shared<CustomWorkingStressDesignStandard>("Code", "");
  auto part = std::make_shared<Thing>("P");
  CheckCommand command("V1", stage, nullptr);
  command.SetStandard(standard);
  command.InsertComponent(part);
  // Gives the original a state other than idle; otherwise the copy's idle state would prove
  // nothing.
  command.Schedule();
  ASSERT_EQ(command.State(), Command::scheduled);

  CheckCommand copy(command);
  EXPECT_EQ(copy.Name(), "V1");
  // State and log belong to the original's run and are not copied, while stage, standard and
  // components are.
  EXPECT_EQ(copy.State(), Command::idle);
  EXPECT_TRUE(copy.RootLog()->children.empty());
  EXPECT_EQ(copy.GetStage().lock(), stage);
  EXPECT_EQ(copy.GetStandard().lock(), standard);
  EXPECT_TRUE(copy.FindComponent(part));
  EXPECT_FALSE(copy.IsComposite());

  auto other_stage = std::make_shared<Stage>("T");
  CheckCommand other("V2", other_stage, nullptr);
  // Unlike copying, swapping carries the state along: other becomes the scheduled V1 with its
  // standard and component, and command is left as the idle V2 without either.
  other.Swap(command);
  EXPECT_EQ(other.Name(), "V1");
  EXPECT_EQ(other.StageName(), "S");
  EXPECT_EQ(other.StandardName(), "Code");
  EXPECT_EQ(other.State(), Command::scheduled);
  EXPECT_TRUE(other.FindComponent(part));
  EXPECT_EQ(command.Name(), "V2");
  EXPECT_EQ(command.StageName(), "T");
  EXPECT_EQ(command.StandardName(), "");
  EXPECT_EQ(command.State(), Command::idle);
  EXPECT_FALSE(command.FindComponent(part));
}

TEST(ScenarioCommand, ComponentList) {
  CheckCommand command("V1", {}, nullptr);
  auto a = std::make_shared<Thing>("A");
  command.InsertComponent(a);
  command.InsertComponent(a);
  command.InsertComponent(nullptr);
  // The second insertion of the same item and the null pointer add nothing, which leaves one
  // component.
  EXPECT_EQ(command.Components().size(), 1u);
  EXPECT_TRUE(command.RemoveComponent(a));
  EXPECT_FALSE(command.RemoveComponent(a));
  command.InsertComponent(a);
  command.ClearComponents();
  EXPECT_TRUE(command.Components().empty());
}

TEST(Validation, ValidateRunsTheChecksAndKeepsTheState) {
  auto journal = std::make_shared<std::vector<std::string>>();
  auto stage = std::make_shared<Stage>("S");
  CheckCommand command("V1", stage, journal);
  EXPECT_TRUE(command.IsValidation());
  EXPECT_TRUE(command.Validate());
  EXPECT_EQ(*journal, std::vector<std::string>{"V1"});
  // Validating has executed the checks, yet the command does not count as done.
  EXPECT_EQ(command.State(), Command::idle);

  CheckCommand orphan("V2", {}, journal);
  EXPECT_FALSE(orphan.Validate());
  // The one entry is from the first command; without a stage the checks of the second were not
  // executed.
  EXPECT_EQ(journal->size(), 1u);
}

TEST(Validation, TextsPicturesAndCursors) {
  CheckCommand command("V1", {}, nullptr);
  EXPECT_EQ(command.Category(), "Validation");
  EXPECT_EQ(command.Kind(), "Calculation");
  EXPECT_EQ(command.CategoryImage(false).Id(), 9504);
  // The large picture is 9504 plus 16.
  EXPECT_EQ(command.CategoryImage(true).Id(), 9520);
  // The kind is that of calculations, so its picture is 9503 and not the validation's 9504.
  EXPECT_EQ(command.KindImage(false).Id(), 9503);
  EXPECT_EQ(command.DroppingCursor().Id(), 9502);
  EXPECT_EQ(command.CopyingCursor().Id(), 9503);
}

TEST(Calculation, StartSuspendedAndOption) {
  auto stage = std::make_shared<Stage>("S");
  auto journal = std::make_shared<std::vector<std::string>>();
  SumCalculation suspended("C1", true, stage, true, journal);
  EXPECT_EQ(suspended.State(), Command::suspended);
  EXPECT_TRUE(suspended.Option());
  EXPECT_FALSE(suspended.IsValidation());
  // A suspended command refuses to run even with true and a living stage.
  EXPECT_FALSE(suspended.Run(true));
  EXPECT_TRUE(journal->empty());

  SumCalculation idle("C2", false, stage, false, journal);
  EXPECT_EQ(idle.State(), Command::idle);
  EXPECT_FALSE(idle.Option());
  EXPECT_EQ(idle.DefaultName(), "Calculation");
  EXPECT_EQ(idle.DroppingCursor().Id(), 9502);
  EXPECT_EQ(idle.CopyingCursor().Id(), 9503);

  // Takes over the option; the swap below then trades option and name with the idle calculation,
  // so copy ends as C2 without the option and idle as C1 with it.
  SumCalculation copy(suspended);
  EXPECT_TRUE(copy.Option());
  copy.Swap(idle);
  EXPECT_FALSE(copy.Option());
  EXPECT_EQ(copy.Name(), "C2");
  EXPECT_TRUE(idle.Option());
  EXPECT_EQ(idle.Name(), "C1");
}

}  // namespace
