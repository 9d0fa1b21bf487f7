#include "LogSupport.h"
#include "Support.h"

#include <corvale/BearingULS.h>
#include <corvale/Stage.h>

#include <actions/CombinationOfActions.h>
#include <actions/ForceAction.h>
#include <algorithms/WallFriction.h>
#include <engineering/Situation.h>
#include <morrowfell/Units.h>
#include <quorvane/BearingCapacityAlgorithm.h>
#include <standards/EN1997.h>

#include <gtest/gtest.h>

#include <array>
#include <typeinfo>

namespace Morrowfell::Corvale {
namespace {

using Testing::Finding;
using Testing::Leaves;
using Testing::Section;
using Testing::Sections;
using Force = BearingULS::Force;

constexpr auto information = Message::information;

// The SI value of a force is in newtons.
double KiloNewtons(const Force& force) { return force.SIValue() / 1000.0; }

// A standard whose factors on structural actions are given per variability option and that records
// the arguments it was asked with.
class FactorStandard : public DesignStandard {
 public:
  // The factors are indexed by variability option, in the order permanent, variable, accidental,
  // seismic.
  explicit FactorStandard(std::array<double, 4> factors) : DesignStandard("factors", ""), factors_(factors) {}
  std::string DescriptiveText1() const override { return ""; }
  std::string DescriptiveText2() const override { return ""; }
  unsigned DescriptiveNumber() const override { return 0; }
  std::string Type() const override { return "Factors"; }
  BitmapResource TypeImage(bool) const override { return {}; }
  Item* Clone() const override { return new FactorStandard(*this); }
  void Copy(const Item&) override {}

  Scalar FactorOnStructuralAction(const Situation& situation, const Variability& variability, bool favourable,
                                  const std::any&) const override {
    // Stays true once any call has asked for a favourable factor, so a single such question is
    // noticed after the run. The situation below is simply that of the last call.
    asked_favourable = asked_favourable || favourable;
    asked_situation = situation.GetPersistence();
    return Scalar(factors_[variability.Option()]);
  }

  // Mutable because the function that records them is const in the base class.
  mutable bool asked_favourable = false;
  // Starts at a value that no test expects, so a run that never asks for a factor fails the
  // comparison.
  mutable Situation::Persistence asked_situation = Situation::end;

 private:
  std::array<double, 4> factors_;
};

// The force acts vertically. The unit argument converts it, so 100 kN is stored as 100000 N.
std::shared_ptr<ForceAction> MakeForce(const std::string& name, double kN, Variability::OptionType option) {
  auto force = std::make_shared<ForceAction>(name, "");
  force->SetF_z(Force(kN, SIUnits::kN));
  force->SetVariability(Variability(option));
  return force;
}

// A stage holding one combination of a permanent 100 kN, a variable 50 kN, an accidental 10 kN and a
// seismic 20 kN vertical force.
struct Loaded {
  // Owns the forces and the combination. A stage refers to its elements by weak pointers, so
  // without this list the combination would be gone when the constructor returns.
  std::vector<std::shared_ptr<Item>> items;
  std::shared_ptr<Stage> stage = std::make_shared<Stage>("S1", true, "");

  Loaded(double permanent, double variable, double accidental, double seismic) {
    auto combination = std::make_shared<CombinationOfActions>("C", "");
    int n = 0;
    // The pairs follow the order of the constructor's arguments and of the factors in
    // FactorStandard. The forces are named F1 to F4, and a force of zero is added like the others.
    for (auto [kN, option] :
         {std::pair{permanent, Variability::Permanent}, std::pair{variable, Variability::Variable},
          std::pair{accidental, Variability::Accidental}, std::pair{seismic, Variability::Seismic}}) {
      auto force = MakeForce("F" + std::to_string(++n), kN, option);
      items.push_back(force);
      combination->AddAction(force);
    }
    items.push_back(combination);
    // A constructor cannot use the ASSERT macros, which return from the function, so a failure
    // here is recorded and the test goes on.
    EXPECT_TRUE(stage->InsertElement(combination));
  }
};

// The design action multiplies each force by the factor for its variability and adds the results.
// The first case gives 1.35 x 100 + 1.5 x 50 = 210 kN.
TEST(BearingULS, DesignActionIsTheSumOfTheFactoredForcesOfEachVariability) {
  struct Case {
    const char* description;
    std::array<double, 4> factors;
    std::array<double, 4> forces;
    double fd;
  };
  const std::vector<Case> cases = {
      {"permanent and variable", {1.35, 1.5, 1.0, 1.0}, {100, 50, 0, 0}, 210.0},
      // 1.35 x 100 + 1.5 x 50 + 2 x 10 + 3 x 20
      {"every option", {1.35, 1.5, 2.0, 3.0}, {100, 50, 10, 20}, 290.0},
      {"favourable variable action left out", {1.0, 0.0, 1.0, 1.0}, {100, 50, 0, 0}, 100.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    Loaded loaded(c.forces[0], c.forces[1], c.forces[2], c.forces[3]);
    const auto standard = std::make_shared<FactorStandard>(c.factors);
    BearingULS calculation("B1", loaded.stage, standard, false, "");
    // Stops here if the run fails, since the forces read below would then mean nothing.
    ASSERT_TRUE(calculation.Run(true));
    // The tolerance absorbs rounding in the unit conversion and the products.
    EXPECT_NEAR(KiloNewtons(calculation.Fd()), c.fd, 1e-9);
    // The representative action is the sum of the vertical forces.
    EXPECT_NEAR(KiloNewtons(calculation.Frep()), c.forces[0] + c.forces[1] + c.forces[2] + c.forces[3], 1e-9);
    // The factors are asked for as unfavourable. A stage whose situation was not set counts as
    // persistent.
    EXPECT_FALSE(standard->asked_favourable);
    EXPECT_EQ(standard->asked_situation, Situation::persistent);
  }
}

TEST(BearingULS, UsesTheFactorsOfTheStandardForTheStagesSituation) {
  Loaded loaded(100, 50, 0, 0);
  // Set before the run, because the situation is passed to the standard while the factors are
  // being fetched.
  loaded.stage->SetDesignSituation(Situation(Situation::accidental));
  const auto standard = std::make_shared<FactorStandard>(std::array<double, 4>{1.35, 1.5, 1.0, 1.0});
  BearingULS calculation("B1", loaded.stage, standard, false, "");
  calculation.Run(true);
  EXPECT_EQ(standard->asked_situation, Situation::accidental);
}

TEST(BearingULS, DesignApproachOneCombinationOneGives210kN) {
  Loaded loaded(100, 50, 0, 0);
  // Design approach 1, combination 1: gamma_G 1.35, gamma_Q 1.5.
  const auto standard = std::make_shared<EN1997>("EC7", DesignStandard::StructureType::SpreadFoundations,
                                                 EN1997::LimitState::GEO, 1, 1, "");
  BearingULS calculation("B1", loaded.stage, standard, false, "");
  ASSERT_TRUE(calculation.Run(true));
  EXPECT_NEAR(KiloNewtons(calculation.Fd()), 210.0, 1e-9);
  EXPECT_NEAR(KiloNewtons(calculation.Frep()), 150.0, 1e-9);
}

TEST(BearingULS, LogsTheValidationThenEachStepInItsSection) {
  Loaded loaded(100, 50, 0, 0);
  const auto standard = std::make_shared<FactorStandard>(std::array<double, 4>{1.35, 1.5, 1.0, 1.0});
  BearingULS calculation("B1", loaded.stage, standard, false, "");
  calculation.Run(true);

  const auto& root = *calculation.RootLog();
  EXPECT_EQ(root.Text(),
            "Calculating ultimate limit state of bearing for stage 'S1' using design standard 'factors'...");
  const auto sections = Sections(root);
  // One section for the validation and six for the calculation's own steps. The size is asserted
  // first because the sections are then read by index.
  ASSERT_EQ(sections.size(), 7u);
  // The validation's whole log comes first, with its seven sections.
  EXPECT_EQ(sections[0].title, "Validating construction stage 'S1'");
  // The validation's log hangs under the root as its first child. Its seven sections are the seven
  // checks that Validation::Execute runs.
  const auto& children = dynamic_cast<const CompositeMessage&>(root).children;
  EXPECT_EQ(Sections(*children.front()).size(), 7u);
  EXPECT_EQ(sections[1],
            (Section{"Calculating actions", {{information, "Representative vertical action Fvrep = 150 kN"}}}));
  EXPECT_EQ(sections[2],
            (Section{"Applying partial factors to actions", {{information, "Design vertical action Fvd = 210 kN"}}}));
  // The remaining steps open their sections but log no findings in them here.
  EXPECT_EQ(sections[3], (Section{"Calculating vertical stresses", {}}));
  EXPECT_EQ(sections[4], (Section{"Calculating pore pressures", {}}));
  EXPECT_EQ(sections[5], (Section{"Calculating bearing pressure", {}}));
  EXPECT_EQ(sections[6], (Section{"Applying partial factors to resistances", {}}));
}

// A stage without actions is no failure: the sums are zero, and both force messages are still
// logged.
TEST(BearingULS, AStageWithoutActionGivesZeroForces) {
  const auto stage = std::make_shared<Stage>("S1", true, "");
  const auto standard = std::make_shared<FactorStandard>(std::array<double, 4>{1.35, 1.5, 1.0, 1.0});
  BearingULS calculation("B1", stage, standard, false, "");
  EXPECT_TRUE(calculation.Run(true));
  EXPECT_EQ(calculation.Frep(), Force(0.0));
  EXPECT_EQ(calculation.Fd(), Force(0.0));
  const auto sections = Sections(*calculation.RootLog());
  ASSERT_EQ(sections.size(), 7u);
  EXPECT_EQ(sections[1].findings, (std::vector<Finding>{{information, "Representative vertical action Fvrep = 0 kN"}}));
  EXPECT_EQ(sections[2].findings, (std::vector<Finding>{{information, "Design vertical action Fvd = 0 kN"}}));
}

TEST(BearingULS, WithoutAStandardTheFactorStepsAreSkippedAndFdIsKept) {
  Loaded loaded(100, 50, 0, 0);
  auto standard = std::make_shared<FactorStandard>(std::array<double, 4>{1.35, 1.5, 1.0, 1.0});
  BearingULS calculation("B1", loaded.stage, standard, false, "");
  calculation.Run(true);
  // Drops the only owner, so the calculation's reference to the standard expires just as if the
  // user had deleted it.
  standard.reset();
  ASSERT_TRUE(calculation.Run(true));
  // The second run skips the step that computes the design action, so 210 kN is left over from the
  // first run. Code that reads Fd after a run without a standard gets this earlier value.
  EXPECT_NEAR(KiloNewtons(calculation.Fd()), 210.0, 1e-9);
  std::vector<std::string> titles;
  for (const auto& section : Sections(*calculation.RootLog())) titles.push_back(section.title);
  // Both sections on partial factors, for actions and for resistances, are absent, which leaves
  // five of the seven.
  EXPECT_EQ(titles, (std::vector<std::string>{"Validating construction stage 'S1'", "Calculating actions",
                                              "Calculating vertical stresses", "Calculating pore pressures",
                                              "Calculating bearing pressure"}));
  EXPECT_EQ(calculation.Description(),
            "Calculating ultimate limit state of bearing for stage 'S1' using design standard '[missing]'...");
}

TEST(BearingULS, ARunWithoutAStageLogsAnErrorInsteadOfCrashing) {
  auto stage = std::make_shared<Stage>("S1", true, "");
  BearingULS calculation("B1", stage, {}, false, "");
  // The calculation was given a stage that has since been deleted; its description then shows a
  // placeholder for the name.
  stage.reset();
  EXPECT_EQ(calculation.Description(),
            "Calculating ultimate limit state of bearing for stage '[missing]' using design standard '[missing]'...");

  EXPECT_FALSE(calculation.Run(true));
  EXPECT_EQ(calculation.State(), Command::failed);
  // A single error is expected, so the missing stage must not be reported once more by the
  // validation or by a later step.
  EXPECT_EQ(Leaves(*calculation.RootLog()),
            (std::vector<Finding>{{Message::error, "'B1' is not attached to a construction stage"}}));

  // Execute is called directly this time, without Run around it. It has to notice the missing
  // stage itself and open no section.
  calculation.Reset();
  calculation.Execute();
  EXPECT_TRUE(Sections(*calculation.RootLog()).empty());
  EXPECT_EQ(Leaves(*calculation.RootLog()),
            (std::vector<Finding>{{Message::error, "'B1' is not attached to a construction stage"}}));
}

TEST(BearingULS, CopiesShareTheItemsAndStartWithNoActions) {
  Loaded loaded(100, 50, 0, 0);
  const auto standard = std::make_shared<FactorStandard>(std::array<double, 4>{1.35, 1.5, 1.0, 1.0});
  const auto algorithm = std::make_shared<BearingCapacityAlgorithm>("BC", 8, "");
  const auto friction = std::make_shared<WallFriction>("WF", 1, true, "");
  BearingULS source("B1", loaded.stage, standard, false, "");
  source.SetBearingCapacityAlgorithm(algorithm);
  source.SetBaseFriction(friction);
  source.Run(true);
  // Makes sure that the source has a result, so the zeros checked in the copies below prove that
  // results are not copied.
  ASSERT_GT(source.Fd(), Force(0.0));

  BearingULS target("B2", {}, {}, false, "");
  // Assignment takes over the name and shares the algorithm and the friction: the pointers are
  // equal, not just the contents. The forces start at zero, since they belong to a run and not to
  // the input.
  target = source;
  EXPECT_EQ(target.Name(), "B1");
  EXPECT_EQ(target.GetBearingCapacityAlgorithm(), algorithm);
  EXPECT_EQ(target.GetBaseFriction(), friction);
  EXPECT_EQ(target.BearingCapacityAlgorithmName(), "BC");
  EXPECT_EQ(target.BaseFrictionName(), "WF");
  EXPECT_EQ(target.Frep(), Force(0.0));
  EXPECT_EQ(target.Fd(), Force(0.0));

  // Clone returns a plain pointer that the caller owns, so it goes straight into a unique_ptr.
  const std::unique_ptr<BearingULS> clone(dynamic_cast<BearingULS*>(source.Clone()));
  EXPECT_EQ(clone->GetBearingCapacityAlgorithm(), algorithm);
  EXPECT_EQ(clone->Fd(), Force(0.0));

  BearingULS other("B3", {}, {}, false, "");
  // Unlike copying, swapping exchanges the results as well: the new object receives the computed
  // force and the source is left with zero.
  other.Swap(source);
  EXPECT_GT(other.Fd(), Force(0.0));
  EXPECT_EQ(source.Fd(), Force(0.0));

  // An item of another class cannot be copied into a calculation. The exception keeps a mismatch
  // from passing unnoticed.
  const BearingCapacityAlgorithm notACalculation("BC2", 8, "");
  EXPECT_THROW(target.Copy(notACalculation), std::bad_cast);
}

TEST(BearingULS, SettingTheItemsSchedulesClearingThemSuspends) {
  BearingULS calculation("B1", {}, {}, false, "");
  EXPECT_EQ(calculation.State(), Command::idle);
  // One item is enough to schedule the calculation, even with no stage, standard or algorithm set.
  calculation.SetBaseFriction(std::make_shared<WallFriction>("WF", 1, true, ""));
  EXPECT_EQ(calculation.State(), Command::scheduled);
  // Clearing an item suspends the calculation rather than returning it to idle, and setting
  // another one schedules it again. The name of a cleared item reads as an empty text.
  calculation.SetBaseFriction(nullptr);
  EXPECT_EQ(calculation.State(), Command::suspended);
  EXPECT_EQ(calculation.BaseFrictionName(), "");
  calculation.SetBearingCapacityAlgorithm(std::make_shared<BearingCapacityAlgorithm>("BC", 8, ""));
  EXPECT_EQ(calculation.State(), Command::scheduled);
  calculation.SetBearingCapacityAlgorithm(nullptr);
  EXPECT_EQ(calculation.State(), Command::suspended);
  EXPECT_EQ(calculation.BearingCapacityAlgorithmName(), "");
}

// A standard that cannot give its factors.
class FailingStandard : public FactorStandard {
 public:
  // The base class needs four factors, but they are never used because the override throws.
  FailingStandard() : FactorStandard({1.0, 1.0, 1.0, 1.0}) {}
  Scalar FactorOnStructuralAction(const Situation&, const Variability&, bool, const std::any&) const override {
    throw Error("no factors");
  }
};

TEST(BearingULS, AStepThatFailsClosesItsSection) {
  Loaded loaded(100, 50, 0, 0);
  const auto standard = std::make_shared<FailingStandard>();
  BearingULS calculation("B1", loaded.stage, standard, false, "");

  EXPECT_FALSE(calculation.Run(true));
  EXPECT_EQ(calculation.State(), Command::failed);
  const auto sections = Sections(*calculation.RootLog());
  // The run ends at the failing step: the validation, the actions and the factors have sections,
  // and the four later steps have none.
  ASSERT_EQ(sections.size(), 3u);
  // The section is empty and the error lies directly under the root, so the section was already
  // closed when the error was logged.
  EXPECT_EQ(sections[2], (Section{"Applying partial factors to actions", {}}));
  EXPECT_EQ(Leaves(*calculation.RootLog()), (std::vector<Finding>{{Message::error, "no factors"}}));

  // Called on its own, the step leaves no section open behind it either.
  calculation.Reset();
  // The two messages bracket the failing call. Had the exception left the section open, "after"
  // would land inside it and be missing from the root's own messages.
  calculation.LogInfo("before");
  EXPECT_THROW(calculation.ApplyActionFactors(*standard, Situation()), Error);
  calculation.LogInfo("after");
  EXPECT_EQ(Leaves(*calculation.RootLog()), (std::vector<Finding>{{information, "before"}, {information, "after"}}));
  EXPECT_EQ(Sections(*calculation.RootLog()), (std::vector<Section>{{"Applying partial factors to actions", {}}}));
}

// The picture's id depends on the size asked for, and the category shows the same large picture as
// the type. With no stage, the foundation is null and its name is empty.
TEST(BearingULS, TextsAndPictures) {
  const BearingULS calculation("B1", {}, {}, false, "");
  EXPECT_EQ(calculation.Type(), "Bearing ULS");
  EXPECT_EQ(calculation.Category(), "Design Options");
  EXPECT_EQ(calculation.TypeImage(false).Id(), 22503);
  EXPECT_EQ(calculation.TypeImage(true).Id(), 22519);
  EXPECT_EQ(calculation.CategoryImage(true).Id(), 22519);
  EXPECT_EQ(calculation.FoundationName(), "");
  EXPECT_EQ(calculation.GetFoundation(), nullptr);
}

}  // namespace
}  // namespace Morrowfell::Corvale
