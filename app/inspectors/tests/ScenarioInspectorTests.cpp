// A stage's design situation and the check boxes that put the project's items into it or take them out.

#include "InspectorFixture.h"

#include <actions/ForceAction.h>
#include <actions/MomentAction.h>
#include <boreholes/Borehole.h>
#include <corvale/Stage.h>
#include <inspectors/ItemReferences.h>
#include <grounds/PlaneGround.h>
#include <materials/CustomConcrete.h>
#include <pelmuir/GroundWaterTable.h>
#include <pelmuir/StandingWaterTable.h>
#include <scenarios/ConstructionSequence.h>
#include <vizerive/PadFooting.h>
#include <vizerive/StripFooting.h>

namespace Morrowfell::Testing {
namespace {

using Strings = std::vector<std::string>;

// Each test gets its own document and stage from this fixture. A test adds its items, then the
// stage, then selects the stage, so the check boxes are built when all the items are already in
// the document.
class ScenarioInspectorTest : public InspectorFixture {
 protected:
  // The stage belongs to no document until a test calls Add(stage). Googletest builds a new
  // fixture per test, so ticks never carry over.
  std::shared_ptr<Corvale::Stage> stage = std::make_shared<Corvale::Stage>("Stage 1", true, "");

  // Reads the box from column 1 of the grid's model. The row is looked up anew on each call, so no
  // row pointer is kept across an edit. A missing row is recorded as a failure and read as
  // unticked.
  bool Ticked(const std::string& category, const std::string& name) {
    GridRow* row = Row(category, name);
    EXPECT_TRUE(row) << name;
    return row && grid->Model()->IndexOf(row, 1).data(Qt::CheckStateRole).toInt() == Qt::Checked;
  }
  // The ASSERT leaves only this helper when the row is missing; the calling test goes on to its
  // next line.
  void Tick(const std::string& category, const std::string& name, bool on) {
    GridRow* row = Row(category, name);
    ASSERT_TRUE(row) << name;
    EXPECT_TRUE(Write(row, on));
  }
};

TEST_F(ScenarioInspectorTest, SequenceShowsTheCommonRowsOnly) {
  auto sequence = Add(std::make_shared<ConstructionSequence>("Sequence", ""));
  Select(sequence);
  EXPECT_TRUE(messages.empty());
  // A sequence gets none of the four item categories that a stage shows.
  EXPECT_EQ(TopLevel(), (Strings{"General", "Design Properties", "Units", "More Information"}));
  EXPECT_EQ(Captions("General"), (Strings{"Name", "Type", "Category", "Kind", "Notes"}));
}

TEST_F(ScenarioInspectorTest, StageListsEveryItemOfTheFourClassesInDocumentOrder) {
  Add(std::make_shared<ForceAction>("F1", ""));
  Add(std::make_shared<Borehole>("BH1", ""));
  Add(std::make_shared<PadFooting>("Pad", ""));
  Add(std::make_shared<PlaneGround>("Ground"));
  Add(std::make_shared<GroundWaterTable>("Water"));
  Add(std::make_shared<CustomConcrete>("C30"));  // none of the four: no box anywhere
  Add(stage);
  Select(stage);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(TopLevel(), (Strings{"General", "Geotechnical Constituents", "Structural Elements", "Geometrical Objects",
                                 "Actions", "Design Properties", "Units", "More Information"}));
  EXPECT_EQ(Captions("General").back(), "Design situation");
  EXPECT_EQ(Options(Row("General", "Design situation")),
            (QStringList{"Persistent", "Transient", "Accidental", "Seismic"}));
  // Boreholes and water tables share one category, in the order they were added: BH1 second, Water
  // fifth.
  EXPECT_EQ(Captions("Geotechnical Constituents"), (Strings{"BH1", "Water"}));
  EXPECT_EQ(Captions("Structural Elements"), (Strings{"Pad"}));
  EXPECT_EQ(Captions("Geometrical Objects"), (Strings{"Ground"}));
  EXPECT_EQ(Captions("Actions"), (Strings{"F1"}));
}

TEST_F(ScenarioInspectorTest, DocumentWithoutActionsShowsAnEmptyActionsCategory) {
  Add(stage);
  Select(stage);
  ASSERT_TRUE(Category("Actions"));
  EXPECT_TRUE(Captions("Actions").empty());
}

// The stage holds one item of each of these kinds: ticking a second displaces the first.
TEST_F(ScenarioInspectorTest, TickingASecondItemOfAReplacedKindClearsTheFirst) {
  // A category with two items that cannot both be in the stage.
  struct Case {
    std::string category;
    std::shared_ptr<Item> first, second;
  };
  // The last two pairs mix classes, pad with strip footing and force with moment, so the
  // displacement goes by a broader kind than the concrete class.
  const std::vector<Case> cases = {
      {"Geotechnical Constituents", std::make_shared<Borehole>("BH1", ""), std::make_shared<Borehole>("BH2", "")},
      {"Geometrical Objects", std::make_shared<PlaneGround>("G1"), std::make_shared<PlaneGround>("G2")},
      {"Structural Elements", std::make_shared<PadFooting>("Pad", ""), std::make_shared<StripFooting>("Strip", "")},
      {"Actions", std::make_shared<ForceAction>("F1", ""), std::make_shared<MomentAction>("M1", "")},
  };
  // All eight items go in before the stage is selected, so one selection shows every box.
  for (const Case& c : cases) {
    Add(c.first);
    Add(c.second);
  }
  Add(stage);
  Select(stage);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    Tick(c.category, c.first->Name(), true);
    EXPECT_TRUE(Ticked(c.category, c.first->Name()));
    Tick(c.category, c.second->Name(), true);
    // Nothing wrote to the first box: it clears because the stage dropped that item when the
    // second was ticked.
    EXPECT_FALSE(Ticked(c.category, c.first->Name()));
    EXPECT_TRUE(Ticked(c.category, c.second->Name()));
    EXPECT_FALSE(stage->FindElement(c.first));
    EXPECT_TRUE(stage->FindElement(c.second));
  }
  // Eight ticks leave four elements, one per case, so a displacement in one category leaves the
  // others' items in place.
  EXPECT_EQ(stage->Elements().size(), cases.size());
  EXPECT_TRUE(messages.empty());
}

TEST_F(ScenarioInspectorTest, WaterTablesAccumulateAndClearingTakesOnlyFromTheStage) {
  auto ground_water = Add(std::make_shared<GroundWaterTable>("W1"));
  auto standing = Add(std::make_shared<StandingWaterTable>("W2"));
  Add(stage);
  Select(stage);
  Tick("Geotechnical Constituents", "W1", true);
  Tick("Geotechnical Constituents", "W2", true);
  EXPECT_TRUE(Ticked("Geotechnical Constituents", "W1"));
  EXPECT_TRUE(Ticked("Geotechnical Constituents", "W2"));
  EXPECT_FALSE(changed.empty());

  Tick("Geotechnical Constituents", "W1", false);
  EXPECT_FALSE(Ticked("Geotechnical Constituents", "W1"));
  EXPECT_FALSE(stage->FindElement(ground_water));
  EXPECT_TRUE(stage->FindElement(standing));
  // Unticking W1 takes it out of the stage, while the project still holds it.
  EXPECT_TRUE(FindItemOf<GroundWaterTable>(*document, "W1"));
}

TEST_F(ScenarioInspectorTest, DesignSituationIsChosenByNameAndAnUnknownNameIsRefused) {
  Add(stage);
  Select(stage);
  GridRow* row = Row("General", "Design situation");
  ASSERT_TRUE(row);
  EXPECT_EQ(Shown(row), "Persistent");
  EXPECT_TRUE(Write(row, "Accidental"));
  EXPECT_EQ(stage->DesignSituation().GetPersistence(), Situation::accidental);
  EXPECT_EQ(Shown(row), "Accidental");
  EXPECT_TRUE(messages.empty());

  // The result of Write is ignored; the stage and the message show the refusal. The value before
  // it is Accidental, not the initial Persistent, so a reset would be noticed.
  Write(row, "Everlasting");
  EXPECT_EQ(stage->DesignSituation().GetPersistence(), Situation::accidental);
  // ASSERT, because messages[0] is read next.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].severity, Message::error);
  EXPECT_NE(messages[0].text.find("Everlasting"), std::string::npos);
}

}  // namespace
}  // namespace Morrowfell::Testing
