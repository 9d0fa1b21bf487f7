/*
 * Runs Validation over small in-memory projects and compares its log with the findings expected in
 * each titled section. The table test builds a fresh CompleteProject per case, applies one change,
 * and sets RunValidation's sections against Expected, so a case spells out only the findings its
 * change causes. Other tests build a Validation directly to cover a stage or standard that has
 * gone, repeated runs, copying, visitors and the depth predicates. Depths grow downwards from
 * formation level at 0, so a negative depth lies above it.
 */
#include "LogSupport.h"
#include "Support.h"

#include <corvale/Stage.h>
#include <corvale/Validation.h>

#include <actions/ForceAction.h>
#include <boreholes/Borehole.h>
#include <boreholes/RigidLayer.h>
#include <boreholes/SoilLayer.h>
#include <grounds/PlaneGround.h>
#include <morrowfell/Units.h>
#include <pelmuir/GroundWaterTable.h>
#include <pelmuir/StandingWaterTable.h>
#include <standards/EN1997.h>
#include <vizerive/PadFooting.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <typeinfo>

namespace Morrowfell::Corvale {
namespace {

using Testing::Finding;
using Testing::Metres;
using Testing::Section;
using Testing::Sections;

constexpr auto error = Message::error;
constexpr auto warning = Message::warning;

const std::string ground_title = "Validating the ground surface";
const std::string boreholes_title = "Validating boreholes";
const std::string water_title = "Validating water tables";
const std::string surcharges_title = "Validating surcharges";
const std::string foundation_title = "Validating the foundation";
const std::string actions_title = "Validating actions";
const std::string standard_title = "Validating the design standard";

// Expected puts this finding into the surcharges section of every case, the complete stage
// included, so the cases themselves never list it.
const Finding surcharges_not_examined{warning, "This operation is not implemented in this release"};

// The items of one project and a stage over them. The project owns the items; the stage holds them
// weakly, as a document's stage does.
struct Project {
  // Cases that take an element away do so through the stage and leave this vector alone. The item
  // then stays alive but is no longer in the stage, which is a different situation from an expired
  // element.
  std::vector<std::shared_ptr<Item>> items;
  std::shared_ptr<Stage> stage = std::make_shared<Stage>("S1", true, "");
  // Kept apart from the stage because Validation receives it as a separate argument. This is the
  // owning pointer, so resetting it deletes the standard even when a Validation already refers to
  // it.
  std::shared_ptr<DesignStandard> standard;

  template <class T>
  std::shared_ptr<T> Add(std::shared_ptr<T> item) {
    // Ownership is taken before the stage sees the item, since the stage's weak reference would
    // not keep it alive.
    items.push_back(item);
    // A refused insertion is a non-fatal failure carrying the item's name. The fatal ASSERT form
    // cannot be used in a function that returns a value.
    EXPECT_TRUE(stage->InsertElement(item)) << item->Name();
    return item;
  }

  // The bottom of the borehole is its depth plus the sum of the thicknesses: depth 0 with layers
  // {1.0, 2.0} ends at 3 m. An empty list gives a borehole without layers.
  std::shared_ptr<Borehole> AddBorehole(const std::string& name, double depth, const std::vector<double>& layers) {
    auto borehole = std::make_shared<Borehole>(name, Metres(depth), Metres(0), Metres(0), "");
    int n = 0;
    for (double thickness : layers) {
      // The counter is raised before use, so the layers of "BH" are named "BH L1", "BH L2" and so
      // on.
      auto layer = std::make_shared<RigidLayer>(name + " L" + std::to_string(++n), "");
      layer->SetThickness(Metres(thickness));
      Borehole::AppendLayer(*borehole, layer);
    }
    return Add(borehole);
  }

  // The base lies at depth plus thickness, so a pad at 1 m that is 1 m thick has its base at 2 m.
  // The borehole cases are measured against that figure.
  std::shared_ptr<PadFooting> AddPad(const std::string& name, double depth, double thickness) {
    auto pad = std::make_shared<PadFooting>(name, "");
    pad->SetDepth(Metres(depth));
    pad->SetThickness(Metres(thickness));
    return Add(pad);
  }
};

// A stage with everything a calculation needs: ground; a 3 m borehole from depth 0; a ground water
// table at 1 m; a pad from 1 m to 2 m; a force; a design standard.
Project CompleteProject() {
  // The numbers are chosen to give no finding beyond the fixed surcharges one: the pad's base at 2
  // m is above the borehole's bottom at 3 m, and the ground water at 1 m is below formation level.
  // Changing a depth here shifts the margins the cases rely on.
  Project project;
  project.Add(std::make_shared<PlaneGround>("G"));
  project.AddBorehole("BH", 0, {1.0, 2.0});
  project.Add(std::make_shared<GroundWaterTable>("GW", Metres(1), Metres(0), Metres(0), ""));
  project.AddPad("P", 1.0, 1.0);
  project.Add(std::make_shared<ForceAction>("F", ""));
  project.standard = std::make_shared<EN1997>("EC7", DesignStandard::StructureType::SpreadFoundations,
                                              EN1997::LimitState::GEO, 1, 1, "");
  return project;
}

// The seven sections with only the findings given for some of them.
std::vector<Section> Expected(const std::map<std::string, std::vector<Finding>>& findings) {
  // Titles that are not in the map get an empty section. The lookup goes by the seven titles, so a
  // key spelt otherwise would be ignored without a message; use the title constants as keys.
  std::vector<Section> sections;
  for (const auto& title : {ground_title, boreholes_title, water_title, surcharges_title, foundation_title,
                            actions_title, standard_title}) {
    const auto found = findings.find(title);
    sections.push_back({title, found == findings.end() ? std::vector<Finding>{} : found->second});
  }
  // Index 3 is the place of surcharges_title in the list above, so the two must change together.
  // The fixed finding goes in front of whatever a case might add to that section.
  sections[3].findings.insert(sections[3].findings.begin(), surcharges_not_examined);
  return sections;
}

// Run is expected to succeed even in cases that log errors: a finding about the stage does not
// make the command itself fail.
std::vector<Section> RunValidation(const Project& project) {
  Validation validation("V1", project.stage, project.standard, "");
  EXPECT_TRUE(validation.Run(true));
  return Sections(*validation.RootLog());
}

struct ValidationCase {
  const char* description;
  // Receives a complete project and alters it before the Validation is created.
  std::function<void(Project&)> change;
  std::map<std::string, std::vector<Finding>> findings;
};

TEST(Validation, RunsTheSevenChecksInOrderWithTheirFindings) {
  const std::vector<ValidationCase> cases = {
      {"complete stage", [](Project&) {}, {}},
      {"empty stage, no standard",
       [](Project& p) {
         // The project still owns the items, so this shows a stage that lists nothing, not one
         // whose elements have expired.
         p.stage->ClearElements();
         p.standard.reset();
       },
       {{ground_title, {{error, "Ground surface is missing"}}},
        {boreholes_title, {{error, "Borehole is missing"}}},
        {water_title, {{warning, "Potential safety risk: no water table is present"}}},
        {foundation_title, {{error, "Foundation is missing"}}},
        {actions_title, {{warning, "Actions are missing"}}},
        {standard_title, {{warning, "No design standard has been specified"}}}}},
      {"ground water table at formation level",
       [](Project& p) { p.Add(std::make_shared<GroundWaterTable>("GW0", Metres(0), Metres(0), Metres(0), "")); },
       {}},
      {"ground water table above formation level",
       [](Project& p) { p.Add(std::make_shared<GroundWaterTable>("GW1", Metres(-0.5), Metres(0), Metres(0), "")); },
       {{water_title, {{error, "The ground water table 'GW1' is above formation level"}}}}},
      {"two ground water tables above: the first named",
       [](Project& p) {
         // Both tables lie above 0, yet one finding is expected, naming the table that was added
         // first and is also the higher. The complete project's own table at 1 m comes before them
         // and must be passed over.
         p.Add(std::make_shared<GroundWaterTable>("upper", Metres(-2), Metres(0), Metres(0), ""));
         p.Add(std::make_shared<GroundWaterTable>("lower", Metres(-1), Metres(0), Metres(0), ""));
       },
       {{water_title, {{error, "The ground water table 'upper' is above formation level"}}}}},
      {"standing water at formation level",
       [](Project& p) { p.Add(std::make_shared<StandingWaterTable>("SW0", Metres(0), Metres(0), Metres(0), "")); },
       {}},
      {"standing water below formation level, standing water above it is fine",
       [](Project& p) {
         // The test is the reverse of the one for ground water: -3 passes and 0.1 is reported. The
         // passing table is added first, so the check has to look beyond the first standing water
         // table it meets.
         p.Add(std::make_shared<StandingWaterTable>("SW-", Metres(-3), Metres(0), Metres(0), ""));
         p.Add(std::make_shared<StandingWaterTable>("SW1", Metres(0.1), Metres(0), Metres(0), ""));
       },
       {{water_title, {{error, "The standing water table 'SW1' is below formation level"}}}}},
      {"only standing water, above formation level",
       [](Project& p) {
         // With the ground water gone, a standing table alone must be enough to avoid the warning
         // that no water table is present.
         p.stage->EraseElements([](const std::shared_ptr<Item>& item) { return item && item->Name() == "GW"; });
         p.Add(std::make_shared<StandingWaterTable>("SW", Metres(-1), Metres(0), Metres(0), ""));
       },
       {}},
      {"both water findings",
       [](Project& p) {
         // The standing table is added first but its finding is expected second, so the order of
         // findings follows the checks and not the order of insertion.
         p.Add(std::make_shared<StandingWaterTable>("SW", Metres(2), Metres(0), Metres(0), ""));
         p.Add(std::make_shared<GroundWaterTable>("GW-", Metres(-1), Metres(0), Metres(0), ""));
       },
       {{water_title,
         {{error, "The ground water table 'GW-' is above formation level"},
          {error, "The standing water table 'SW' is below formation level"}}}}},
      {"borehole without layers (its bottom is then at its top)",
       [](Project& p) { p.AddBorehole("empty", 0, {}); },
       {{boreholes_title, {{error, "Borehole 'empty' has no layers"}}},
        {foundation_title, {{error, "The base of foundation 'P' is below the bottom of borehole 'empty'"}}}}},
      {"layers without weight: only the first is named",
       [](Project& p) {
         // The borehole is already in the stage when the soft layers are appended, which works
         // because AddBorehole returns the same object. Its bottom ends at 1 + 2 + 2 = 5 m, well
         // below the pad's base, so the foundation section stays without findings.
         auto borehole = p.AddBorehole("BH2", 0, {1.0});
         for (const char* name : {"soft 1", "soft 2"}) {
           auto layer = std::make_shared<SoilLayer>(name, "");  // no soil: no weight
           layer->SetThickness(Metres(2));
           Borehole::AppendLayer(*borehole, layer);
         }
       },
       {{boreholes_title, {{error, "The unit weight of layer 'soft 1' is not greater than zero"}}}}},
      {"base at the bottom of the borehole", [](Project& p) { p.AddBorehole("BH2", 0, {2.0}); }, {}},
      {"base below the bottom of the borehole",
       [](Project& p) { p.AddBorehole("BH2", 0, {1.9}); },
       {{foundation_title, {{error, "The base of foundation 'P' is below the bottom of borehole 'BH2'"}}}}},
      {"borehole started above the datum: its bottom is its depth plus its length",
       [](Project& p) { p.AddBorehole("high", -1, {2.5}); },
       {{foundation_title, {{error, "The base of foundation 'P' is below the bottom of borehole 'high'"}}}}},
      {"borehole started below the datum reaches deeper",
       [](Project& p) {
         // The bottom is at 0.5 + 1.5 = 2 m, level with the base of both pads, and equality
         // passes. Comparing the length of 1.5 m alone would report an error. In the case before,
         // -1 + 2.5 = 1.5 m falls short of the base at 2 m.
         p.AddBorehole("low", 0.5, {1.5});
         p.AddPad("P2", 1.0, 1.0);
       },
       {}},
      {"no foundation",
       [](Project& p) { p.stage->RemoveFoundation(); },
       {{foundation_title, {{error, "Foundation is missing"}}}}},
      {"no action", [](Project& p) { p.stage->RemoveAction(); }, {{actions_title, {{warning, "Actions are missing"}}}}},
      {"no ground",
       [](Project& p) { p.stage->RemoveGround(); },
       {{ground_title, {{error, "Ground surface is missing"}}}}},
      {"standard deleted from the project",
       [](Project& p) { p.standard.reset(); },
       {{standard_title, {{warning, "No design standard has been specified"}}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    // Built anew for each case, so that one change cannot leak into the next.
    Project project = CompleteProject();
    c.change(project);
    EXPECT_EQ(RunValidation(project), Expected(c.findings));
  }
}

TEST(Validation, AStandardDeletedAfterCreationIsReportedMissing) {
  Project project = CompleteProject();
  Validation validation("V1", project.stage, project.standard, "");
  // The Validation already exists here, unlike in the table's case, so this shows that it looks
  // the standard up when it runs and does not keep it alive.
  project.standard.reset();
  validation.Run(true);
  const auto sections = Sections(*validation.RootLog());
  // Fatal on purpose: the next line indexes the seventh section.
  ASSERT_EQ(sections.size(), 7u);
  EXPECT_EQ(sections[6], (Section{standard_title, {{warning, "No design standard has been specified"}}}));
}

TEST(Validation, EachRunStartsAFreshLog) {
  Project project = CompleteProject();
  Validation validation("V1", project.stage, project.standard, "");
  validation.Run(true);
  // No Reset in between. A log that accumulated would hold 14 sections.
  validation.Run(true);
  EXPECT_EQ(Sections(*validation.RootLog()).size(), 7u);
}

// A construction stage of another program: not the product's stage.
class ForeignStage : public ConstructionStage {
 public:
  ForeignStage() : ConstructionStage("foreign", "") {}
  std::string Type() const override { return "Foreign"; }
  BitmapResource TypeImage(bool) const override { return {}; }
  Item* Clone() const override { return new ForeignStage(*this); }
  void Copy(const Item&) override {}
};

TEST(Validation, AStageThatIsGoneGivesOneErrorAndNoCheck) {
  auto stage = std::make_shared<Stage>("S1", true, "");
  Validation validation("V1", stage, {}, "");
  // Drops the sole owner, leaving the Validation with an expired reference.
  stage.reset();

  // Run through the command machinery.
  EXPECT_FALSE(validation.Run(true));
  EXPECT_EQ(validation.State(), Command::failed);
  // The error is logged outside any section, so Sections finds nothing while Leaves returns it.
  EXPECT_TRUE(Sections(*validation.RootLog()).empty());
  EXPECT_EQ(Testing::Leaves(*validation.RootLog()),
            (std::vector<Finding>{{error, "'V1' is not attached to a construction stage"}}));

  // Executed directly, as a calculation may do.
  validation.Reset();
  validation.Execute();
  EXPECT_TRUE(Sections(*validation.RootLog()).empty());
  EXPECT_EQ(Testing::Leaves(*validation.RootLog()),
            (std::vector<Finding>{{error, "'V1' is not attached to a construction stage"}}));
}

TEST(Validation, AStageOfAnotherClassGivesOneErrorAndNoCheck) {
  auto stage = std::make_shared<ForeignStage>();
  Validation validation("V1", stage, {}, "");
  // The stage is alive this time, but it is not a Stage, so the checks cannot be applied to it.
  // The severity is compared and the wording left open.
  validation.Run(true);
  EXPECT_TRUE(Sections(*validation.RootLog()).empty());
  EXPECT_EQ(Testing::Leaves(*validation.RootLog()).size(), 1u);
  EXPECT_EQ(Testing::Leaves(*validation.RootLog())[0].severity, error);
}

TEST(Validation, DescribesItselfByItsStage) {
  Project project = CompleteProject();
  Validation validation("V1", project.stage, project.standard, "");
  EXPECT_EQ(validation.Description(), "Validating construction stage 'S1'");
  EXPECT_EQ(validation.LogTitle(), "Validating construction stage 'S1'");
  // Renamed after construction to show that the description is composed from the stage's current
  // name, with angle brackets passed through unescaped.
  project.stage->Rename("Stage <Stage/>");
  EXPECT_EQ(validation.Description(), "Validating construction stage 'Stage <Stage/>'");
  EXPECT_EQ(validation.DefaultName(), "Validation");
  EXPECT_EQ(validation.Type(), "Validation");
  EXPECT_EQ(validation.TypeImage(true).Id(), validation.CategoryImage(true).Id());
}

TEST(Validation, CopiesOnlyFromAValidation) {
  Project project = CompleteProject();
  Validation source("V1", project.stage, project.standard, "notes");
  Validation target("V2", {}, {}, "");
  target.Copy(source);
  EXPECT_EQ(target.Name(), "V1");
  EXPECT_EQ(target.Notes(), "notes");
  EXPECT_EQ(target.GetStage().lock(), project.stage);
  EXPECT_EQ(target.GetStandard().lock(), project.standard);

  // Clone returns a raw pointer that the caller must delete, hence the immediate unique_ptr.
  const std::unique_ptr<Validation> clone(dynamic_cast<Validation*>(source.Clone()));
  EXPECT_EQ(clone->Name(), "V1");
  EXPECT_EQ(clone->GetStage().lock(), project.stage);

  const PlaneGround ground("G");
  // An item of another class is refused with an exception, and the target keeps the name it had
  // before.
  EXPECT_THROW(target.Copy(ground), std::bad_cast);
  EXPECT_EQ(target.Name(), "V1");
}

// Overloads for const and non-const let one visitor serve both forms of Accept. The comma
// expression counts the visit and then yields answer, so a test can choose what Accept should hand
// back, including 0.
class ValidationVisitor : public Visitor<Validation, int>, public Visitor<const Validation, int> {
 public:
  int Visit(Validation&) override { return ++visits, answer; }
  int Visit(const Validation&) override { return ++visits, answer; }
  int visits = 0;
  int answer = 1;
};

// Has no overload for Validation itself, so it is reached through the fallback to the common
// visitable base. It returns its running count, which makes the first Accept yield 1.
class CatchAllVisitor : public Visitor<BaseVisitable<int>, int> {
 public:
  int Visit(BaseVisitable<int>&) override { return ++visits; }
  int visits = 0;
};

TEST(Validation, AcceptsItsOwnVisitorsAndTheCatchAll) {
  Validation validation("V1", {}, {}, "");
  ValidationVisitor own;
  EXPECT_EQ(validation.Accept(own), 1);
  EXPECT_EQ(static_cast<const Validation&>(validation).Accept(own), 1);
  EXPECT_EQ(own.visits, 2);
  own.answer = 0;
  EXPECT_EQ(validation.Accept(own), 0);

  CatchAllVisitor any;
  EXPECT_EQ(validation.Accept(any), 1);
  EXPECT_EQ(any.visits, 1);
}

TEST(IsAboveDepth, AnswersOnlyForLiveElementsOfItsClass) {
  // Both tables lie at -1 m. The comparisons are strict: -1 is above 0 and below -2, but neither
  // above nor below a limit of -1. An element of the other class or an empty weak pointer answers
  // false instead of throwing.
  const auto ground = std::make_shared<GroundWaterTable>("GW", Metres(-1), Metres(0), Metres(0), "");
  const auto standing = std::make_shared<StandingWaterTable>("SW", Metres(-1), Metres(0), Metres(0), "");
  const IsAboveDepth<GroundWaterTable> above(Metres(0));
  EXPECT_TRUE(above(ground));
  EXPECT_FALSE(above(standing));
  EXPECT_FALSE(above(std::weak_ptr<Item>()));
  EXPECT_FALSE(IsAboveDepth<GroundWaterTable>(Metres(-1))(ground));

  const IsBelowDepth<StandingWaterTable> below(Metres(-2));
  EXPECT_TRUE(below(standing));
  EXPECT_FALSE(below(ground));
  EXPECT_FALSE(IsBelowDepth<StandingWaterTable>(Metres(-1))(standing));
}

}  // namespace
}  // namespace Morrowfell::Corvale
